/*
 * A base property page that styles its title and closing buttons, paints a white background
 * through a realized palette, and sends every closing command to the global tab dialog. The three
 * non-close buttons change meaning with a product setting. With the order-buttons option on, they
 * close, show help and order supplies. With it off, they save and close, revert and close, and
 * show help. Which of Close or OK and Cancel is visible is worked out again at init and on each
 * activation. Background erasing is buffered and ends in PaintContent, where a derived page draws
 * its own content.
 */
#include "QORPage.h"

#include "Gdi.h"
#include "GuiFont.h"
#include "MemDC.h"
#include "NvoProduct.h"
#include <htmlhelp.h>
#include "Operations.h"
#include "main/PrinterHelpers.h"
#include "main/QORTabDlg.h"
#include "resource.h"

namespace {
constexpr COLORREF kTitleColor = 0x1818E7;
constexpr COLORREF kButtonTextColor = RGB(255, 255, 255);
constexpr COLORREF kLinkTextBackground = RGB(255, 255, 255);
} // namespace

BEGIN_MESSAGE_MAP(CQORPage, CPropertyPage)
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR()
ON_WM_SYSCOLORCHANGE()
ON_WM_HELPINFO()
ON_COMMAND(IDC_PAGE_CLOSE, OnClosePage)
ON_COMMAND(IDC_HOME_CLOSE, OnClosePage)
ON_COMMAND(IDC_PAGE_OK, OnOkButton)
ON_COMMAND(IDC_PAGE_CANCEL_OR_HELP, OnCancelOrHelp)
ON_COMMAND(IDC_PAGE_HELP_OR_ORDER, OnHelpOrOrder)
END_MESSAGE_MAP()

CQORPage::CQORPage(UINT templateId, OrderButton order)
    : CPropertyPage(templateId), m_OrderButton(order) {}

BOOL CQORPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_Palette.Create(IDR_PALETTE);

    // Home's title has an id of its own; the other pages share one.
    UINT titleId = TemplateDeclares(IDC_PAGE_TITLE) ? IDC_PAGE_TITLE : IDC_TAB_PAGE_TITLE;
    if (m_Title.Init(titleId, this)) {
        CString size;
        size.LoadString(IDS_POINT_SIZE_TITLE);
        m_Title.SetBold(TRUE);
        // The size is stored as text in a string resource and converted to tenths of a point
        // before it is applied.
        m_Title.SetPointSize(CGUIFont::PointTenthsFromText(size));
        m_Title.SetTextColor(kTitleColor);
    }

    // Close is 6043 on the first two pages and 6038 on the others.
    UINT closeId = TemplateDeclares(IDC_HOME_CLOSE) ? IDC_HOME_CLOSE : IDC_PAGE_CLOSE;
    // UpdateClosingButtons picks buttons by kClose, kOk and kCancel, so the order of this array
    // has to agree with those indices.
    const UINT ids[kClosingButtons] = {closeId, IDC_PAGE_OK, IDC_PAGE_CANCEL_OR_HELP,
                                       IDC_PAGE_HELP_OR_ORDER};
    for (int index = 0; index < kClosingButtons; ++index) {
        CGUIButton& button = m_ClosingButtons[index];
        // Styling is applied only when Init succeeds; a button whose Init fails keeps its plain
        // look.
        if (button.Init(ids[index], this, IDB_PAGE_BUTTON_UP, IDB_PAGE_BUTTON_DOWN, kKeyColor)) {
            button.SetOverlap(TRUE);
            button.SetTextColor(kButtonTextColor);
        }
    }
    if (HasOrderButtons()) {
        // If a string fails to load, the control keeps the text from its template.
        const std::pair<UINT, UINT> texts[] = {{IDC_PAGE_OK, IDS_HOME_OK},
                                               {IDC_PAGE_CANCEL_OR_HELP, IDS_HOME_CANCEL},
                                               {IDC_PAGE_HELP_OR_ORDER, IDS_HOME_ORDER}};
        CString text;
        for (const auto& [control, string] : texts)
            if (text.LoadString(string))
                SetDlgItemText(static_cast<int>(control), text);
    }
    // Visibility is settled here so the page is never first shown with the wrong set of buttons.
    UpdateClosingButtons();
    return TRUE;
}

// Recomputed on every activation, because m_bSettingsChanged on the tab dialog may have changed
// while another page was active.
BOOL CQORPage::OnSetActive() {
    UpdateClosingButtons();
    return CPropertyPage::OnSetActive();
}

