/*
 * Hosts dialog pages as child windows of one dialog, either as a plain sheet or as a wizard with
 * Back, Next, Finish and Cancel buttons of its own. Pages are added first. Create or DoModal then
 * builds an in-memory template sized to the largest page, with a button row added in wizard mode.
 * OnInitDialog places the pages, makes the buttons and activates the first page. ActivateFrom does
 * every page switch: it creates pages as they are needed, lets each one refuse, and moves the
 * focus. Enter, Escape, the caption's close and the wizard buttons all go through PressButton,
 * which asks the active page and then ends the dialog.
 */
#include "PropertySheet.h"

#include "Module.h"

#include <algorithm>

namespace {
// Whether focus is window or one of its descendants.
bool HoldsFocus(HWND window, HWND focus) {
    return focus && (focus == window || ::IsChild(window, focus));
}

// The wizard button row, in dialog units.
constexpr int kMargin = 7;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
// 28 dialog units: a margin above and below a 14-unit button. BuildTemplate adds this to the
// largest page's height in wizard mode.
constexpr int kButtonRowHeight = kMargin + kButtonHeight + kMargin;
// Control id of the etched line above the buttons. CreateWizardButtons makes this id a STATIC
// instead of a BUTTON.
constexpr int kSeparatorId = 0xFFFF;

void Log(const char* text, UINT number) {
    CString line;
    line.Format("VQTRG: %s %u\n", text, number);
    ::OutputDebugStringA(line);
}

// Tests the window's own style bit, not IsWindowVisible. A button under a sheet that is not yet
// shown therefore still counts as shown.
bool HasVisibleStyle(HWND hwnd) {
    return hwnd && (::GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_VISIBLE);
}
} // namespace

CPropertyPage::CPropertyPage(UINT templateId) : CDialog(templateId) {}

CPropertyPage::CPropertyPage(const DLGTEMPLATE* dialogTemplate, UINT templateId)
    : CDialog(templateId) {
    SetTemplate(dialogTemplate);
}

// A template set in memory has no known size, so limit is the largest size_t. Otherwise the
// resource lookup, in the module that AfxFindDialogResourceHandle picks, gets limit.
const void* CPropertyPage::FindTemplate(size_t& limit) const {
    limit = static_cast<size_t>(-1);
    if (GetTemplate())
        return GetTemplate();
    return vqtr::dlg::FindTemplateResource(AfxFindDialogResourceHandle(GetTemplateId()),
                                           GetTemplateId(), limit);
}

// In dialog units. It is false when there is no template, the template measures zero, or the
// extent cannot be read; LargestPageExtent skips such pages.
bool CPropertyPage::GetTemplateExtent(SIZE& size) const {
    size_t limit = 0;
    const void* dialogTemplate = FindTemplate(limit);
    return dialogTemplate && vqtr::dlg::TemplateSize(dialogTemplate, limit) != 0 &&
           vqtr::dlg::TemplateExtent(dialogTemplate, size);
}

BOOL CPropertyPage::CreateInSheet(CPropertySheet* sheet, const RECT& rect) {
    size_t limit = 0;
    const void* source = FindTemplate(limit);
    // Once made, the child copy is the page's template; it needs no second patching.
    if (source && (m_childTemplate.empty() || source != m_childTemplate.data()))
        m_childTemplate = vqtr::dlg::MakeChildTemplate(source, limit);
    if (!source || m_childTemplate.empty()) {
        Log("page template missing or malformed:", GetTemplateId());
        return FALSE;
    }
    // The page is made from its child copy, with the sheet as its parent.
    if (!CreateIndirect(reinterpret_cast<const DLGTEMPLATE*>(m_childTemplate.data()), sheet))
        return FALSE;
    // First among the sheet's children, so that Tab visits the page before the buttons.
    SetWindowPos(HWND_TOP, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOACTIVATE);
    return TRUE;
}

BOOL CPropertyPage::OnSetActive() {
    return TRUE;
}

BOOL CPropertyPage::OnKillActive() {
    return TRUE;
}

