#include "MainSkin.h"

#include "Dialog.h"
#include "resource.h"

#include <vector>

namespace {
constexpr COLORREF kSkinKey = RGB(0, 255, 0);
constexpr COLORREF kSkinBase = RGB(16, 52, 92);
// The page sheet is laid over the whole window and cut to the skin's page hole.
constexpr int kSheetMargin = 32;
constexpr int kRegionGrowRight = 4;
constexpr int kRegionGrowBottom = 25;
// The name stands under the wordmark in the skin's soft text colour, across the column.
constexpr RECT kTitleBox{MAIN_LOGO_LEFT + 1, MAIN_LOGO_TOP + 54, MAIN_NAV_LEFT + MAIN_NAV_WIDTH,
                         MAIN_LOGO_TOP + 74};
constexpr COLORREF kTitleColour = RGB(191, 214, 230);
constexpr int kTitlePointTenths = 120;

// The rectangle of region with the largest area; empty for an empty region.
RECT LargestRectangle(const CRgn& region) {
    RECT largest{0, 0, 0, 0};
    const std::vector<BYTE> data = region.GetRegionData();
    if (data.empty())
        return largest;
    const auto* header = reinterpret_cast<const RGNDATA*>(data.data());
    const auto* rects = reinterpret_cast<const RECT*>(header->Buffer);
    auto area = [](const RECT& r) {
        return static_cast<long long>(r.right - r.left) * (r.bottom - r.top);
    };
    for (DWORD index = 0; index < header->rdh.nCount; ++index)
        if (area(rects[index]) > area(largest))
            largest = rects[index];
    return largest;
}

// A box of the skin's picture in the picture turned for a language read right to left.
RECT Turned(const RECT& box) {
    return RECT{MAIN_BACKGROUND_WIDTH - box.right, box.top, MAIN_BACKGROUND_WIDTH - box.left,
                box.bottom};
}
} // namespace

RECT CMainSkin::Place(const RECT& box) const {
    RECT placed = m_RightToLeft ? Turned(box) : box;
    ::OffsetRect(&placed, kOffset.x, kOffset.y);
    return placed;
}