void CQORPage::ShowControl(const CWindow& control, bool show) {
    // ShowWindow is called only when the current WS_VISIBLE bit differs from the wanted state; a
    // missing control is ignored.
    if (control.IsWindow() && ((control.GetStyle() & WS_VISIBLE) != 0) != show)
        control.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

bool CQORPage::HasOrderButtons() {
    // This is false when no tab dialog exists, so every button then takes its non-order meaning.
    return g_pQORTabDlg &&
           g_pQORTabDlg->m_Product.CompareSetting("IDO_ORDER_INKCART_BUTTONS_OPTION", 1);
}

bool CQORPage::ShowsOkAndCancel() {
    // For example, with the option off and no settings changed, this is false: Close is shown and
    // OK and Cancel are hidden.
    return HasOrderButtons() || (g_pQORTabDlg && g_pQORTabDlg->m_bSettingsChanged);
}

void CQORPage::UpdateClosingButtons() {
    // Before the page window exists there are no controls to show or hide. The help/order button
    // is never hidden here.
    if (!IsWindow())
        return;
    bool unsaved = ShowsOkAndCancel();
    ShowControl(m_ClosingButtons[kClose], !unsaved);
    ShowControl(m_ClosingButtons[kOk], unsaved);
    ShowControl(m_ClosingButtons[kCancel], unsaved);
}

BOOL CQORPage::OnEraseBkgnd(HDC dc) {
    // A drawn control asking for the page under it hands in a buffer of its own already.
    if (::GetObjectType(dc) == OBJ_MEMDC) {
        PaintPage(dc);
        return TRUE;
    }
    // Only the part asked for is built.
    RECT box{};
    // If nothing is visible, nothing is painted, but the background still counts as erased.
    if (::GetClipBox(dc, &box) == NULLREGION)
        return TRUE;
    // A clip box that is empty but not a null region is widened to the whole client area.
    if (::IsRectEmpty(&box))
        box = GetClientRect();
    // The page is drawn into memory in bands and then copied to the screen DC.
    CMemDC::PaintInBands(dc, box, [this](HDC memory) { PaintPage(memory); });
    return TRUE;
}

void CQORPage::PaintPage(HDC dc) {
    // What a page shows follows options it asks for on every paint.
    COptionsSnapshot options;
    // The palette is realized before any colour is drawn, then the client area is filled white and
    // PaintContent draws over it.
    m_Palette.Realize(dc);
    RECT client = GetClientRect();
    ::FillRect(dc, &client, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    PaintContent(dc);
}

HBRUSH CQORPage::OnCtlColor(HDC dc, HWND, UINT ctlColor) {
    // Static controls and the dialog itself draw text without an opaque background. Every control
    // type gets the stock white brush, which must never be deleted.
    if (ctlColor == CTLCOLOR_STATIC || ctlColor == CTLCOLOR_DLG)
        ::SetBkMode(dc, TRANSPARENT);
    return static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
}

void CQORPage::OnSysColorChange() {
    CClientDC dc(m_hWnd);
    m_Palette.Realize(dc);
    Invalidate();
}

// F1 opens the same help as the help button, and returning TRUE marks the message as handled.
BOOL CQORPage::OnHelpInfo(HELPINFO*) {
    OnHelp();
    return TRUE;
}

void CQORPage::OnClosePage() {
    if (g_pQORTabDlg)
        g_pQORTabDlg->CloseMainWindow();
}

void CQORPage::OnSaveAndClose() {
    if (g_pQORTabDlg)
        g_pQORTabDlg->SaveSettingsAndClose();
}

void CQORPage::OnRevertAndClose() {
    if (g_pQORTabDlg)
        g_pQORTabDlg->RevertSettingsAndClose();
}

void CQORPage::OnHelp() {
    if (g_pQORTabDlg)
        g_pQORTabDlg->ShowHelp();
}

void CQORPage::OnOkButton() {
    // With order buttons this button closes without saving; without them it saves and closes.
    if (HasOrderButtons())
        OnClosePage();
    else
        OnSaveAndClose();
}

void CQORPage::OnCancelOrHelp() {
    if (HasOrderButtons())
        OnHelp();
    else
        OnRevertAndClose();
}

void CQORPage::OnHelpOrOrder() {
    if (!HasOrderButtons()) {
        OnHelp();
        return;
    }
    // g_pQORTabDlg cannot be null here, because HasOrderButtons returns true only when it is set.
    if (m_OrderButton == OrderButton::OrderDialog)
        g_pQORTabDlg->OrderSupplies();
    else
        g_pQORTabDlg->FollowSuppliesLink();
}

void CQORPage::OpenUserGuide() {
    UtilShowHelp(Owner(), DriverFolder() + "3\\vqtrma.chm", HH_DISPLAY_TOPIC, 0, 0);
}

BOOL CQORPage::PreTranslateMessage(MSG* msg) {
    // Enter on a focused push button becomes Space, so that button is pressed instead of the
    // dialog's default one. The class name is compared case-insensitively within a 16-character
    // buffer.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        char className[16] = {};
        ::GetClassNameA(msg->hwnd, className, sizeof className);
        if (_stricmp(className, "Button") == 0)
            msg->wParam = VK_SPACE;
    }
    return CPropertyPage::PreTranslateMessage(msg);
}

void CQORPage::InitWebLink(transbkstatic& caption, UINT captionText, CGUIUrlLink& link,
                           UINT linkText, const char* overrideOption) {
    caption.Init(IDC_PAGE_WEB_CAPTION, this);
    caption.SetTextId(captionText);
    caption.SetAlignment(ALIGN_LEFT);
    link.Init(IDC_PAGE_WEB_LINK, this);
    // The same bitmap serves all three link states.
    link.SetBitmaps(IDB_HOME_WEB_LINK, IDB_HOME_WEB_LINK, IDB_HOME_WEB_LINK, kKeyColor,
                    kLinkTextBackground);
    link.SetTextId(linkText);
    link.SetAlignment(0);
    // When the override option is "1", both the link and its caption are hidden after being set
    // up.
    if (g_pQORTabDlg && g_pQORTabDlg->m_Product.CompareSetting(overrideOption, "1")) {
        link.ShowWindow(SW_HIDE);
        caption.ShowWindow(SW_HIDE);
    }
}
