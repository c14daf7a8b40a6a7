/*
 * Link controls that the program draws itself. CGUILink handles the mouse, capture, focus and keys
 * on its own, and both a mouse release and Space or Enter go through Click, which posts BN_CLICKED
 * to the parent. DrawContent picks the picture for the disabled, pressed, hover or normal state
 * and draws the text beside it, underlined on hover. CGUIUrlLink builds a web address from an
 * NvoProduct option plus optional cartridge and locale query parameters, and passes it to the
 * shell only after IsWebAddress accepts it. CGUIHelpLink hands a topic to UtilShowHelp with the
 * link's top-level window as owner.
 */
#include "Links.h"

#include "CSpy.h"
#include "NvoProduct.h"
#include "Operations.h"

#include <cstring>

namespace {
// Loads an optional picture (0: none) into holder; false when one was asked for and is missing.
bool LoadOptional(CSharedBitmap& holder, UINT bitmapId) {
    // The old picture is dropped first, so a 0 id or a failed load leaves the holder empty instead
    // of keeping the previous picture.
    holder.Release();
    if (!bitmapId)
        return true;
    if (holder.Load(bitmapId))
        return true;
    CDrawnControl::LogMissing("CGUILink::SetBitmaps() bitmap not found", bitmapId);
    return false;
}

CString AppendQuery(CString address, const CString& parameter) {
    address += address.Find('?') >= 0 ? "&" : "?";
    address += parameter;
    return address;
}
} // namespace

BEGIN_MESSAGE_MAP(CGUILink, CDrawnStatic)
ON_MESSAGE(WM_NCHITTEST, OnNcHitTest)
ON_WM_SETCURSOR()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_MESSAGE(WM_CAPTURECHANGED, OnCaptureChanged)
ON_WM_KEYDOWN()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

BOOL CGUILink::Init(UINT controlId, CWnd* parent) {
    // Bind also succeeds when the link is already bound to this same id and parent, so Init may be
    // called more than once.
    if (!Bind(controlId, parent)) {
        LogMissing("CGUILink::Init() no control", controlId);
        return FALSE;
    }
    return TRUE;
}

void CGUILink::SetTextColor(COLORREF color) {
    m_color = color;
    if (m_hWnd)
        Invalidate(FALSE);
}

void CGUILink::SetHoverColor(COLORREF color) {
    m_hoverColor = color;
    if (m_hWnd)
        Invalidate(FALSE);
}

BOOL CGUILink::SetBitmaps(UINT normal, UINT hover, UINT pressed, COLORREF key,
                          COLORREF textBackground) {
    // Each picture is loaded even after an earlier one failed, so every missing id is logged; key
    // and background are set in every case.
    bool loaded = LoadOptional(m_bmpNormal, normal);
    loaded = LoadOptional(m_bmpHover, hover) && loaded;
    loaded = LoadOptional(m_bmpPressed, pressed) && loaded;
    m_key = key;
    m_textBackground = textBackground;
    if (m_hWnd)
        Invalidate(FALSE);
    return loaded;
}

BOOL CGUILink::SetBitmaps(HBITMAP normal, HBITMAP hover, HBITMAP pressed, COLORREF key,
                          COLORREF textBackground) {
    // Unlike the resource overload, this one returns TRUE whatever handles it gets.
    m_bmpNormal = CSharedBitmap(normal);
    m_bmpHover = CSharedBitmap(hover);
    m_bmpPressed = CSharedBitmap(pressed);
    m_key = key;
    m_textBackground = textBackground;
    if (m_hWnd)
        Invalidate(FALSE);
    return TRUE;
}

BOOL CGUILink::SetDisabledBitmap(UINT bitmapId, COLORREF key, COLORREF textColor) {
    bool loaded = LoadOptional(m_bmpDisabled, bitmapId);
    m_disabledKey = key;
    // A textColor of CLR_NONE makes DrawContent use the system grey text colour.
    m_disabledColor = textColor;
    if (m_hWnd)
        Invalidate(FALSE);
    return loaded;
}

void CGUILink::SetTextOffset(int x, int y) {
    m_textOffset = POINT{x, y};
    m_textOffsetSet = true;
    if (m_hWnd)
        Invalidate(FALSE);
}