// Defaults for the wizard handlers. Back and Next return 0, which MoveByWizardResult reads as the
// adjacent page; -1 stays on the page; any other value names a page's template id.
LRESULT CPropertyPage::OnWizardBack() {
    return 0;
}

LRESULT CPropertyPage::OnWizardNext() {
    return 0;
}

BOOL CPropertyPage::OnWizardFinish() {
    return TRUE;
}

BOOL CPropertyPage::OnQueryCancel() {
    return TRUE;
}

// A page in a sheet hands Enter to the sheet, so the sheet's OK rules apply instead of ending the
// page alone.
void CPropertyPage::OnOK() {
    if (m_sheet)
        m_sheet->PressButton(PSBTN_OK);
    else
        CDialog::OnOK();
}

void CPropertyPage::OnCancel() {
    if (m_sheet)
        m_sheet->PressButton(PSBTN_CANCEL);
    else
        CDialog::OnCancel();
}

BEGIN_MESSAGE_MAP(CPropertySheet, CDialog)
ON_COMMAND_RANGE(ID_WIZBACK, ID_WIZFINISH, OnWizardButton)
ON_WM_CLOSE()
END_MESSAGE_MAP()

CPropertySheet::CPropertySheet(const char* caption, CWnd* parent, UINT selectPage)
    : CDialog(0, parent), m_title(caption), m_initialPage(static_cast<int>(selectPage)),
      m_template(0, RECT{}, nullptr, nullptr) {}

// Null pages and pages already added are ignored. The back pointer lets the page's OnOK and
// OnCancel reach this sheet.
void CPropertySheet::AddPage(CPropertyPage* page) {
    if (!page || GetPageIndex(page) >= 0)
        return;
    page->m_sheet = this;
    m_pages.push_back(page);
}

// Any index outside the list gives null, and ActivateFrom's loop stops on that.
CPropertyPage* CPropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const {
    auto found = std::find(m_pages.begin(), m_pages.end(), page);
    return found == m_pages.end() ? -1 : static_cast<int>(found - m_pages.begin());
}

// Before the window exists this is the page asked for. After that it is the active page, which is
// -1 until the first page accepts activation.
int CPropertySheet::GetActiveIndex() const {
    return m_hWnd ? m_active : m_initialPage;
}

BOOL CPropertySheet::SetActivePage(int index) {
    if (!GetPage(index))
        return FALSE;
    // Without a window, the index is only recorded; OnInitDialog activates it later.
    if (!m_hWnd) {
        m_initialPage = index;
        return TRUE;
    }
    if (index == m_active)
        return TRUE;
    CPropertyPage* current = GetActivePage();
    if (current && !current->OnKillActive())
        return FALSE;
    // The direction follows the index. For example, with page 1 active and index 3, direction is
    // +1: if page 3 refuses, pages 4, 5 and so on are tried.
    return ActivateFrom(index, index < m_active ? -1 : 1);
}

void CPropertySheet::SetTitle(const char* title) {
    m_title = title;
    if (m_hWnd)
        SetWindowText(m_title);
}

void CPropertySheet::SetWizardButtons(DWORD flags) {
    m_wizardFlags = flags;
    UpdateWizardButtons();
}

// An empty text leaves the Finish button's current label in place. A non-empty one also changes
// which buttons UpdateWizardButtons shows.
void CPropertySheet::SetFinishText(const char* text) {
    m_finishText = text;
    if (m_hWnd && !m_finishText.IsEmpty())
        SetDlgItemText(ID_WIZFINISH, m_finishText);
    UpdateWizardButtons();
}

bool CPropertySheet::IsButtonUsable(int id) const {
    // Outside wizard mode the sheet has no buttons of its own: a derived sheet's controls press
    // them for it.
    if (!m_wizard)
        return true;
    // A wizard button counts only while its style is visible and it is enabled. A hidden or
    // disabled Finish therefore cannot be pressed through Enter.
    HWND button = GetDlgItem(id);
    return HasVisibleStyle(button) && ::IsWindowEnabled(button);
}