void CMainSkin::Layout(CWnd& window) {
    m_Palette.Create(IDR_PALETTE);
    // Right to left, the button column stands on the right, as the pages read: where the
    // language's module has the turned skin.
    m_RightToLeft = AfxGetModuleState()->bRightToLeft && m_Background.Load(IDB_MAIN_BACKGROUND_RTL);
    if (!m_RightToLeft)
        m_Background.Load(IDB_MAIN_BACKGROUND);
    SIZE skin = m_Background.GetSize();
    if (skin.cx > 0) {
        // The client area takes the skin's size below its title band.
        RECT frame{0, 0, skin.cx + kOffset.x, skin.cy + kOffset.y};
        ::AdjustWindowRectEx(&frame, static_cast<DWORD>(window.GetStyle()), FALSE,
                             static_cast<DWORD>(window.GetExStyle()));
        window.SetWindowPos(nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                            SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    window.GetDlgItem(IDC_MAIN_LOGO)
        .MoveWindow(Place(RECT{MAIN_LOGO_LEFT, MAIN_LOGO_TOP, MAIN_LOGO_LEFT + MAIN_LOGO_WIDTH,
                               MAIN_LOGO_TOP + MAIN_LOGO_HEIGHT}));
    window.GetDlgItem(IDC_MAIN_BANNER)
        .MoveWindow(
            Place(RECT{MAIN_BANNER_LEFT, MAIN_BANNER_TOP, MAIN_BANNER_LEFT + MAIN_BANNER_WIDTH,
                       MAIN_BANNER_TOP + MAIN_BANNER_HEIGHT}));
    m_Logo.Init(IDC_MAIN_LOGO, &window, IDB_MAIN_LOGO);
    m_Title.LoadString(IDS_MAIN_TITLE);
    m_TitleFont.CreatePointFont(kTitlePointTenths, "MS Shell Dlg");
    m_Banner.Init(IDC_MAIN_BANNER, &window, IDB_MAIN_BANNER);
}

RECT CMainSkin::SheetRect(const CWnd& window) const {
    RECT frame = window.GetWindowRect();
    return RECT{0, 0, frame.right - frame.left + kSheetMargin,
                frame.bottom - frame.top + kSheetMargin};
}

RECT CMainSkin::PageHole() const {
    return Place(
        RECT{MAIN_PAGE_HOLE_LEFT, MAIN_PAGE_HOLE_TOP, MAIN_PAGE_HOLE_RIGHT, MAIN_PAGE_HOLE_BOTTOM});
}

void CMainSkin::CutPageHole(HWND sheet, const RECT& sheetRect) {
    CRgn skin(CreateRegionFromDib(m_Background, kSkinKey));
    CRgn shape;
    shape.CreateRectRgn(0, 0, sheetRect.right + kRegionGrowRight,
                        sheetRect.bottom + kRegionGrowBottom);
    if (!skin.IsValid() || shape.CombineRgn(skin, shape, RGN_XOR) == ERROR)
        return;
    // The hole is the picture's key-coloured part.
    const SIZE size = m_Background.GetSize();
    CRgn hole;
    hole.CreateRectRgn(0, 0, size.cx, size.cy);
    if (hole.CombineRgn(hole, skin, RGN_DIFF) != ERROR) {
        m_HiddenByTheSheet = LargestRectangle(hole);
        ::OffsetRect(&m_HiddenByTheSheet, kOffset.x, kOffset.y);
    }
    shape.OffsetRgn(kOffset.x, kOffset.y);
    // The window owns the region from here on.
    if (!::SetWindowRgn(sheet, shape.Detach(), TRUE))
        m_HiddenByTheSheet = RECT{0, 0, 0, 0};
}

void CMainSkin::Paint(HDC dc, RECT box) const {
    m_Palette.Realize(dc);
    CDC target(dc);
    // The skin is copied as it is: its key colour marks the page hole, which the page sheet
    // covers (the window does not paint under its children). Around it, the skin's own colour.
    SIZE size = m_Background.GetSize();
    RECT skin{kOffset.x, kOffset.y, kOffset.x + size.cx, kOffset.y + size.cy};
    RECT part{};
    if (::IntersectRect(&part, &box, &skin))
        PaintPicture(dc, part);
    // Drawn only where the name stands: most repaints are of a button or a description.
    const RECT titleBox = Place(kTitleBox);
    RECT titlePart{};
    if (::IntersectRect(&titlePart, &titleBox, &box))
        PaintTitle(dc, titleBox);
    if (!::EqualRect(&part, &box)) {
        int saved = target.SaveDC();
        if (!::IsRectEmpty(&part))
            ::ExcludeClipRect(dc, part.left, part.top, part.right, part.bottom);
        target.FillSolidRect(box, kSkinBase);
        target.RestoreDC(saved);
    }
}

void CMainSkin::PaintPicture(HDC dc, const RECT& part) const {
    auto draw = [&](const RECT& piece) {
        if (piece.left < piece.right && piece.top < piece.bottom)
            m_Background.Draw(dc, piece.left, piece.top,
                              RECT{piece.left - kOffset.x, piece.top - kOffset.y,
                                   piece.right - kOffset.x, piece.bottom - kOffset.y});
    };
    RECT hidden{};
    if (!::IntersectRect(&hidden, &part, &m_HiddenByTheSheet)) {
        draw(part);
        return;
    }
    // Above, below, and either side of what the sheet hides.
    draw(RECT{part.left, part.top, part.right, hidden.top});
    draw(RECT{part.left, hidden.bottom, part.right, part.bottom});
    draw(RECT{part.left, hidden.top, hidden.left, hidden.bottom});
    draw(RECT{hidden.right, hidden.top, part.right, hidden.bottom});
}

void CMainSkin::PaintTitle(HDC dc, RECT box) const {
    CSelectObject font(dc, m_TitleFont.IsValid() ? m_TitleFont.Get()
                                                 : ::GetStockObject(DEFAULT_GUI_FONT));
    const int oldMode = ::SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = ::SetTextColor(dc, kTitleColour);
    ::DrawTextA(dc, m_Title, m_Title.GetLength(), &box,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS |
                    (m_RightToLeft ? DT_RIGHT | DT_RTLREADING : DT_LEFT));
    ::SetTextColor(dc, oldColour);
    ::SetBkMode(dc, oldMode);
}