void CGUILink::SetAlignment(UINT drawTextFlags) {
    m_flags = drawTextFlags;
    if (m_hWnd)
        Invalidate(FALSE);
}

void CGUILink::SetDisabledStyle(BOOL disabled) {
    m_disabledStyle = disabled != FALSE;
    // Turning the style on drops any hover or press at once, so a link disabled under the mouse
    // shows no hover and its pending press cannot click on release.
    if (m_disabledStyle)
        ResetHover();
    if (m_hWnd)
        Invalidate(FALSE);
}

void CGUILink::ShowFocus(bool focused) {
    m_focused = focused;
    // There is no window check here because focus messages only arrive for an existing window.
    Invalidate(FALSE);
}

bool CGUILink::IsDisabledLook() const {
    // A disabled window looks and acts like the disabled style without changing m_disabledStyle.
    return m_disabledStyle || (m_hWnd && !IsWindowEnabled());
}

void CGUILink::ResetHover() {
    // When neither hover nor press is shown there is nothing to undo, and no repaint is made.
    if (!m_hovering && !m_pressedState)
        return;
    m_hovering = FALSE;
    m_hoverState = false;
    m_pressedState = false;
    if (m_hWnd)
        Invalidate(FALSE);
}

BOOL CGUILink::Click() {
    if (!m_hWnd || IsDisabledLook())
        return FALSE;
    // The message is posted rather than sent, so the parent acts after this handler returns. The
    // id is cut to the 16 bits that WM_COMMAND's low word carries.
    HWND parent = ::GetParent(m_hWnd);
    if (!parent)
        return FALSE;
    return ::PostMessageA(parent, WM_COMMAND,
                          MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), BN_CLICKED),
                          reinterpret_cast<LPARAM>(m_hWnd));
}

HWND CGUILink::GetOwnerWindow() const {
    // GA_ROOT gives the top-level window, so whatever a link on a child page opens is owned by the
    // dialog rather than by the page.
    return m_hWnd ? ::GetAncestor(m_hWnd, GA_ROOT) : nullptr;
}

void CGUILink::FollowFileLink(const char* path, HWND owner) {
    // A null or empty path is logged and nothing opens; unlike web addresses, the path's kind is
    // not checked here.
    if (!path || !*path) {
        CSpy().OutputData("CGUILink::FollowFileLink() no file");
        return;
    }
    UtilShellOpen(owner, path, "open", SW_SHOWNORMAL);
}

BOOL CGUILink::OnSetCursor(HWND, UINT hitTest, UINT) {
    // Outside the client area, or in the disabled look, the default cursor is kept, so a disabled
    // link shows no hand.
    if (hitTest != HTCLIENT || IsDisabledLook())
        return static_cast<BOOL>(Default());
    ::SetCursor(::LoadCursorA(nullptr, MAKEINTRESOURCEA(32649))); // IDC_HAND
    return TRUE;
}

void CGUILink::OnLButtonDown(UINT, POINT) {
    if (IsDisabledLook())
        return;
    m_pressedState = true;
    ::SetCapture(m_hWnd);
    Invalidate(FALSE);
}

void CGUILink::OnLButtonUp(UINT, POINT point) {
    if (!m_pressedState)
        return;
    m_pressedState = false;
    // Capture is released only if the link still holds it; it may already have gone to another
    // window, which OnCaptureChanged handled.
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    Invalidate(FALSE);
    RECT client = GetClientRect();
    // point is in client coordinates, so dragging off the link and releasing there cancels the
    // click.
    if (::PtInRect(&client, point))
        Click();
}

void CGUILink::OnMouseMove(UINT, POINT) {
    // m_hoverState limits this to one run per entry, and WM_MOUSELEAVE clears it. In the disabled
    // look, no hover starts.
    if (m_hoverState || IsDisabledLook())
        return;
    m_hoverState = true;
    m_hovering = TRUE;
    TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, m_hWnd, 0};
    ::TrackMouseEvent(&track);
    Invalidate(FALSE);
}

void CGUILink::OnMouseLeave() {
    m_hoverState = false;
    m_hovering = FALSE;
    Invalidate(FALSE);
}

