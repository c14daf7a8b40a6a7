/*
 * Tests for the GDI wrappers. These cover owning types versus handle views, building a region from
 * a keyed bitmap, and transparent drawing checked against the system's TransparentBlt. They also
 * cover creation helpers and device contexts with scoped selection. Pictures are DIB sections
 * built by MakeBitmap from a predicate that chooses ink or key for each pixel. Results are read
 * back pixel by pixel from Surface, a paper-filled memory DC.
 */
#include "Gdi.h"

#include <functional>
#include <gtest/gtest.h>
#include <type_traits>

// Owners delete their object and may only be moved; handle types are non-owning and copy freely.
static_assert(!std::is_copy_constructible_v<CBrush>, "an owner is never copied");
static_assert(std::is_copy_constructible_v<CBrushHandle>, "a handle copies freely");
static_assert(std::is_nothrow_move_constructible_v<CRgn>);

namespace {
// Pixels in this colour are treated as transparent by the region builder and the transparent
// drawer.
constexpr COLORREF kKey = RGB(255, 0, 255);
constexpr COLORREF kInk = RGB(0, 0, 200);
constexpr COLORREF kPaper = RGB(0, 160, 0);

// A bitmap of 32 or 24 bits (the resource module's pictures) whose pixel (x, y) is ink where
// inked(x, y), else the key colour.
CBitmap MakeBitmap(int width, int height, const std::function<bool(int, int)>& inked,
                   WORD bitsPerPixel = 32) {
    BITMAPINFO info{};
    // A negative height makes the DIB top-down, so row 0 of the bits is y = 0.
    info.bmiHeader = {
        sizeof(BITMAPINFOHEADER), width, -height, 1, bitsPerPixel, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    CBitmap bitmap;
    bitmap.Attach(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    const size_t bytesPerPixel = bitsPerPixel / 8;
    // Each row is padded to a multiple of 4 bytes. For example, 5 pixels at 24 bits is 15 bytes,
    // rounded up to 16.
    const size_t stride = (width * bytesPerPixel + 3) / 4 * 4;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const COLORREF c = inked(x, y) ? kInk : kKey;
            BYTE* pixel = static_cast<BYTE*>(bits) + y * stride + x * bytesPerPixel;
            // DIB pixels are stored blue, green, red.
            pixel[0] = GetBValue(c);
            pixel[1] = GetGValue(c);
            pixel[2] = GetRValue(c);
        }
    ::GdiFlush();
    return bitmap;
}

struct RegionCase {
    const char* name;
    int width;
    int height;
    std::function<bool(int, int)> inked;
};

// The border from -1 to width and height is included, so the region must also hold nothing outside
// the bitmap.
TEST(RegionFromBitmap, HoldsExactlyThePixelsThatAreNotKey) {
    const RegionCase cases[] = {
        {"scattered", 7, 5, [](int x, int y) { return (x * 3 + y * 5) % 4 == 0; }},
        {"full rows and gaps", 9, 6, [](int x, int y) { return y % 2 == 0 || x == 8; }},
        {"disc", 31, 31,
         [](int x, int y) { return (x - 15) * (x - 15) + (y - 15) * (y - 15) <= 200; }},
        // Thousands of runs: the region is built from several batches.
        {"stripes", 120, 80, [](int x, int) { return x % 2 == 0; }},
    };
    for (const RegionCase& c : cases) {
        CBitmap bitmap = MakeBitmap(c.width, c.height, c.inked);
        CRgn region;
        region.Attach(CreateRegionFromBitmap(bitmap, kKey));
        ASSERT_TRUE(region.IsValid()) << c.name;
        int wrong = 0;
        for (int y = -1; y <= c.height; ++y) {
            for (int x = -1; x <= c.width; ++x) {
                bool inside = x >= 0 && y >= 0 && x < c.width && y < c.height && c.inked(x, y);
                // Each pixel where the region's answer disagrees with the predicate counts as one
                // error.
                wrong += (region.PtInRegion(x, y) != FALSE) != inside;
            }
        }
        EXPECT_EQ(wrong, 0) << c.name;
    }
}

// A bitmap that is all key gives a valid but empty region, while a null bitmap gives no region at
// all.
TEST(RegionFromBitmap, AllKeyGivesAnEmptyRegionAndNoBitmapNone) {
    CBitmap bitmap = MakeBitmap(4, 4, [](int, int) { return false; });
    CRgn region;
    region.Attach(CreateRegionFromBitmap(bitmap, kKey));
    RECT box{};
    EXPECT_EQ(region.GetRgnBox(&box), NULLREGION);
    EXPECT_EQ(CreateRegionFromBitmap(nullptr, kKey), nullptr);
}

TEST(RegionWrapper, CombinesAndOffsets) {
    CRgn a;
    CRgn b;
    a.CreateRectRgn(0, 0, 10, 10);
    b.CreateRectRgn(20, 0, 30, 10);
    CRgn both;
    both.CreateRectRgn(0, 0, 0, 0);
    // Two disjoint rectangles combine into COMPLEXREGION. After the offset they cover
    // (5,5)-(15,15) and (25,5)-(35,15), so (20,10) lies in the gap and (34,14) lies inside.
    EXPECT_EQ(both.CombineRgn(a, b, RGN_OR), COMPLEXREGION);
    both.OffsetRgn(5, 5);
    EXPECT_TRUE(both.PtInRegion(5, 5));
    EXPECT_FALSE(both.PtInRegion(4, 4));
    EXPECT_TRUE(both.PtInRegion(34, 14));
    EXPECT_FALSE(both.PtInRegion(20, 10));
    CRgn none;
    // Combining into a region that was never created fails with ERROR.
    EXPECT_EQ(none.CombineRgn(a, b, RGN_OR), ERROR);
}

// Paper-coloured memory surface the tests draw on and read back.
class Surface {
public:
    // The memory DC is made with no reference DC and filled with kPaper, so any pixel that is not
    // drawn reads back as paper.
    Surface(int width, int height) : m_dc(nullptr, width, height) {
        m_dc.FillSolidRect(0, 0, width, height, kPaper);
    }
    COLORREF At(int x, int y) const { return m_dc.GetPixel(x, y); }
    CMemoryDC& Dc() { return m_dc; }

private:
    CMemoryDC m_dc;
};

TEST(TransparentBitmap, LeavesKeyPixelsUntouched) {
    auto inked = [](int x, int y) { return (x + y) % 3 != 0; };
    CBitmap bitmap = MakeBitmap(5, 4, inked);
    Surface surface(12, 10);
    ASSERT_TRUE(DrawTransparentBitmap(surface.Dc(), bitmap, 3, 2, kKey));
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 12; ++x) {
            // Drawn at (3,2), the 5 x 4 picture covers x 3..7 and y 2..5; only its ink pixels may
            // change the surface.
            bool onBitmap = x >= 3 && x < 8 && y >= 2 && y < 6;
            COLORREF expected = onBitmap && inked(x - 3, y - 2) ? kInk : kPaper;
            ASSERT_EQ(surface.At(x, y), expected) << "pixel " << x << "," << y;
        }
    }
}

