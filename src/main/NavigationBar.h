// The main window's six navigation buttons, one per page, with the descriptions that stand
// beside them on Home.
#pragma once

#include "MainSkin.h"
#include "PageIndex.h"
#include "QorButton.h"

#include <array>

class CNavigationBar {
public:
    // Places the buttons on the skin's column.
    void Layout(CWnd& window, const CMainSkin& skin);
    // Pictures (turned with a turned skin) and descriptions; the ink button names tanks or
    // cartridges by the printer.
    void Init(CWnd* window, bool inkTanks);
    // Lowers the page's button and raises the others; only the lowered one is a tab stop.
    void Select(CWnd& window, int page, int previous);
    void RepositionDescriptions();
    void ShowDescriptions(bool show, bool includingHome);

private:
    // The description's place from its button's corner: the design's, within the column.
    POINT DescriptionOffset(int index) const;

    std::array<CQORButton, kPageCount> m_Buttons;
    bool m_RightToLeft = false;
};
