/*
 * Buttons drawn by the program on top of an owner-drawn system button. CDrawnButton binds the
 * control and forces the BS_OWNERDRAW type. It tracks hover with TrackMouseEvent and answers
 * WM_DRAWITEM for its own window by painting through a buffer. CGUIButton and COwnButton build
 * their faces in DrawContent from the flags GetState reads, and both finish with DrawLabel, which
 * draws the text and the focus frame. CGUIButton draws a normal or pressed picture with a
 * transparent key colour; COwnButton fills a face and a frame in its own colours.
 */
#include "GuiButton.h"

#include "CSpy.h"

BEGIN_MESSAGE_MAP(CDrawnButton, CDrawnControl)
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_ERASEBKGND()
ON_MESSAGE(BM_SETSTYLE, OnSetStyle)
ON_MESSAGE(WM_LBUTTONDBLCLK, OnDoubleClick)
END_MESSAGE_MAP()

BOOL CDrawnButton::BindButton(UINT controlId, CWnd* parent) {
    if (!Bind(controlId, parent)) {
        LogMissing("CDrawnButton::BindButton() no control", controlId);
        return FALSE;
    }
    // Directly, not through BM_SETSTYLE, which this button refuses (below).
    DWORD style = static_cast<DWORD>(GetStyle());
    // Only the type bits are replaced, so tab stop, group and visibility bits stay as they were;
    // with BS_OWNERDRAW the system sends WM_DRAWITEM instead of drawing the button itself.
    if ((style & BS_TYPEMASK) != BS_OWNERDRAW) {
        ::SetWindowLongPtrA(m_hWnd, GWL_STYLE, (style & ~BS_TYPEMASK) | BS_OWNERDRAW);
        Invalidate(FALSE);
    }
    return TRUE;
}

void CDrawnButton::SetText(const CString& text) {
    if (m_hWnd && !(GetText() == text)) {
        SetWindowText(text);
        Invalidate(FALSE);
    }
}

void CDrawnButton::SetTextColor(COLORREF color) {
    // The hover colour follows the text colour only while the two are equal. With both black,
    // SetTextColor(blue) makes both blue; after SetHoverTextColor(red), a new text colour leaves
    // the red hover colour alone.
    bool followHover = m_hoverColor == m_textColor;
    m_textColor = color;
    if (followHover)
        m_hoverColor = color;
    if (m_hWnd)
        Invalidate(FALSE);
}

void CDrawnButton::SetHoverTextColor(COLORREF color) {
    m_hoverColor = color;
    if (m_hWnd)
        Invalidate(FALSE);
}

CDrawnButton::State CDrawnButton::GetState() const {
    State state{};
    if (!m_hWnd)
        return state;
    // One BM_GETSTATE call gives both flags: BST_PUSHED while the mouse is held on the button,
    // BST_FOCUS while it has the focus.
    auto buttonState = static_cast<UINT>(SendMessage(BM_GETSTATE));
    state.pressed = (buttonState & BST_PUSHED) != 0;
    // The button keeps its own focus flag; asking the window system would cost a round trip.
    state.focused = (buttonState & BST_FOCUS) != 0;
    state.disabled = !IsWindowEnabled();
    // A disabled button never shows hover, even when m_hover is still set from before it was
    // disabled.
    state.hover = m_hover && !state.disabled;
    return state;
}

void CDrawnButton::DrawLabel(HDC dc, const RECT& rect, const State& state) const {
    CString text = GetText();
    CDC target(dc);
    if (!text.IsEmpty()) {
        HFONT font = GetFont();
        // Without a font of its own, the control uses the stock GUI font rather than the DC's
        // default font.
        CSelectObject selectFont(dc, font ? font : ::GetStockObject(DEFAULT_GUI_FONT));
        target.SetBkMode(TRANSPARENT);
        COLORREF color = state.disabled ? ::GetSysColor(COLOR_GRAYTEXT)
                         : state.hover  ? m_hoverColor
                                        : m_textColor;
        target.SetTextColor(color);
        RECT area = rect;
        if (state.pressed)
            ::OffsetRect(&area, 1, 1);
        target.DrawText(text, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    if (state.focused) {
        RECT focus = rect;
        ::InflateRect(&focus, -3, -3);
        if (focus.right > focus.left && focus.bottom > focus.top) {
            // Fixed colours are set before DrawFocusRect so the dotted frame does not take the
            // label colour chosen above.
            target.SetTextColor(RGB(0, 0, 0));
            target.SetBkColor(RGB(255, 255, 255));
            target.DrawFocusRect(focus);
        }
    }
}

bool CDrawnButton::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
    if (message != WM_DRAWITEM)
        return false;
    auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
    // The parent passes WM_DRAWITEM for any owner-drawn control; only the one for this window is
    // handled, and the rest return as not handled.
    if (!item || item->hwndItem != m_hWnd)
        return false;
    // PaintBuffered draws the subclass's DrawContent off-screen and then copies it into item->hDC.
    // TRUE is the handled answer to WM_DRAWITEM.
    PaintBuffered(item->hDC, item->rcItem);
    result = TRUE;
    return true;
}

void CDrawnButton::OnMouseMove(UINT, POINT) {
    // Only the first move after the mouse enters starts tracking and repaints. TME_LEAVE asks for
    // one WM_MOUSELEAVE, which clears m_hover so the next entry arms tracking again.
    if (!m_hover) {
        m_hover = true;
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, m_hWnd, 0};
        ::TrackMouseEvent(&track);
        Invalidate(FALSE);
    }
    Default();
}