// Each case starts from a fresh pair of surfaces with identical background, layout and clip, so
// any difference comes from the two drawing calls.
TEST(TransparentBitmap, KeyPixelsKeepWhateverWasUnderThemInEitherDirection) {
    // Drawn over a pattern, in turn larger and smaller pictures, at their size or enlarged,
    // left to right and mirrored, whole or clipped: each result is the system's own transparent
    // copy of the same picture.
    auto under = [](int x, int y) { return RGB(x * 9 % 256, y * 13 % 256, (x ^ y) * 7 % 256); };
    struct Case {
        const char* name;
        int width, height, x, y;
        DWORD layout;
        int drawnWidth = 0, drawnHeight = 0; // 0: the picture's own size
        RECT clip{};                         // empty: not clipped
    };
    const Case cases[] = {
        {"small", 6, 5, 2, 3, 0},
        {"larger", 23, 17, 4, 1, 0},
        {"small after larger", 7, 4, 9, 8, 0},
        {"mirrored", 11, 9, 3, 2, LAYOUT_RTL},
        {"one pixel more each way", 17, 9, 5, 6, 0, 18, 10},
        {"enlarged after that", 5, 4, 1, 1, 0, 13, 11},
        {"enlarged and mirrored", 9, 7, 6, 2, LAYOUT_RTL, 20, 15},
        {"clipped", 23, 17, 4, 1, 0, 0, 0, {10, 5, 20, 12}},
        {"clipped and mirrored", 11, 9, 3, 2, LAYOUT_RTL, 0, 0, {5, 4, 9, 20}},
        {"clipped and enlarged", 9, 7, 6, 2, 0, 20, 15, {0, 9, 13, 24}},
        {"clipped, enlarged and mirrored", 9, 7, 6, 2, LAYOUT_RTL, 20, 15, {12, 0, 31, 6}},
        {"clipped away", 6, 5, 2, 3, 0, 0, 0, {20, 12, 30, 20}}};
    // Every case is repeated for 32-bit and 24-bit pictures.
    for (WORD bitsPerPixel : {32, 24})
        for (const Case& c : cases) {
            SCOPED_TRACE(bitsPerPixel);
            const int drawnWidth = c.drawnWidth ? c.drawnWidth : c.width;
            const int drawnHeight = c.drawnHeight ? c.drawnHeight : c.height;
            // The width is part of the pattern, so pictures of different sizes have different ink.
            auto inked = [&](int x, int y) { return (x * 5 + y * 3 + c.width) % 4 != 0; };
            CBitmap bitmap = MakeBitmap(c.width, c.height, inked, bitsPerPixel);
            Surface ours(32, 24);
            Surface system(32, 24);
            for (Surface* surface : {&ours, &system}) {
                for (int y = 0; y < 24; ++y)
                    for (int x = 0; x < 32; ++x)
                        ::SetPixel(surface->Dc(), x, y, under(x, y));
                ::SetLayout(surface->Dc(), c.layout);
                if (!::IsRectEmpty(&c.clip))
                    ::IntersectClipRect(surface->Dc(), c.clip.left, c.clip.top, c.clip.right,
                                        c.clip.bottom);
            }
            ::SetTextColor(ours.Dc(), kInk);
            ::SetBkColor(ours.Dc(), kKey);
            ASSERT_TRUE(DrawTransparentBitmap(
                ours.Dc(), bitmap, RECT{c.x, c.y, c.x + drawnWidth, c.y + drawnHeight}, kKey))
                << c.name;
            EXPECT_EQ(::GetTextColor(ours.Dc()), kInk) << c.name;
            EXPECT_EQ(::GetBkColor(ours.Dc()), kKey) << c.name;
            CCompatibleDC source(system.Dc().GetSafeHdc());
            CSelectObject select(source, bitmap);
            ::SetLayout(system.Dc(), c.layout | LAYOUT_BITMAPORIENTATIONPRESERVED);
            ASSERT_TRUE(::TransparentBlt(system.Dc(), c.x, c.y, drawnWidth, drawnHeight, source, 0,
                                         0, c.width, c.height, kKey));
            int wrong = 0;
            for (int y = 0; y < 24; ++y)
                for (int x = 0; x < 32; ++x)
                    wrong += ours.At(x, y) != system.At(x, y);
            EXPECT_EQ(wrong, 0) << c.name;
        }
}