BOOL CPropertySheet::PressButton(int button) {
    if (!m_hWnd)
        return FALSE;
    CPropertyPage* page = GetActivePage();
    switch (button) {
    case PSBTN_BACK:
        if (!page || !IsButtonUsable(ID_WIZBACK))
            return FALSE;
        MoveByWizardResult(page->OnWizardBack(), -1);
        return TRUE;
    case PSBTN_NEXT:
        if (!page || !IsButtonUsable(ID_WIZNEXT))
            return FALSE;
        MoveByWizardResult(page->OnWizardNext(), 1);
        return TRUE;
    case PSBTN_FINISH:
        if (!page || !IsButtonUsable(ID_WIZFINISH))
            return FALSE;
        // Returns TRUE even when the page refuses: the press was handled and the sheet stays open.
        if (page->OnWizardFinish())
            EndDialog(ID_WIZFINISH);
        return TRUE;
    case PSBTN_OK:
        // In a wizard, OK (Enter) is the default button: Finish when shown, else Next.
        if (m_wizard)
            return PressButton(IsButtonUsable(ID_WIZFINISH) ? PSBTN_FINISH : PSBTN_NEXT);
        // Outside a wizard, OK ends the sheet only if the active page lets go. With no page, it
        // ends at once.
        if (!page || page->OnKillActive())
            EndDialog(IDOK);
        return TRUE;
    case PSBTN_CANCEL:
        // Cancel asks OnQueryCancel; with no page it ends at once.
        if (!page || page->OnQueryCancel())
            EndDialog(IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}

// ID_WIZBACK, ID_WIZNEXT and ID_WIZFINISH must be consecutive and in this order, as both the
// message map's range and this three-entry table require.
void CPropertySheet::OnWizardButton(UINT id) {
    static const int kButtons[] = {PSBTN_BACK, PSBTN_NEXT, PSBTN_FINISH};
    PressButton(kButtons[id - ID_WIZBACK]);
}

void CPropertySheet::OnClose() {
    // The caption's close is Cancel, as a derived sheet defines it.
    OnCancel();
}

void CPropertySheet::OnOK() {
    PressButton(PSBTN_OK);
}

void CPropertySheet::OnCancel() {
    PressButton(PSBTN_CANCEL);
}

// m_result keeps the outcome for a modeless sheet, which is destroyed instead of leaving a modal
// loop.
void CPropertySheet::EndDialog(INT_PTR result) {
    m_result = result;
    if (IsModal())
        CDialog::EndDialog(result);
    else if (m_hWnd)
        DestroyWindow();
}

// result -1 stays on the page. A result of 0 moves one page in direction. Any other result names a
// template id: for example, 105 jumps to the page whose template id is 105, and direction still
// decides which pages are tried past it if it refuses. An unknown id is logged and nothing
// changes.
void CPropertySheet::MoveByWizardResult(LRESULT result, int direction) {
    if (result == -1)
        return;
    int target = m_active + direction;
    if (result != 0) {
        auto found = std::find_if(m_pages.begin(), m_pages.end(), [result](CPropertyPage* page) {
            return page->GetTemplateId() == static_cast<UINT>(result);
        });
        if (found == m_pages.end()) {
            Log("wizard asked for a page it does not have:", static_cast<UINT>(result));
            return;
        }
        target = static_cast<int>(found - m_pages.begin());
    }
    // Next on the last page or Back on the first has no target, so nothing happens. The old page's
    // OnKillActive can also veto the move.
    if (!GetPage(target) || target == m_active)
        return;
    CPropertyPage* current = GetActivePage();
    if (current && !current->OnKillActive())
        return;
    ActivateFrom(target, direction);
}

// Walks from index in direction and skips pages that fail to be created or refuse OnSetActive. The
// walk stops at the end of the list or on reaching the active page. If it returns false, m_active
// is unchanged.
bool CPropertySheet::ActivateFrom(int index, int direction) {
    for (int i = index; GetPage(i) && i != m_active; i += direction) {
        CPropertyPage* page = GetPage(i);
        if (!page->m_hWnd && !page->CreateInSheet(this, m_pageRect))
            continue;
        if (!page->OnSetActive())
            continue;
        CPropertyPage* previous = GetActivePage();
        m_active = i;
        // The focus is read once, before the switch, so both ShowPage calls and FocusPage judge by
        // where it was.
        const HWND focus = ::GetFocus();
        // The new page is shown before the old one is hidden.
        ShowPage(*page, true, focus);
        if (previous && previous->m_hWnd)
            ShowPage(*previous, false, focus);
        FocusPage(page, false, focus);
        return true;
    }
    return false;
}

void CPropertySheet::ShowPage(const CPropertyPage& page, bool show, HWND focus) const {
    // Under a sheet not shown, a page without the focus changes by its style alone: the system's
    // way asks the window server for the focus and the active window first, twice per page
    // while a window builds its pages in turn.
    if (!IsWindowVisible() && !HoldsFocus(page.m_hWnd, focus))
        page.SetVisibleStyle(show);
    else
        page.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// Without force, the focus is moved only while it is inside the sheet. The page gets the focus on
// its first tab stop, or on the page itself when it has none.
void CPropertySheet::FocusPage(CPropertyPage* page, bool force, HWND focus) const {
    bool inSheet = HoldsFocus(m_hWnd, focus);
    if (!force && !inSheet)
        return; // the focus is in another window: leave it there
    // A wizard button keeps the focus while it can take it.
    if (inSheet && ::GetParent(focus) == m_hWnd && !IsPageWindow(focus) && HasVisibleStyle(focus) &&
        ::IsWindowEnabled(focus))
        return;
    HWND first = ::GetNextDlgTabItem(*page, nullptr, FALSE);
    ::SetFocus(first ? first : page->m_hWnd);
}

// Pages are children of the sheet too. This keeps a focused page window from being taken for a
// wizard button.
bool CPropertySheet::IsPageWindow(HWND hwnd) const {
    return std::any_of(m_pages.begin(), m_pages.end(),
                       [hwnd](const CPropertyPage* page) { return page->m_hWnd == hwnd; });
}

// Takes the maximum for each axis separately. For example, pages of 200x100 and 150x140 give
// 200x140 dialog units.
SIZE CPropertySheet::LargestPageExtent() const {
    SIZE largest{0, 0};
    for (const CPropertyPage* page : m_pages) {
        SIZE size{0, 0};
        if (!page->GetTemplateExtent(size))
            continue;
        largest.cx = std::max(largest.cx, size.cx);
        largest.cy = std::max(largest.cy, size.cy);
    }
    return largest;
}

// DS_CONTROL lets a child sheet sit inside its parent, and a popup gets DS_MODALFRAME.
// WS_EX_CONTROLPARENT lets Tab walk into the pages. The font fixes the dialog units that
// MapDialogRect later uses for the page rect and the buttons.
void CPropertySheet::BuildTemplate(DWORD style, DWORD exStyle) {
    bool child = (style & WS_CHILD) != 0;
    SIZE size = LargestPageExtent();
    if (m_wizard)
        size.cy += kButtonRowHeight;
    DWORD templateStyle = style | (child ? DS_CONTROL : DS_MODALFRAME);
    m_template = CDialogTemplate(templateStyle, RECT{0, 0, size.cx, size.cy}, m_title,
                                 "MS Shell Dlg", 8, exStyle | WS_EX_CONTROLPARENT);
}

// A modeless create. It fails if a window already exists, and a child sheet needs an owner window
// that exists. The rect, in pixels, waits for OnInitDialog.
BOOL CPropertySheet::Create(CWnd* parent, DWORD style, DWORD exStyle, const RECT* rect) {
    if (m_hWnd)
        return FALSE;
    CWnd* owner = parent ? parent : m_pParentWnd;
    if ((style & WS_CHILD) && !(owner && owner->IsWindow())) {
        ::OutputDebugStringA("VQTRG: a child sheet needs a parent window\n");
        return FALSE;
    }
    m_hasCreateRect = rect != nullptr;
    if (rect)
        m_createRect = *rect;
    BuildTemplate(style, exStyle);
    return CreateIndirect(m_template.Get(), owner);
}

// Returns -1 while a window exists. The result starts as Cancel, and a rect left from an earlier
// Create is dropped.
INT_PTR CPropertySheet::DoModal() {
    if (m_hWnd)
        return -1;
    m_hasCreateRect = false;
    m_result = IDCANCEL;
    BuildTemplate(WS_POPUP | WS_CAPTION | WS_SYSMENU, 0);
    SetTemplate(m_template.Get());
    return CDialog::DoModal();
}

// The rect is in pixels and replaces the computed one. Pages that already exist move now; later
// ones are created with this rect.
void CPropertySheet::SetPageRect(const RECT& rect) {
    m_pageRect = rect;
    m_pageRectSet = true;
    for (CPropertyPage* page : m_pages) {
        if (page->m_hWnd)
            page->MoveWindow(rect);
    }
}

BOOL CPropertySheet::OnInitDialog() {
    CDialog::OnInitDialog();
    // Reset first, so that ActivateFrom has no previous page to hide and its walk cannot stop
    // early on a stale index.
    m_active = -1;
    bool child = (GetStyle() & WS_CHILD) != 0;
    if (m_hasCreateRect)
        MoveWindow(m_createRect, FALSE);
    else if (!child)
        CenterOnOwner();
    // The default page rect is the largest page's extent, at the client origin, converted from
    // dialog units to pixels.
    if (!m_pageRectSet) {
        SIZE size = LargestPageExtent();
        m_pageRect = RECT{0, 0, size.cx, size.cy};
        MapDialogRect(&m_pageRect);
    }
    if (m_wizard)
        CreateWizardButtons();
    // An initial page that does not exist falls back to page 0. A child sheet leaves the focus
    // where its parent put it.
    ActivateFrom(GetPage(m_initialPage) ? m_initialPage : 0, 1);
    if (!child && GetActivePage())
        FocusPage(GetActivePage(), true, ::GetFocus());
    return FALSE; // the focus is set
}

// Centres on the owner while it is visible and not minimized, otherwise on the work area.
void CPropertySheet::CenterOnOwner() {
    RECT area{};
    HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    if (owner && ::IsWindowVisible(owner) && !::IsIconic(owner))
        ::GetWindowRect(owner, &area);
    else
        ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    RECT window = GetWindowRect();
    int width = window.right - window.left;
    int height = window.bottom - window.top;
    int x = area.left + ((area.right - area.left) - width) / 2;
    int y = area.top + ((area.bottom - area.top) - height) / 2;
    // Keep the whole sheet on the screen, even for an owner near an edge.
    RECT screen{};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &screen, 0);
    // For example, a work area from 0 to 1920 and a width of 600 turn x = 1500 into 1320. When the
    // sheet is wider than the area, the left edge wins, because the max is taken last.
    x = std::max<int>(screen.left, std::min<int>(x, screen.right - width));
    y = std::max<int>(screen.top, std::min<int>(y, screen.bottom - height));
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The buttons start at zero size, and LayoutWizardButtons places them. The Finish label is taken
// from m_finishText now. Every control gets the sheet's font.
void CPropertySheet::CreateWizardButtons() {
    struct Button {
        int id;
        const char* text;
        DWORD style;
    };
    const Button buttons[] = {
        {kSeparatorId, "", SS_ETCHEDHORZ},
        {ID_WIZBACK, "< &Back", WS_TABSTOP | BS_PUSHBUTTON},
        {ID_WIZNEXT, "&Next >", WS_TABSTOP | BS_DEFPUSHBUTTON},
        {ID_WIZFINISH, m_finishText.IsEmpty() ? "Finish" : m_finishText.c_str(),
         WS_TABSTOP | BS_PUSHBUTTON},
        {IDCANCEL, "Cancel", WS_TABSTOP | BS_PUSHBUTTON},
    };
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(m_hWnd, GWLP_HINSTANCE));
    HFONT font = GetFont();
    for (const Button& button : buttons) {
        HWND hwnd =
            ::CreateWindowExA(0, button.id == kSeparatorId ? "STATIC" : "BUTTON", button.text,
                              WS_CHILD | WS_VISIBLE | button.style, 0, 0, 0, 0, m_hWnd,
                              reinterpret_cast<HMENU>(INT_PTR{button.id}), instance, nullptr);
        if (hwnd)
            ::SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    LayoutWizardButtons();
    UpdateWizardButtons();
}

// Three dialog-unit lengths are packed into one rect so that a single MapDialogRect converts them.
// The buttons sit one margin above the client's bottom. Back touches Next with no gap, and Next
// and Finish share a place, since only one of them is shown. The 2-pixel separator lies one margin
// above the buttons.
void CPropertySheet::LayoutWizardButtons() {
    RECT client = GetClientRect();
    RECT unit{kMargin, kButtonHeight, kButtonWidth, 0};
    MapDialogRect(&unit); // left: margin, top: button height, right: button width
    int top = client.bottom - unit.left - unit.top;
    int cancelLeft = client.right - unit.left - unit.right;
    int nextLeft = cancelLeft - unit.left - unit.right;
    struct Place {
        int id;
        int left;
    };
    const Place places[] = {{ID_WIZBACK, nextLeft - unit.right},
                            {ID_WIZNEXT, nextLeft},
                            {ID_WIZFINISH, nextLeft},
                            {IDCANCEL, cancelLeft}};
    for (const Place& place : places)
        ::MoveWindow(GetDlgItem(place.id), place.left, top, unit.right, unit.top, FALSE);
    ::MoveWindow(GetDlgItem(kSeparatorId), unit.left, top - unit.left, client.right - 2 * unit.left,
                 2, FALSE);
}

// A finish text hides Back and Next and enables Finish, whatever the flags say. For example,
// PSWIZB_BACK|PSWIZB_NEXT shows Back and Next, hides Finish and makes Next the default.
// PSWIZB_BACK|PSWIZB_DISABLEDFINISH shows a disabled Finish, hides Next and leaves no default.
void CPropertySheet::UpdateWizardButtons() {
    if (!m_wizard || !m_hWnd || !GetDlgItem(ID_WIZNEXT))
        return;
    bool finishText = !m_finishText.IsEmpty();
    bool finishShown = finishText || (m_wizardFlags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH));
    bool finishEnabled = finishText || (m_wizardFlags & PSWIZB_FINISH);
    bool nextEnabled = (m_wizardFlags & PSWIZB_NEXT) != 0;
    struct State {
        int id;
        bool shown;
        bool enabled;
    };
    const State states[] = {{ID_WIZBACK, !finishText, (m_wizardFlags & PSWIZB_BACK) != 0},
                            {ID_WIZNEXT, !finishShown, nextEnabled},
                            {ID_WIZFINISH, finishShown, finishEnabled}};
    for (const State& state : states) {
        HWND button = GetDlgItem(state.id);
        ::EnableWindow(button, state.enabled);
        ::ShowWindow(button, state.shown ? SW_SHOWNA : SW_HIDE);
    }
    int defaultId =
        finishShown ? (finishEnabled ? ID_WIZFINISH : 0) : (nextEnabled ? ID_WIZNEXT : 0);
    // With no usable default, DM_SETDEFID is not sent and the earlier default id stays.
    if (defaultId)
        SendMessage(DM_SETDEFID, static_cast<WPARAM>(defaultId));
    // A button that went away or grew disabled hands the focus on.
    HWND focus = ::GetFocus();
    if (focus && ::GetParent(focus) == m_hWnd &&
        (!HasVisibleStyle(focus) || !::IsWindowEnabled(focus))) {
        HWND next = defaultId ? GetDlgItem(defaultId) : nullptr;
        CPropertyPage* page = GetActivePage();
        if (next)
            ::SetFocus(next);
        else if (page)
            FocusPage(page, true, focus);
    }
}

bool CPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_DESTROY)
        m_active = -1; // the pages go with the window; a new window starts again
    return CDialog::WindowProc(message, wParam, lParam, result);
}
