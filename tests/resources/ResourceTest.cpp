// The resource module as the code sees it: every id it loads exists, the texts it parses hold
// what it expects, and the skin keeps the geometry that the main window's code relies on.
#include <windows.h>

#include "resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

struct LibraryDeleter {
    void operator()(HMODULE module) const { FreeLibrary(module); }
};
// Takes void* so one deleter serves both bitmaps and palettes; DeleteObject frees either kind of
// GDI object.
struct GdiDeleter {
    void operator()(void* object) const { DeleteObject(static_cast<HGDIOBJ>(object)); }
};
struct WindowDeleter {
    void operator()(HWND window) const { DestroyWindow(window); }
};
struct IconDeleter {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
using UniqueLibrary = std::unique_ptr<std::remove_pointer_t<HMODULE>, LibraryDeleter>;
using UniqueBitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, GdiDeleter>;
using UniquePalette = std::unique_ptr<std::remove_pointer_t<HPALETTE>, GdiDeleter>;
using UniqueWindow = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDeleter>;
using UniqueIcon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

// Pixels of this colour are where the skin is see-through: the page hole in the background and the
// rounded corners of the pictures.
constexpr COLORREF kKey = RGB(0, 255, 0);

// A decoded bitmap as COLORREF values; an empty picture (0 by 0, no pixels) means the bitmap could
// not be loaded or read.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels; // top-down rows

    // Row-major index with no bounds check: in a picture 10 wide, (3, 2) is pixels[23]. Callers
    // keep x and y inside width and height.
    COLORREF at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool isKey(int x, int y) const { return at(x, y) == kKey; }
};

// Handles no message, so templates are created as they stand.
INT_PTR CALLBACK IdleDialogProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