TEST(TransparentBitmap, ReducedPicturesShowWholePixelsOnly) {
    // Shrunk by a pixel, as a picture in a control a little smaller than itself: every pixel
    // drawn is one of the picture's or the background, never a blend at a key edge.
    auto inked = [](int x, int y) { return (x / 3 + y / 2) % 2 != 0; };
    // 12 x 9 drawn into 11 x 8; any colour other than ink or paper would be a blend.
    CBitmap bitmap = MakeBitmap(12, 9, inked);
    Surface surface(16, 12);
    ASSERT_TRUE(DrawTransparentBitmap(surface.Dc(), bitmap, RECT{2, 1, 13, 9}, kKey));
    int inkPixels = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) {
            const COLORREF pixel = surface.At(x, y);
            EXPECT_TRUE(pixel == kInk || pixel == kPaper) << "pixel " << x << "," << y;
            inkPixels += pixel == kInk;
        }
    // Requiring more than 30 ink pixels makes sure the picture was really drawn, not left out.
    EXPECT_GT(inkPixels, 30);
    // Nothing is drawn into an empty or inverted destination.
    EXPECT_FALSE(DrawTransparentBitmap(surface.Dc(), bitmap, RECT{5, 5, 5, 9}, kKey));
    // An inverted rectangle (left past right) is rejected just like an empty one.
    EXPECT_FALSE(DrawTransparentBitmap(surface.Dc(), bitmap, RECT{9, 5, 5, 9}, kKey));
}