LRESULT CGUILink::OnCaptureChanged(WPARAM, LPARAM) {
    // Losing capture ends the press without a click; OnLButtonUp then finds no press and does
    // nothing.
    if (m_pressedState) {
        m_pressedState = false;
        Invalidate(FALSE);
    }
    return 0;
}

void CGUILink::OnKeyDown(UINT key, UINT, UINT) {
    // Click itself refuses in the disabled look; other keys go to the default procedure.
    if (key == VK_SPACE || key == VK_RETURN)
        Click();
    else
        Default();
}

HFONT CGUILink::GetUnderlineFont() {
    HFONT base = GetFont();
    if (!base)
        base = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    // The underlined copy is rebuilt only when the base font changes, and m_underlineFrom records
    // which font it copies. If creation fails, the plain base font is used.
    if (!m_underline.IsValid() || m_underlineFrom != base) {
        LOGFONTA logFont{};
        CFontHandle(base).GetLogFont(logFont);
        logFont.lfUnderline = TRUE;
        m_underline.CreateFontIndirect(logFont);
        m_underlineFrom = base;
    }
    return m_underline.IsValid() ? m_underline.Get() : base;
}

void CGUILink::DrawContent(HDC dc, const RECT& rect) {
    CDC target(dc);
    bool disabled = IsDisabledLook();
    HBITMAP picture = m_bmpNormal;
    COLORREF key = m_key;
    // The disabled picture, with its own key, is used when disabled; while pressed, the pressed
    // picture and then the hover picture; while hovering, the hover picture; otherwise the normal
    // picture. A disabled link without a disabled picture shows the normal one.
    if (disabled && m_bmpDisabled.IsValid()) {
        picture = m_bmpDisabled;
        key = m_disabledKey;
    } else if (!disabled && m_pressedState && (m_bmpPressed.IsValid() || m_bmpHover.IsValid())) {
        picture = m_bmpPressed.IsValid() ? m_bmpPressed.Get() : m_bmpHover.Get();
    } else if (!disabled && m_hovering && m_bmpHover.IsValid()) {
        picture = m_bmpHover;
    }
    SIZE pictureSize = CBitmapHandle(picture).GetSize();
    if (pictureSize.cx > 0)
        DrawTransparentBitmap(dc, picture, rect.left, rect.top, key);

    CString text = GetText();
    if (text.IsEmpty())
        return;
    POINT offset = m_textOffset;
    // Without SetTextOffset, the text starts 4 pixels right of the picture, so a 16-pixel-wide
    // picture puts it at left+20. An explicit offset wins, even (0,0).
    if (!m_textOffsetSet && pictureSize.cx > 0)
        offset = POINT{pictureSize.cx + 4, 0};
    RECT area{rect.left + offset.x, rect.top + offset.y, rect.right, rect.bottom};
    // Only an enabled link under the mouse gets the underline; focus alone does not underline.
    HFONT font = m_hovering && !disabled ? GetUnderlineFont() : GetFont();
    CSelectObject selectFont(dc, font ? font : ::GetStockObject(DEFAULT_GUI_FONT));
    UINT format = m_flags | DT_NOPREFIX;
    if (m_textBackground != CLR_NONE) {
        RECT extent = area;
        // DT_CALCRECT measures without drawing, so the background fills only the text's extent,
        // not the whole area.
        target.DrawText(text, &extent, format | DT_CALCRECT);
        target.FillSolidRect(extent, m_textBackground);
    }
    COLORREF color = m_hovering ? m_hoverColor : m_color;
    if (disabled)
        color = m_disabledColor != CLR_NONE ? m_disabledColor : ::GetSysColor(COLOR_GRAYTEXT);
    target.SetBkMode(TRANSPARENT);
    target.SetTextColor(color);
    target.DrawText(text, &area, format);
    if (m_focused) {
        RECT focus = area;
        // The focus frame is measured from the text with one pixel of margin, so it fits the text
        // rather than the control.
        target.DrawText(text, &focus, format | DT_CALCRECT);
        ::InflateRect(&focus, 1, 1);
        target.SetTextColor(RGB(0, 0, 0));
        target.SetBkColor(RGB(255, 255, 255));
        target.DrawFocusRect(focus);
    }
}