void CDrawnButton::OnMouseLeave() {
    m_hover = false;
    Invalidate(FALSE);
    Default();
}

LRESULT CDrawnButton::OnSetStyle(WPARAM, LPARAM) {
    // A dialog makes its default button BS_DEFPUSHBUTTON; a drawn button stays owner-drawn.
    Invalidate(FALSE);
    return 0;
}

LRESULT CDrawnButton::OnDoubleClick(WPARAM flags, LPARAM point) {
    // An owner-drawn button reports a double click as such; here the second click is a click.
    return SendMessage(WM_LBUTTONDOWN, flags, point);
}

BOOL CGUIButton::Init(UINT controlId, CWnd* parent, UINT bitmapNormal, UINT bitmapPressed,
                      COLORREF key) {
    // Both loads run even when the first one fails, so each missing picture gets its own log
    // entry.
    BOOL loaded = LoadInto(m_normal, bitmapNormal);
    loaded = LoadInto(m_pressed, bitmapPressed) && loaded;
    m_key = key;
    // Binding runs whatever the loads did; the result is FALSE if the control or either picture is
    // missing.
    return BindButton(controlId, parent) && loaded;
}

BOOL CGUIButton::Init(UINT controlId, CWnd* parent, HBITMAP bitmapNormal, HBITMAP bitmapPressed,
                      COLORREF key) {
    m_normal = CSharedBitmap(bitmapNormal);
    m_pressed = CSharedBitmap(bitmapPressed);
    m_key = key;
    // The handles pass to the holders before binding, so the button keeps them whether or not
    // binding succeeds.
    return BindButton(controlId, parent) && m_normal.IsValid() && m_pressed.IsValid();
}

bool CGUIButton::LoadInto(CSharedBitmap& holder, UINT bitmapId) {
    if (holder.Load(bitmapId))
        return true;
    LogMissing("CGUIButton::Init() bitmap not found", bitmapId);
    return false;
}

void CGUIButton::SetOverlap(BOOL overlap) {
    m_overlap = overlap != FALSE;
    if (m_hWnd)
        Invalidate(FALSE);
}

void CGUIButton::DrawFace(HDC dc, const RECT& rect, HBITMAP bitmap, const State& state) const {
    CBitmapHandle picture(bitmap);
    SIZE size = picture.GetSize();
    // A picture of zero size draws nothing, but the label is still drawn after it.
    if (size.cx > 0 && size.cy > 0) {
        if (m_overlap) {
            // With overlap, the picture is drawn into the whole rect; otherwise it is centred at
            // its own size.
            DrawTransparentBitmap(dc, bitmap, rect, m_key);
        } else {
            // A 40x24 picture in a 50x30 rect at (0,0) lands at (5,3). A picture larger than the
            // rect gets a negative offset and overhangs both sides equally.
            int x = rect.left + (rect.right - rect.left - size.cx) / 2;
            int y = rect.top + (rect.bottom - rect.top - size.cy) / 2;
            DrawTransparentBitmap(dc, bitmap, x, y, m_key);
        }
    }
    DrawLabel(dc, rect, state);
}

void CGUIButton::DrawContent(HDC dc, const RECT& rect) {
    State state = GetState();
    // A pressed button without a valid pressed picture shows the normal one.
    HBITMAP bitmap = state.pressed && m_pressed.IsValid() ? m_pressed.Get() : m_normal.Get();
    DrawFace(dc, rect, bitmap, state);
}

BOOL COwnButton::Init(UINT controlId, CWnd* parent) {
    // The text and hover colours start equal, so a later SetTextColor moves both of them.
    m_textColor = m_hoverColor = RGB(0x20, 0x20, 0x20);
    return BindButton(controlId, parent);
}

void COwnButton::SetColors(COLORREF face, COLORREF frame, COLORREF pressedFace) {
    m_face = face;
    m_frame = frame;
    m_pressedFace = pressedFace;
    if (m_hWnd)
        Invalidate(FALSE);
}

void COwnButton::DrawContent(HDC dc, const RECT& rect) {
    State state = GetState();
    CDC target(dc);
    // Hover and pressed share one face colour; only the frame colour marks the disabled state.
    target.FillSolidRect(rect, state.pressed || state.hover ? m_pressedFace : m_face);
    CBrush frame;
    frame.CreateSolidBrush(state.disabled ? ::GetSysColor(COLOR_GRAYTEXT) : m_frame);
    target.FrameRect(rect, frame);
    DrawLabel(dc, rect, state);
}