TEST(TransparentBitmap, StretchesToTheDestination) {
    auto inked = [](int x, int y) { return x == y; };
    CBitmap bitmap = MakeBitmap(3, 3, inked);
    Surface surface(8, 8);
    ASSERT_TRUE(DrawTransparentBitmap(surface.Dc(), bitmap, RECT{1, 1, 7, 7}, kKey));
    // Each source pixel becomes 2 x 2. For example, (3,4) maps to ((3-1)/2, (4-1)/2) = (1,1),
    // which is on the diagonal and so ink.
    for (int y = 1; y < 7; ++y)
        for (int x = 1; x < 7; ++x)
            EXPECT_EQ(surface.At(x, y), inked((x - 1) / 2, (y - 1) / 2) ? kInk : kPaper)
                << "pixel " << x << "," << y;
    EXPECT_EQ(surface.At(0, 0), kPaper);
    // Without a bitmap nothing is drawn and the call returns false.
    EXPECT_FALSE(DrawTransparentBitmap(surface.Dc(), nullptr, 0, 0, kKey));
}

TEST(TransparentBitmap, PicturesDrawnInTurnEachShowAndAreTheirOwnersAgainAfterwards) {
    // The drawer keeps one DC for every picture it draws: each picture is drawn from itself,
    // and is let go at the end, so that its owner may select or delete it.
    CBitmap first = MakeBitmap(4, 4, [](int x, int) { return x < 2; });
    CBitmap second = MakeBitmap(4, 4, [](int x, int) { return x >= 2; });
    Surface surface(10, 5);
    ASSERT_TRUE(DrawTransparentBitmap(surface.Dc(), first, 0, 0, kKey));
    ASSERT_TRUE(DrawTransparentBitmap(surface.Dc(), second, 5, 0, kKey));
    for (int x = 0; x < 9; ++x)
        EXPECT_EQ(surface.At(x, 1), (x < 2 || x == 7 || x == 8) ? kInk : kPaper) << "pixel " << x;
    CCompatibleDC owner;
    for (HBITMAP picture : {first.Get(), second.Get()}) {
        // A bitmap can be selected into only one DC at a time, so a null result would mean the
        // drawer still holds it.
        HGDIOBJ before = ::SelectObject(owner, picture);
        EXPECT_NE(before, nullptr) << "a drawn picture is still selected elsewhere";
        ::SelectObject(owner, before);
    }
    // DeleteObject succeeds only once neither picture is selected anywhere.
    EXPECT_TRUE(first.DeleteObject());
    EXPECT_TRUE(second.DeleteObject());
}

