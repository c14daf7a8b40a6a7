/*
 * Places, dresses and selects the main window's page buttons from one table of control and picture
 * ids, one row per page in page order. Layout must run first: it records the skin's reading
 * direction, which Init uses to pick turned pictures and which every description's place depends
 * on. Init loads each button's pictures and description text, then places the descriptions. Select
 * lowers the current page's button, raises the others and has the skin repainted under the button
 * of the page left.
 */
#include "NavigationBar.h"

#include "resource.h"

#include <algorithm>

namespace {
// One row per page: the button's control id, its up, down and hover picture ids, its description
// string, and the description's place by design before the column and reading direction adjust it.
struct NavigationButton {
    UINT control;
    UINT up, down, hover;
    UINT description;
    POINT descriptionOffset;
};
constexpr NavigationButton kNavigation[kPageCount] = {
    {IDC_NAV_HOME, IDB_NAV_HOME_UP, IDB_NAV_HOME_DOWN, IDB_NAV_HOME_HOVER, IDS_TIP_HOME, {120, 5}},
    {IDC_NAV_FEATURES,
     IDB_NAV_FEATURES_UP,
     IDB_NAV_FEATURES_DOWN,
     IDB_NAV_FEATURES_HOVER,
     IDS_TIP_FEATURES,
     {95, 10}},
    {IDC_NAV_TROUBLESHOOTING,
     IDB_NAV_TROUBLESHOOTING_UP,
     IDB_NAV_TROUBLESHOOTING_DOWN,
     IDB_NAV_TROUBLESHOOTING_HOVER,
     IDS_TIP_TROUBLESHOOTING,
     {70, 10}},
    {IDC_NAV_INK,
     IDB_NAV_INK_UP,
     IDB_NAV_INK_DOWN,
     IDB_NAV_INK_HOVER,
     IDS_TIP_INK_CARTRIDGES,
     {60, 10}},
    {IDC_NAV_CONTACT,
     IDB_NAV_CONTACT_UP,
     IDB_NAV_CONTACT_DOWN,
     IDB_NAV_CONTACT_HOVER,
     IDS_TIP_CONTACT,
     {55, 10}},
    {IDC_NAV_ADVANCED,
     IDB_NAV_ADVANCED_UP,
     IDB_NAV_ADVANCED_DOWN,
     IDB_NAV_ADVANCED_HOVER,
     IDS_TIP_ADVANCED,
     {55, 10}},
};

// Init turns a picture by adding IDB_NAV_RTL_OFFSET to its id; this checks that offset at the
// first and last of the table's picture ids.
static_assert(IDB_NAV_HOME_UP + IDB_NAV_RTL_OFFSET == IDB_NAV_HOME_UP_RTL &&
                  IDB_NAV_ADVANCED_HOVER + IDB_NAV_RTL_OFFSET == IDB_NAV_ADVANCED_HOVER_RTL,
              "every navigation picture's turned picture is at the same offset");

// The descriptions stand under each button's label, across its lower edge.
constexpr int kDescriptionDrop = 30;
} // namespace

POINT CNavigationBar::DescriptionOffset(int index) const {
    // A longer description (another language's) slides over to stay within the column; right
    // to left, each stands as far from its button's right edge as it would from the left.
    const POINT design = kNavigation[index].descriptionOffset;
    // Say the column were 150 wide, the description 100 wide and design.x 120: left to right, x is
    // 120, clamped to 0..50, giving 50; right to left, x is 150 - 120 - 100 = -70, clamped to 0.
    // The max keeps the upper bound at zero when a description is wider than the column, since
    // std::clamp needs its low bound not above its high one.
    const LONG width = m_Buttons[index].GetToolTipSize().cx;
    const LONG x = m_RightToLeft ? MAIN_NAV_WIDTH - design.x - width : design.x;
    return POINT{std::clamp(x, 0L, std::max(0L, MAIN_NAV_WIDTH - width)),
                 design.y + kDescriptionDrop};
}

void CNavigationBar::Layout(CWnd& window, const CMainSkin& skin) {
    // Kept for Init and DescriptionOffset, so Layout must run before Init.
    m_RightToLeft = skin.IsRightToLeft();
    for (int index = 0; index < kPageCount; ++index) {
        // Each button is a row one pitch below the last, boxed in the picture's left-to-right
        // coordinates; Place gives where that box stands in the client area.
        const LONG top = MAIN_NAV_TOP + index * MAIN_NAV_PITCH;
        window.GetDlgItem(kNavigation[index].control)
            .MoveWindow(skin.Place(
                RECT{MAIN_NAV_LEFT, top, MAIN_NAV_LEFT + MAIN_NAV_WIDTH, top + MAIN_NAV_HEIGHT}));
    }
}

void CNavigationBar::Init(CWnd* window, bool inkTanks) {
    for (int index = 0; index < kPageCount; ++index) {
        const NavigationButton& button = kNavigation[index];
        // Right to left, the buttons are turned with the skin.
        const UINT turn = m_RightToLeft ? IDB_NAV_RTL_OFFSET : 0;
        m_Buttons[index].Init(button.control, window, button.up + turn, button.down + turn,
                              button.hover + turn);
        CString description;
        // The ink page's text names tanks instead of cartridges when the printer has them; every
        // other page takes its table string.
        description.LoadString(index == kInkPage && inkTanks ? IDS_TIP_INK_TANKS
                                                             : button.description);
        m_Buttons[index].SetToolTip(description, 0, 0);
    }
    // Placed once their texts are known.
    RepositionDescriptions();
}

void CNavigationBar::RepositionDescriptions() {
    for (int index = 0; index < kPageCount; ++index) {
        const POINT offset = DescriptionOffset(index);
        m_Buttons[index].RepositionToolTip(offset.x, offset.y);
    }
}

void CNavigationBar::ShowDescriptions(bool show, bool includingHome) {
    // Index 0 is Home's button, so includingHome false leaves Home's description as it is.
    for (int index = includingHome ? 0 : 1; index < kPageCount; ++index)
        m_Buttons[index].ShowToolTip(show);
}

void CNavigationBar::Select(CWnd& window, int page, int previous) {
    for (int index = 0; index < kPageCount; ++index) {
        CQORButton& button = m_Buttons[index];
        if (index == page) {
            button.Lower();
            button.SetTextColor(MAIN_NAV_TEXT_COLOR_CURRENT);
            // Only the current page's button stays in the tab order.
            button.ModifyStyle(0, WS_TABSTOP);
        } else {
            button.Raise();
            button.SetTextColor(MAIN_NAV_TEXT_COLOR);
            button.ModifyStyle(WS_TABSTOP, 0);
        }
    }
    // The button of the page being left is drawn again on the skin.
    if (previous >= 0 && previous < kPageCount && previous != page) {
        // A previous index out of range, or equal to the new page, repaints nothing; the rectangle
        // comes in screen coordinates and is turned into the window's before invalidating.
        RECT rect = m_Buttons[previous].GetWindowRect();
        window.ScreenToClient(&rect);
        window.InvalidateRect(&rect);
    }
}