// Loads the English module once per suite; every helper reads from it.
class ResourceModule : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_module.reset(LoadLibraryA("vqtrqorr.dll")); }
    static void TearDownTestSuite() { s_module.reset(); }

    // Each test stops at once when the module did not load, since every helper works on module().
    void SetUp() override { ASSERT_NE(module(), nullptr) << "vqtrqorr.dll did not load"; }

    static HMODULE module() { return s_module.get(); }

    // Copies up to 511 characters into a fixed buffer, so a longer text is cut. A missing id gives
    // an empty string because LoadStringA returns 0.
    static std::string loadString(UINT id) {
        char text[512] = {};
        const int length = LoadStringA(module(), id, text, sizeof text);
        return std::string(text, static_cast<size_t>(std::max(length, 0)));
    }

    static Picture loadPicture(UINT id) {
        Picture picture;
        // LR_CREATEDIBSECTION keeps the bitmap's own pixel format instead of converting it to the
        // screen's.
        UniqueBitmap bitmap(static_cast<HBITMAP>(
            LoadImageA(module(), MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
        if (!bitmap) {
            return picture;
        }
        BITMAP info = {};
        GetObjectA(bitmap.get(), sizeof info, &info);
        BITMAPINFO format = {};
        format.bmiHeader.biSize = sizeof format.bmiHeader;
        format.bmiHeader.biWidth = info.bmWidth;
        // A negative height asks GetDIBits for top-down rows, matching Picture's row order.
        format.bmiHeader.biHeight = -info.bmHeight;
        format.bmiHeader.biPlanes = 1;
        // 32 bits with BI_RGB give one uint32 per pixel: blue in the low byte, then green, then
        // red, with an unused high byte.
        format.bmiHeader.biBitCount = 32;
        format.bmiHeader.biCompression = BI_RGB;
        std::vector<uint32_t> bgra(static_cast<size_t>(info.bmWidth) * info.bmHeight);
        HDC screen = GetDC(nullptr);
        const int rows =
            GetDIBits(screen, bitmap.get(), 0, info.bmHeight, bgra.data(), &format, DIB_RGB_COLORS);
        ReleaseDC(nullptr, screen);
        // A partial read leaves the picture empty rather than half filled, so size checks fail
        // instead of reading unset pixels.
        if (rows != info.bmHeight) {
            return picture;
        }
        picture.width = info.bmWidth;
        picture.height = info.bmHeight;
        for (uint32_t value : bgra) {
            // Reorders each value into a COLORREF: 0x00FF0000 (red in the DIB) becomes RGB(255, 0,
            // 0), and 0x0000FF00 becomes the key colour.
            picture.pixels.push_back(RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF));
        }
        return picture;
    }

    // The bytes of a resource, or an empty view when it is missing.
    static std::pair<const BYTE*, DWORD> resourceBytes(LPCSTR type, UINT id) {
        // The view points into the loaded module and stays valid while s_module is loaded, which
        // is the whole suite.
        HRSRC found = FindResourceA(module(), MAKEINTRESOURCEA(id), type);
        HGLOBAL loaded = found ? LoadResource(module(), found) : nullptr;
        if (!loaded) {
            return {nullptr, 0};
        }
        return {static_cast<const BYTE*>(LockResource(loaded)), SizeofResource(module(), found)};
    }

    // The main window is created with no parent, and each page with the main window as its parent.
    static UniqueWindow createDialog(UINT id, HWND parent) {
        return UniqueWindow(
            CreateDialogParamA(module(), MAKEINTRESOURCEA(id), parent, IdleDialogProc, 0));
    }

private:
    static UniqueLibrary s_module;
};

UniqueLibrary ResourceModule::s_module;

// The page hole in background pixels, with right and bottom exclusive, as the bounds scan below
// builds them.
const RECT kHole = {MAIN_PAGE_HOLE_LEFT, MAIN_PAGE_HOLE_TOP, MAIN_PAGE_HOLE_RIGHT,
                    MAIN_PAGE_HOLE_BOTTOM};

// Button n sits n * MAIN_NAV_PITCH below MAIN_NAV_TOP and is MAIN_NAV_HEIGHT tall. Index 2 starts
// at MAIN_NAV_TOP + 2 * MAIN_NAV_PITCH, so a pitch smaller than the height makes neighbours
// overlap.
RECT navButtonRect(int index) {
    const int top = MAIN_NAV_TOP + index * MAIN_NAV_PITCH;
    return {MAIN_NAV_LEFT, top, MAIN_NAV_LEFT + MAIN_NAV_WIDTH, top + MAIN_NAV_HEIGHT};
}

std::string describe(const RECT& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
           std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

// Edges may touch: a rectangle equal to outer counts as inside.
bool inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// --- Every id the code loads
// ----------------------------------------------------------------------

struct ResourceId {
    // The resource type, numeric id and a name for failure messages.
    LPCSTR type;
    UINT id;
    const char* name;
};

TEST_F(ResourceModule, HoldsEveryTemplatePictureIconAndPaletteTheCodeLoads) {
    const ResourceId ids[] = {
        {RT_DIALOG, IDD_QOR_MAIN, "main window"},
        {RT_DIALOG, IDD_PAGE_HOME, "Home page"},
        {RT_DIALOG, IDD_PAGE_INK_CARTRIDGE, "Ink Cartridge page"},
        {RT_DIALOG, IDD_PAGE_FEATURES, "Printer Features page"},
        {RT_DIALOG, IDD_PAGE_TROUBLESHOOTING, "Troubleshooting page"},
        {RT_DIALOG, IDD_PAGE_INK_TANKS, "Ink Tanks page"},
        {RT_DIALOG, IDD_PAGE_CONTACT, "Contact page"},
        {RT_DIALOG, IDD_PAGE_ADVANCED, "Advanced page"},
        {RT_BITMAP, IDB_MAIN_BACKGROUND, "background"},
        {RT_BITMAP, IDB_MAIN_LOGO, "logo"},
        {RT_BITMAP, IDB_MAIN_BANNER, "banner"},
        {RT_GROUP_ICON, IDI_QOR, "window icon"},
        {IDR_RT_PALETTE, IDR_PALETTE, "palette"},
    };
    for (const ResourceId& entry : ids) {
        EXPECT_NE(FindResourceA(module(), MAKEINTRESOURCEA(entry.id), entry.type), nullptr)
            << entry.name << " " << entry.id;
    }
    // The navigation pictures are read as one consecutive range of ids, from Home's up picture to
    // Advanced's hover picture; any id missing inside the range fails here.
    for (UINT id = IDB_NAV_HOME_UP; id <= IDB_NAV_ADVANCED_HOVER; ++id) {
        EXPECT_NE(FindResourceA(module(), MAKEINTRESOURCEA(id), RT_BITMAP), nullptr)
            << "navigation picture " << id;
    }
}

TEST_F(ResourceModule, StringsHoldTheTextsTheCodeParses) {
    const struct {
        UINT id;
        const char* text;
    } exact[] = {
        {IDS_LANGUAGE_NAME, "english"},        {IDS_POINT_SIZE_SMALL, "8"},
        {IDS_POINT_SIZE_HEADING, "10"},        {IDS_POINT_SIZE_TITLE, "14"},
        {IDS_MAIN_TITLE, "Printer Assistant"},
    };
    // These must match exactly, not just exist: a point size written as "8pt" instead of "8"
    // fails.
    for (const auto& entry : exact) {
        EXPECT_EQ(loadString(entry.id), entry.text) << "string " << entry.id;
    }
    const UINT present[] = {IDS_TIP_HOME,           IDS_TIP_FEATURES, IDS_TIP_TROUBLESHOOTING,
                            IDS_TIP_INK_TANKS,      IDS_TIP_CONTACT,  IDS_TIP_ADVANCED,
                            IDS_TIP_INK_CARTRIDGES, IDS_NO_PRINTERS};
    // These only need some text; their wording is free.
    for (UINT id : present) {
        EXPECT_FALSE(loadString(id).empty()) << "string " << id;
    }
}

// --- Palette and icon
// -----------------------------------------------------------------------------

TEST_F(ResourceModule, PaletteIsALogicalPaletteOf256ColoursThatCoversTheSkin) {
    const auto [bytes, size] = resourceBytes(IDR_RT_PALETTE, IDR_PALETTE);
    ASSERT_NE(bytes, nullptr);
    ASSERT_GE(size, 4u);
    const auto* header = reinterpret_cast<const LOGPALETTE*>(bytes);
    // LOGPALETTE starts with two WORDs, palVersion and palNumEntries, so its header is 4 bytes;
    // 0x300 is the version GDI palettes carry.
    EXPECT_EQ(header->palVersion, 0x300);
    ASSERT_EQ(header->palNumEntries, 256);
    // Exactly the header plus 256 four-byte entries: 4 + 256 * 4 = 1028 bytes, no more.
    EXPECT_EQ(size, 4u + 256u * sizeof(PALETTEENTRY));

    // CreatePalette reads the resource bytes in place as a LOGPALETTE.
    UniquePalette palette(CreatePalette(header));
    ASSERT_TRUE(palette);
    // Every skin colour has a palette entry close to it, so a 256-colour display keeps the look.
    std::vector<UINT> pictures = {IDB_MAIN_BACKGROUND, IDB_MAIN_LOGO, IDB_MAIN_BANNER};
    for (UINT id = IDB_NAV_HOME_UP; id <= IDB_NAV_ADVANCED_HOVER; ++id) {
        pictures.push_back(id);
    }
    for (UINT id : pictures) {
        const Picture picture = loadPicture(id);
        ASSERT_FALSE(picture.pixels.empty()) << "picture " << id;
        // The largest single-channel gap between any pixel and its nearest palette entry. A pixel
        // (100, 50, 200) whose nearest entry is (96, 52, 210) gives 10, within the limit of 12.
        int worst = 0;
        for (COLORREF colour : picture.pixels) {
            PALETTEENTRY nearest = {};
            GetPaletteEntries(palette.get(), GetNearestPaletteIndex(palette.get(), colour), 1,
                              &nearest);
            worst = std::max({worst, std::abs(nearest.peRed - GetRValue(colour)),
                              std::abs(nearest.peGreen - GetGValue(colour)),
                              std::abs(nearest.peBlue - GetBValue(colour))});
        }
        EXPECT_LE(worst, 12) << "picture " << id;
    }
}

TEST_F(ResourceModule, IconOffersSmallAndLargeImages) {
    const auto [bytes, size] = resourceBytes(RT_GROUP_ICON, IDI_QOR);
    ASSERT_NE(bytes, nullptr);
    ASSERT_GE(size, 6u);
    // A group icon directory starts with three WORDs (reserved, type, count), followed by one
    // 14-byte entry per image whose first byte is the width. The count is the third WORD.
    const WORD count = reinterpret_cast<const WORD*>(bytes)[2];
    // The size must match the count exactly, so no entry is cut off and no bytes trail.
    ASSERT_EQ(size, 6u + count * 14u);
    std::vector<int> widths;
    for (WORD i = 0; i < count; ++i) {
        widths.push_back(bytes[6 + i * 14]);
    }
    std::sort(widths.begin(), widths.end());
    // After sorting, exactly one 16 and one 32 are allowed: a third image such as 48, or two of
    // the same width, fails.
    EXPECT_EQ(widths, (std::vector<int>{16, 32}));

    // Each size must also load as an icon at that size from the module.
    for (int side : {16, 32}) {
        UniqueIcon icon(static_cast<HICON>(
            LoadImageA(module(), MAKEINTRESOURCEA(IDI_QOR), IMAGE_ICON, side, side, 0)));
        EXPECT_TRUE(icon) << side;
    }
}

// --- Skin geometry
// --------------------------------------------------------------------------------

TEST_F(ResourceModule, BackgroundKeyColourIsExactlyTheRoundedPageHole) {
    const Picture background = loadPicture(IDB_MAIN_BACKGROUND);
    ASSERT_EQ(background.width, MAIN_BACKGROUND_WIDTH);
    ASSERT_EQ(background.height, MAIN_BACKGROUND_HEIGHT);

    // Starts inverted (left at the width, right at 0) so the first key pixel sets all four sides.
    // With no key pixel at all it stays inverted and EqualRect fails.
    RECT bounds = {background.width, background.height, 0, 0};
    for (int y = 0; y < background.height; ++y) {
        int runs = 0;
        for (int x = 0; x < background.width; ++x) {
            if (!background.isKey(x, y)) {
                continue;
            }
            // A run starts at a key pixel at x = 0 or with a non-key left neighbour. A second run
            // in a row means non-key pixels inside the hole or a stray key pixel beside it.
            if (x == 0 || !background.isKey(x - 1, y)) {
                ++runs;
            }
            bounds = {std::min<LONG>(bounds.left, x), std::min<LONG>(bounds.top, y),
                      std::max<LONG>(bounds.right, x + 1), std::max<LONG>(bounds.bottom, y + 1)};
        }
        EXPECT_LE(runs, 1) << "row " << y << " has a key-colour gap";
    }
    EXPECT_TRUE(EqualRect(&bounds, &kHole))
        << "key colour spans " << describe(bounds) << ", the hole is " << describe(kHole);

    // Straight edges are full; the corners are rounded off.
    const int r = MAIN_PAGE_HOLE_RADIUS;
    for (int y = kHole.top; y < kHole.bottom; ++y) {
        for (int x = kHole.left; x < kHole.right; ++x) {
            // A pixel is in the cross when it is at least r from both side edges, or at least r
            // from top and bottom. With a radius of 8, (left + 3, top + 3) is in neither band,
            // lies in a rounded corner, and is not checked.
            const bool inCross = (x >= kHole.left + r && x < kHole.right - r) ||
                                 (y >= kHole.top + r && y < kHole.bottom - r);
            if (inCross) {
                ASSERT_TRUE(background.isKey(x, y)) << x << ", " << y;
            }
        }
    }
    // The four corner pixels of the hole must not be key, which shows the corners are cut off.
    EXPECT_FALSE(background.isKey(kHole.left, kHole.top));
    EXPECT_FALSE(background.isKey(kHole.right - 1, kHole.top));
    EXPECT_FALSE(background.isKey(kHole.left, kHole.bottom - 1));
    EXPECT_FALSE(background.isKey(kHole.right - 1, kHole.bottom - 1));
}

TEST_F(ResourceModule, NavigationColumnHoldsButtonsLogoAndBannerWithoutOverlap) {
    // The column spans the full background height from x = 0; ending at or before the hole's left
    // edge keeps every part in it off the page.
    const RECT column = {0, 0, MAIN_NAV_COLUMN_WIDTH, MAIN_BACKGROUND_HEIGHT};
    EXPECT_LE(MAIN_NAV_COLUMN_WIDTH, MAIN_PAGE_HOLE_LEFT);
    std::vector<std::pair<std::string, RECT>> parts = {
        {"logo",
         {MAIN_LOGO_LEFT, MAIN_LOGO_TOP, MAIN_LOGO_LEFT + MAIN_LOGO_WIDTH,
          MAIN_LOGO_TOP + MAIN_LOGO_HEIGHT}},
        {"banner",
         {MAIN_BANNER_LEFT, MAIN_BANNER_TOP, MAIN_BANNER_LEFT + MAIN_BANNER_WIDTH,
          MAIN_BANNER_TOP + MAIN_BANNER_HEIGHT}},
    };
    // One rectangle for each of the six navigation buttons.
    for (int i = 0; i < 6; ++i) {
        parts.push_back({"button " + std::to_string(i), navButtonRect(i)});
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(inside(parts[i].second, column)) << parts[i].first;
        for (size_t j = i + 1; j < parts.size(); ++j) {
            RECT overlap;
            // IntersectRect returns nonzero only for a non-empty overlap, so parts that merely
            // share an edge pass.
            EXPECT_FALSE(IntersectRect(&overlap, &parts[i].second, &parts[j].second))
                << parts[i].first << " overlaps " << parts[j].first;
        }
    }
}

TEST_F(ResourceModule, PicturesHaveTheDocumentedSizesAndTransparentCorners) {
    struct Expected {
        UINT id;
        int width;
        int height;
    };
    std::vector<Expected> pictures = {
        {IDB_MAIN_LOGO, MAIN_LOGO_WIDTH, MAIN_LOGO_HEIGHT},
        {IDB_MAIN_BANNER, MAIN_BANNER_WIDTH, MAIN_BANNER_HEIGHT},
    };
    for (UINT id = IDB_NAV_HOME_UP; id <= IDB_NAV_ADVANCED_HOVER; ++id) {
        pictures.push_back({id, MAIN_NAV_WIDTH, MAIN_NAV_HEIGHT});
    }
    for (const Expected& expected : pictures) {
        const Picture picture = loadPicture(expected.id);
        ASSERT_EQ(picture.width, expected.width) << "picture " << expected.id;
        ASSERT_EQ(picture.height, expected.height) << "picture " << expected.id;
        // w and h are the last column and row indices, so the four checks read the corner pixels.
        const int w = picture.width - 1;
        const int h = picture.height - 1;
        EXPECT_TRUE(picture.isKey(0, 0) && picture.isKey(w, 0) && picture.isKey(0, h) &&
                    picture.isKey(w, h))
            << "picture " << expected.id << " has square corners";
        // The centre pixel must not be key, so a picture that is all key colour fails.
        EXPECT_FALSE(picture.isKey(w / 2, h / 2)) << "picture " << expected.id;
    }
}

// The three pictures of a button differ, so that hovering and the current page show.
TEST_F(ResourceModule, EachButtonHasThreeDistinctPictures) {
    // Each button's pictures are three consecutive ids: up, down, then hover. The first of each
    // button is every third id from Home's up picture up to Advanced's up picture.
    for (UINT first = IDB_NAV_HOME_UP; first <= IDB_NAV_ADVANCED_UP; first += 3) {
        const Picture up = loadPicture(first);
        const Picture down = loadPicture(first + 1);
        const Picture hover = loadPicture(first + 2);
        // Compares whole pixel vectors, so pictures that differ in one pixel pass; two pictures
        // that both failed to load are empty and equal, and fail.
        EXPECT_NE(up.pixels, down.pixels) << first;
        EXPECT_NE(up.pixels, hover.pixels) << first;
        EXPECT_NE(down.pixels, hover.pixels) << first;
    }
}

// --- Templates
// ------------------------------------------------------------------------------------

TEST_F(ResourceModule, MainWindowHasSixDrawnNavigationButtonsAndTwoPictures) {
    UniqueWindow main = createDialog(IDD_QOR_MAIN, nullptr);
    ASSERT_TRUE(main);
    const struct {
        int id;
        const char* label;
    } buttons[] = {{IDC_NAV_HOME, "Home"},
                   {IDC_NAV_FEATURES, "Printer Features"},
                   {IDC_NAV_TROUBLESHOOTING, "Troubleshooting"},
                   {IDC_NAV_INK, "Ink"},
                   {IDC_NAV_CONTACT, "Contact"},
                   {IDC_NAV_ADVANCED, "Advanced"}};
    for (const auto& button : buttons) {
        HWND control = GetDlgItem(main.get(), button.id);
        ASSERT_NE(control, nullptr) << button.id;
        // Each button must be owner-drawn, and its template text must match the English label
        // exactly.
        EXPECT_EQ(GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW) << button.id;
        char text[64] = {};
        GetWindowTextA(control, text, sizeof text);
        EXPECT_STREQ(text, button.label);
    }
    for (int id : {IDC_MAIN_LOGO, IDC_MAIN_BANNER}) {
        EXPECT_NE(GetDlgItem(main.get(), id), nullptr) << id;
    }
    const LONG style = GetWindowLongA(main.get(), GWL_STYLE);
    // Caption, system menu and minimize box must all be set, and WS_CHILD must be clear.
    EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CHILD),
              WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
}

struct PageCase {
    UINT id;
    const char* name;
    // Every id listed must exist on the page.
    std::vector<int> controls;     // ids the page's code binds
    // Each of these must also exist and have the BS_OWNERDRAW style.
    std::vector<int> drawnButtons; // of those, the ones drawn by the code
};

std::vector<PageCase> pageCases() {
    // The three closing buttons shared by most pages.
    const std::vector<int> closing = {IDC_PAGE_HELP_OR_ORDER, IDC_PAGE_OK, IDC_PAGE_CANCEL_OR_HELP};
    // Returns ids followed by more; ids is taken by value, so the caller's list stays as it was.
    auto with = [](std::vector<int> ids, const std::vector<int>& more) {
        ids.insert(ids.end(), more.begin(), more.end());
        return ids;
    };
    // Tanks 3 to 6 are bound on most pages; Home's list also names tanks 1 and 2.
    const std::vector<int> fourTanks = {IDC_INK_TANK3, IDC_INK_TANK4, IDC_INK_TANK5, IDC_INK_TANK6};
    return {
        {IDD_PAGE_HOME, "Home",
         with({IDC_PAGE_TITLE,
               IDC_HOME_SUBTITLE_STATUS,
               IDC_HOME_SUBTITLE_CARTRIDGES,
               IDC_HOME_MEDIA_HEADING,
               IDC_HOME_STATUS_TEXT1,
               IDC_HOME_STATUS_TEXT2,
               IDC_HOME_MEDIA_TEXT1,
               IDC_HOME_MEDIA_TEXT2,
               IDC_HOME_CARTRIDGE1_PICTURE,
               IDC_HOME_CARTRIDGE2_PICTURE,
               IDC_HOME_CARTRIDGE1_NAME,
               IDC_HOME_CARTRIDGE2_NAME,
               IDC_HOME_CARTRIDGE1_LABEL,
               IDC_HOME_CARTRIDGE2_LABEL,
               IDC_HOME_CARTRIDGE_NOTE,
               IDC_PAGE_PICTURE1,
               IDC_PAGE_PICTURE2,
               IDC_HOME_PICTURE3,
               IDC_PAGE_WEB_CAPTION,
               IDC_PAGE_WEB_LINK,
               IDC_INK_TANK1,
               IDC_INK_TANK2,
               IDC_HOME_CLOSE},
              with(fourTanks, closing)),
         with({IDC_HOME_CLOSE}, closing)},
        {IDD_PAGE_INK_CARTRIDGE, "Ink Cartridge",
         with({IDC_TAB_PAGE_TITLE, IDC_INK_HEADING_LEVELS, IDC_INK_HEADING_MAINTENANCE,
               IDC_PAGE_WEB_CAPTION, IDC_PAGE_WEB_LINK, IDC_INK_INSTALL_LINK,
               IDC_INK_TEST_PAGE_LINK, IDC_INK_ALIGN_LINK, IDC_INK_CLEAN_LINK,
               IDC_INK_CLEAN_ROLLERS_LINK, IDC_INK_CARTRIDGE_HELP_LINK, IDC_INK_ORDER_LINK,
               IDC_PAGE_PICTURE1, IDC_PAGE_PICTURE2, IDC_INK_PICTURE3, IDC_INK_PICTURE4,
               IDC_PAGE_CLOSE},
              with(fourTanks, closing)),
         with({IDC_PAGE_CLOSE, IDC_INK_INSTALL_LINK, IDC_INK_ALIGN_LINK}, closing)},
        {IDD_PAGE_INK_TANKS,
         "Ink Tanks",
         with({IDC_TAB_PAGE_TITLE, IDC_PAGE_WEB_CAPTION, IDC_TANKS_SOFTWARE_LINK,
               IDC_INK_INSTALL_LINK, IDC_INK_TEST_PAGE_LINK, IDC_INK_ALIGN_LINK, IDC_INK_CLEAN_LINK,
               IDC_TANKS_SHEET2_LINK, IDC_TANKS_HELP_LINK, IDC_INK_ORDER_LINK, IDC_PAGE_PICTURE1,
               IDC_TANKS_PICTURE2, IDC_TANKS_PICTURE3, IDC_TANKS_PICTURE4, IDC_INK_PICTURE3,
               IDC_INK_PICTURE4, IDC_TANKS_PICTURE7},
              fourTanks),
         {IDC_INK_INSTALL_LINK, IDC_TANKS_SHEET2_LINK, IDC_TANKS_SOFTWARE_LINK}},
        {IDD_PAGE_FEATURES, "Printer Features",
         with({IDC_TAB_PAGE_TITLE, IDC_FEATURES_HEADING1, IDC_FEATURES_HEADING2,
               IDC_FEATURES_HEADING3, IDC_FEATURES_LIST1, IDC_FEATURES_LIST2, IDC_FEATURES_LIST3,
               IDC_FEATURES_SHOW1, IDC_FEATURES_SHOW2, IDC_FEATURES_SHOW3, IDC_FEATURES_MANUAL_LINK,
               IDC_PAGE_WEB_CAPTION, IDC_PAGE_WEB_LINK, IDC_HOME_CLOSE},
              with(fourTanks, closing)),
         with({IDC_HOME_CLOSE, IDC_FEATURES_SHOW1, IDC_FEATURES_SHOW3}, closing)},
        {IDD_PAGE_TROUBLESHOOTING, "Troubleshooting",
         with({IDC_TAB_PAGE_TITLE, IDC_TROUBLE_STATE_TEXT, IDC_TROUBLE_SOLUTION1,
               IDC_TROUBLE_SOLUTION2, IDC_TROUBLE_SOLUTION3, IDC_TROUBLE_HELP1, IDC_TROUBLE_HELP2,
               IDC_TROUBLE_HELP3, IDC_TROUBLE_HELP4, IDC_TROUBLE_MANUAL, IDC_TROUBLE_NETWORK_CONFIG,
               IDC_PAGE_WEB_CAPTION, IDC_PAGE_WEB_LINK, IDC_PAGE_CLOSE},
              closing),
         with({IDC_PAGE_CLOSE, IDC_TROUBLE_SOLUTION1, IDC_TROUBLE_SOLUTION3}, closing)},
        {IDD_PAGE_CONTACT,
         "Contact",
         with({IDC_TAB_PAGE_TITLE, IDC_CONTACT_PHONE_LABEL, IDC_CONTACT_PHONE_TEXT,
               IDC_CONTACT_HOME_LINK, IDC_CONTACT_SUPPORT_LINK, IDC_CONTACT_TECH_LINK,
               IDC_CONTACT_REGISTRATION_LINK, IDC_CONTACT_SOFTWARE_LINK, IDC_CONTACT_OFFER_LINK,
               IDC_CONTACT_SUPPLIES_LINK, IDC_CONTACT_MORE_LABEL, IDC_CONTACT_MORE_LINK,
               IDC_CONTACT_NUMBERS_LABEL, IDC_CONTACT_NUMBERS_LINK, IDC_CONTACT_ORDER_LABEL,
               IDC_CONTACT_ORDER_BUTTON},
              fourTanks),
         {IDC_CONTACT_HOME_LINK, IDC_CONTACT_NUMBERS_LINK}},
        {IDD_PAGE_ADVANCED,
         "Advanced",
         with({IDC_TAB_PAGE_TITLE, IDC_ADVANCED_BIDI_OFF, IDC_ADVANCED_DOS_LABEL,
               IDC_ADVANCED_DOS_BUTTON, IDC_ADVANCED_JSW_BUTTON, IDC_ADVANCED_P2P_LABEL,
               IDC_ADVANCED_P2P_BUTTON, IDC_ADVANCED_P2P_NOTE, IDC_ADVANCED_UPDATE_LABEL,
               IDC_ADVANCED_UPDATE_BUTTON, IDC_ADVANCED_VERSION_BUTTON,
               IDC_ADVANCED_SOFTWARE_CAPTION, IDC_ADVANCED_SOFTWARE_LINK},
              fourTanks),
         {IDC_ADVANCED_DOS_BUTTON, IDC_ADVANCED_SOFTWARE_LINK}},
    };
}

// Page tests get the loaded module from ResourceModule and their case from the parameter.
class PageTemplate : public ResourceModule, public ::testing::WithParamInterface<PageCase> {};

// Each page is created as the main window creates it, a child of the main window, and must fit
// the page hole with every control on the page.
TEST_P(PageTemplate, FitsThePageHoleAndCarriesTheControlsItsCodeBinds) {
    const PageCase& page = GetParam();
    UniqueWindow main = createDialog(IDD_QOR_MAIN, nullptr);
    ASSERT_TRUE(main);
    UniqueWindow child = createDialog(page.id, main.get());
    ASSERT_TRUE(child) << page.name;
    // A page must be a child with no caption and hidden when created.
    EXPECT_EQ(GetWindowLongA(child.get(), GWL_STYLE) & (WS_CHILD | WS_CAPTION | WS_VISIBLE),
              WS_CHILD);

    RECT window;
    GetWindowRect(child.get(), &window);
    // Only the outer size is held against the hole: a page one pixel wider than the hole fails.
    EXPECT_LE(window.right - window.left, kHole.right - kHole.left) << page.name;
    EXPECT_LE(window.bottom - window.top, kHole.bottom - kHole.top) << page.name;

    for (int id : page.controls) {
        EXPECT_NE(GetDlgItem(child.get(), id), nullptr) << page.name << " lacks " << id;
    }
    for (int id : page.drawnButtons) {
        HWND control = GetDlgItem(child.get(), id);
        ASSERT_NE(control, nullptr) << page.name << " lacks " << id;
        EXPECT_EQ(GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW)
            << page.name << " " << id;
    }

    RECT client;
    GetClientRect(child.get(), &client);
    std::vector<int> ids;
    for (HWND control = GetWindow(child.get(), GW_CHILD); control;
         control = GetWindow(control, GW_HWNDNEXT)) {
        RECT r;
        GetWindowRect(control, &r);
        // MapWindowPoints treats the RECT as two POINTs and converts screen coordinates into the
        // page's client coordinates, so they can be compared with its client rectangle.
        MapWindowPoints(nullptr, child.get(), reinterpret_cast<POINT*>(&r), 2);
        const int id = GetDlgCtrlID(control);
        EXPECT_TRUE(inside(r, client)) << page.name << " control " << id << " at " << describe(r)
                                       << " leaves the page " << describe(client);
        ids.push_back(id);
    }
    // Sorting brings equal ids together, so adjacent_find finds any id used twice.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end())
        << page.name << " uses a control id twice";
}

INSTANTIATE_TEST_SUITE_P(Pages, PageTemplate, ::testing::ValuesIn(pageCases()),
                         [](const ::testing::TestParamInfo<PageCase>& info) {
                             // Test names may hold only letters, digits and underscores, so spaces
                             // are removed: "Printer Features" becomes "PrinterFeatures".
                             std::string name = info.param.name;
                             name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                             return name;
                         });

} // namespace