TEST(GdiObjects, OwnersDeleteAndHandlesDoNot) {
    HBRUSH raw = nullptr;
    {
        CBrush owner;
        raw = owner.CreateSolidBrush(kInk);
        ASSERT_NE(raw, nullptr);
        {
            CBrushHandle view(owner);
            // Copying a view must not duplicate or delete the brush; it is still a live brush
            // after the views go.
            CBrushHandle copy = view;
            EXPECT_EQ(copy.Get(), raw);
        }
        EXPECT_EQ(::GetObjectType(raw), static_cast<DWORD>(OBJ_BRUSH));
        CBrush moved(std::move(owner));
        // A move leaves the source empty, so only moved deletes the brush at scope end.
        EXPECT_TRUE(owner.IsNull());
        EXPECT_EQ(moved.Get(), raw);
        // Attaching another object deletes the one held before.
        CBrush other;
        other.CreateSolidBrush(kPaper);
        HBRUSH replaced = other;
        other.Attach(moved.Detach());
        // GetObjectType returns 0 for a handle that has been deleted.
        EXPECT_EQ(::GetObjectType(replaced), 0u);
    }
    // moved's brush was attached to other, and deleting other at scope end deletes it.
    EXPECT_EQ(::GetObjectType(raw), 0u);
}

TEST(GdiObjects, CreationHelpersDescribeWhatTheyMade) {
    CFont font;
    // 90 is in tenths of a point, and the last argument asks for a bold font.
    ASSERT_TRUE(font.CreatePointFont(90, "Arial", nullptr, true));
    LOGFONTA logFont{};
    ASSERT_TRUE(font.GetLogFont(logFont));
    EXPECT_EQ(logFont.lfWeight, FW_BOLD);
    // A negative lfHeight means the height is the character height, not the cell height.
    EXPECT_LT(logFont.lfHeight, 0);

    CBitmap bitmap = MakeBitmap(6, 4, [](int, int) { return true; });
    EXPECT_EQ(bitmap.GetSize().cx, 6);
    EXPECT_EQ(bitmap.GetSize().cy, 4);
    EXPECT_EQ(CBitmapHandle().GetSize().cx, 0);
    CBitmap missing;
    EXPECT_EQ(missing.LoadBitmap(0xBEEF), nullptr);

    struct {
        LOGPALETTE header;
        PALETTEENTRY more[1];
    } palette{{0x300, 2, {{255, 0, 0, 0}}}, {{0, 255, 0, 0}}};
    CPalette owned;
    ASSERT_TRUE(owned.CreatePalette(&palette.header));
    EXPECT_EQ(owned.GetEntryCount(), 2);
    // A null LOGPALETTE gives no palette.
    EXPECT_EQ(CPalette().CreatePalette(nullptr), nullptr);
}

TEST(DeviceContexts, ScopedSelectionRestoresAndMemoryDcOwnsItsBitmap) {
    CMemoryDC memory(nullptr, 16, 8);
    ASSERT_NE(memory.GetSafeHdc(), nullptr);
    // The memory DC keeps its own bitmap selected for its whole life.
    EXPECT_EQ(::GetCurrentObject(memory, OBJ_BITMAP), memory.GetBitmap());
    EXPECT_EQ(memory.GetSize().cx, 16);
    HGDIOBJ before = ::GetCurrentObject(memory, OBJ_PEN);
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, kInk);
    {
        CSelectObject select(memory, pen);
        EXPECT_EQ(::GetCurrentObject(memory, OBJ_PEN), pen.Get());
    }
    // Leaving the scope of CSelectObject puts back the pen that was selected before.
    EXPECT_EQ(::GetCurrentObject(memory, OBJ_PEN), before);

    Surface target(20, 10);
    memory.FillSolidRect(0, 0, 16, 8, kInk);
    // The 16 x 8 copy placed at (2,1) covers x 2..17 and y 1..8, so (18,9) stays paper.
    memory.CopyTo(target.Dc(), 2, 1);
    EXPECT_EQ(target.At(2, 1), kInk);
    EXPECT_EQ(target.At(17, 8), kInk);
    EXPECT_EQ(target.At(18, 9), kPaper);
}

} // namespace