CString CGUIUrlLink::BuildAddress(const char* subUrlOptionKey, const INKINFO* ink, BOOL addLocale) {
    NvoProduct product;
    CString sub;
    // A null key, a missing option or a blank value gives an empty address, which FollowLink logs
    // and refuses.
    if (!subUrlOptionKey || !product.GetSetting(subUrlOptionKey, sub))
        return CString();
    sub.Trim();
    if (sub.IsEmpty())
        return CString();
    CString address;
    // Any "://" marks the value as a whole address, used as it stands; otherwise the value is
    // joined to the base.
    if (sub.Find("://") >= 0) {
        address = sub;
    } else {
        CString base;
        if (!product.GetSetting("IDO_WEB_BASE_URL", base) || base.Trim().IsEmpty())
            base = kDefaultWebBase;
        while (!base.IsEmpty() && base[base.GetLength() - 1] == '/')
            base = base.Left(base.GetLength() - 1);
        while (!sub.IsEmpty() && sub[0] == '/')
            sub = sub.Mid(1);
        address = base + "/" + sub;
    }
    if (ink) {
        CString cartridges;
        cartridges.Format("carrier=%lu&cart1=%lu", ink->dwCarrierType, ink->LogCartID1);
        if (ink->dwCarrierType != QOR_CARRIER_SINGLE) {
            CString second;
            second.Format("&cart2=%lu", ink->LogCartID2);
            cartridges += second;
        }
        address = AppendQuery(address, cartridges);
    }
    if (addLocale) {
        char locale[16] = {};
        // The locale is added only when UtilGetLocaleText reports written text; otherwise the
        // address goes out without it.
        if (UtilGetLocaleText(locale, sizeof(locale), nullptr, 0) > 0)
            address = AppendQuery(address, CString("lc=") + locale);
    }
    return address;
}

BOOL CGUIUrlLink::FollowLink(const char* subUrlOptionKey, BOOL addLocale) {
    return FollowLink(subUrlOptionKey, nullptr, addLocale);
}

BOOL CGUIUrlLink::FollowLink(const char* subUrlOptionKey, INKINFO* ink, BOOL addLocale) {
    CString address = BuildAddress(subUrlOptionKey, ink, addLocale);
    CSpy spy;
    spy.OutputData("CGUIUrlLink::FollowLink()");
    if (address.IsEmpty()) {
        spy.OutputData("no address for the option");
        spy.OutputData(subUrlOptionKey);
        return FALSE;
    }
    spy.OutputData(address);
    return GotoURL(address, SW_SHOWNORMAL, GetOwnerWindow());
}

bool CGUIUrlLink::IsWebAddress(const char* address) {
    if (!address)
        return false;
    // strnlen stops at kMaxAddress + 1, so an overlong string counts as too long without being
    // read to its end.
    size_t length = ::strnlen(address, kMaxAddress + 1);
    if (length == 0 || length > kMaxAddress)
        return false;
    for (const char* scheme : {"http:", "https:", "mailto:"})
        if (::_strnicmp(address, scheme, std::strlen(scheme)) == 0)
            return true;
    return false;
}

namespace {
BOOL OpenWebAddress(const char* address, const char* verb, int showMode, HWND owner) {
    if (!CGUIUrlLink::IsWebAddress(address)) {
        CSpy spy;
        spy.OutputError("CGUIUrlLink: not a web address, not opened");
        if (address)
            spy.OutputData(CString(address, static_cast<int>(::strnlen(address, 80))));
        return FALSE;
    }
    UtilShellOpen(owner, address, verb, showMode);
    return TRUE;
}
} // namespace

BOOL CGUIUrlLink::GotoURL(const char* address, int showMode, HWND owner) {
    // A null verb leaves the choice to the shell's default verb for the address.
    return OpenWebAddress(address, nullptr, showMode, owner);
}

BOOL CGUIUrlLink::GotoURLManually(const char* address, HWND owner) {
    return OpenWebAddress(address, "open", SW_SHOWNORMAL, owner);
}

void CGUIHelpLink::ShowHelp(const char* helpFile, DWORD topic, UINT command) {
    // The owner comes from GetOwnerWindow: the link's top-level window, or null when the link has
    // no window.
    UtilShowHelp(GetOwnerWindow(), helpFile, command, topic, 0);
}
