// Pictures drawn in place from a resource module: the pixels a picture of each stored form
// shows, pictures that cannot be drawn in place refused, and the module kept loaded meanwhile.
#include "Gdi.h"
#include "Handles.h"
#include "ResourceDib.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {
// The test module's pictures (tests/framework/resources/test_pictures.rc).
constexpr UINT kTopDown24 = 7001;
constexpr UINT kBottomUp8 = 7002;
constexpr UINT kTruncated = 7003;
constexpr UINT kCompressed = 7004;
constexpr UINT kTooShort = 7005;
constexpr UINT kAbsent = 7099;
// The main window's background in the resource module, and its key colour.
constexpr UINT kSkin = 6014;
constexpr COLORREF kSkinKey = RGB(0, 255, 0);

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kPaper = RGB(10, 20, 30);

class ResourceDibTest : public testing::Test {
protected:
    void SetUp() override {
        pictures.Attach(::LoadLibraryA("test_pictures.dll"));
        ASSERT_TRUE(pictures.IsValid());
    }
    CModule pictures;
};

// A buffer of width x height filled with paper, to draw into and read back.
struct Canvas {
    Canvas(int width, int height) : dc(nullptr, width, height) {
        dc.FillSolidRect(RECT{0, 0, width, height}, kPaper);
    }
    COLORREF At(int x, int y) const { return ::GetPixel(dc, x, y); }
    CMemoryDC dc;
};
} // namespace

TEST_F(ResourceDibTest, EachStoredFormShowsItsPixelsWhereAndAsMuchAsAsked) {
    struct Case {
        const char* name;
        UINT id;
        SIZE size;
        std::vector<std::vector<COLORREF>> rows; // as seen, top row first
    };
    const Case cases[] = {
        {"24 bits, top row first",
         kTopDown24,
         {3, 2},
         {{kRed, kGreen, kBlue}, {kWhite, kGreen, kGrey}}},
        {"8 bits with colours, bottom row first",
         kBottomUp8,
         {2, 2},
         {{kRed, kBlue}, {kBlue, kRed}}},
    };
    for (const Case& c : cases) {
        CResourceDib picture;
        ASSERT_TRUE(picture.Load(pictures, c.id)) << c.name;
        EXPECT_EQ(picture.GetSize().cx, c.size.cx) << c.name;
        EXPECT_EQ(picture.GetSize().cy, c.size.cy) << c.name;

        // The whole picture, drawn at (1, 1).
        Canvas whole(5, 4);
        picture.Draw(whole.dc, 1, 1, RECT{0, 0, c.size.cx, c.size.cy});
        for (int y = 0; y < c.size.cy; ++y)
            for (int x = 0; x < c.size.cx; ++x)
                EXPECT_EQ(whole.At(x + 1, y + 1), c.rows[y][x])
                    << c.name << " at " << x << "," << y;
        EXPECT_EQ(whole.At(0, 0), kPaper) << c.name;
        EXPECT_EQ(whole.At(c.size.cx + 1, c.size.cy), kPaper) << c.name;

        // Its bottom-right pixel alone; a part reaching past the picture draws only what is
        // inside it.
        Canvas part(4, 4);
        picture.Draw(part.dc, 2, 2,
                     RECT{c.size.cx - 1, c.size.cy - 1, c.size.cx + 5, c.size.cy + 5});
        EXPECT_EQ(part.At(2, 2), c.rows[c.size.cy - 1][c.size.cx - 1]) << c.name;
        EXPECT_EQ(part.At(3, 2), kPaper) << c.name;
        EXPECT_EQ(part.At(2, 3), kPaper) << c.name;
        EXPECT_EQ(part.At(1, 1), kPaper) << c.name;
    }
}

TEST_F(ResourceDibTest, APictureLoadedAsABitmapKeepsItsFormAndShowsWhatItShowsInPlace) {
    // Copied straight from the module's pixels where it can be, by the system's loader where it
    // cannot (compressed): either way the picture's own pixels, in a DIB of its stored depth.
    struct Case {
        UINT id;
        WORD bitsPerPixel;
    };
    for (const Case& c : {Case{kTopDown24, 24}, Case{kBottomUp8, 8}, Case{kCompressed, 8}}) {
        CBitmap bitmap;
        bitmap.Attach(vqtr::gdi::LoadResourceBitmap(pictures, c.id));
        ASSERT_TRUE(bitmap.IsValid()) << c.id;
        DIBSECTION section{};
        ASSERT_EQ(::GetObjectA(bitmap, sizeof section, &section), int{sizeof section}) << c.id;
        EXPECT_EQ(section.dsBm.bmBitsPixel, c.bitsPerPixel) << c.id;
        const SIZE size = bitmap.GetSize();
        Canvas copied(size.cx, size.cy);
        {
            CCompatibleDC source;
            CSelectObject select(source, bitmap);
            ::BitBlt(copied.dc, 0, 0, size.cx, size.cy, source, 0, 0, SRCCOPY);
        }
        if (c.id == kCompressed) {
            // Its first run fills the bottom row with the first colour.
            EXPECT_EQ(copied.At(0, 1), kRed);
            EXPECT_EQ(copied.At(1, 1), kRed);
            continue;
        }
        CResourceDib picture;
        ASSERT_TRUE(picture.Load(pictures, c.id));
        ASSERT_EQ(size.cx, picture.GetSize().cx) << c.id;
        ASSERT_EQ(size.cy, picture.GetSize().cy) << c.id;
        Canvas inPlace(size.cx, size.cy);
        picture.Draw(inPlace.dc, 0, 0, RECT{0, 0, size.cx, size.cy});
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x)
                EXPECT_EQ(copied.At(x, y), inPlace.At(x, y)) << c.id << " at " << x << "," << y;
    }
    EXPECT_EQ(vqtr::gdi::LoadResourceBitmap(pictures, kAbsent), nullptr);
}

TEST_F(ResourceDibTest, APictureThatCannotBeDrawnInPlaceIsRefusedAndDrawsNothing) {
    for (UINT id : {kTruncated, kCompressed, kTooShort, kAbsent}) {
        CResourceDib picture;
        EXPECT_FALSE(picture.Load(pictures, id)) << id;
        EXPECT_FALSE(picture.IsValid()) << id;
        EXPECT_EQ(picture.GetSize().cx, 0) << id;
        Canvas canvas(2, 2);
        picture.Draw(canvas.dc, 0, 0, RECT{0, 0, 2, 2});
        EXPECT_EQ(canvas.At(0, 0), kPaper) << id;
        EXPECT_EQ(CreateRegionFromDib(picture, kGreen), nullptr) << id;
    }
}

TEST_F(ResourceDibTest, TheRegionHoldsThePixelsThatAreNotKey) {
    CResourceDib picture;
    ASSERT_TRUE(picture.Load(pictures, kTopDown24));
    CRgn region;
    region.Attach(CreateRegionFromDib(picture, kGreen));
    ASSERT_TRUE(region.IsValid());
    CRgn expected;
    expected.CreateRectRgn(0, 0, 1, 2);
    CRgn right;
    right.CreateRectRgn(2, 0, 3, 2);
    expected.CombineRgn(expected, right, RGN_OR);
    EXPECT_TRUE(::EqualRgn(region, expected));
}

TEST_F(ResourceDibTest, EachRegionIsOfItsOwnPictureAndKeyWhateverWasAskedBefore) {
    // Regions made again are kept: asked in turn for two pictures and two keys, and for the
    // first again, each answer holds the pixels that picture shows in other colours than the
    // key, and belongs to the caller alone.
    struct Case {
        UINT id;
        COLORREF key;
    };
    const Case cases[] = {{kTopDown24, kGreen},
                          {kTopDown24, kGreen},
                          {kTopDown24, kRed},
                          {kBottomUp8, kGreen},
                          {kTopDown24, kGreen}};
    CRgn previous;
    for (const Case& c : cases) {
        CResourceDib picture;
        ASSERT_TRUE(picture.Load(pictures, c.id));
        CRgn region;
        region.Attach(CreateRegionFromDib(picture, c.key));
        ASSERT_TRUE(region.IsValid()) << c.id;
        // The pixels the picture shows that are not key.
        const SIZE size = picture.GetSize();
        Canvas shown(size.cx, size.cy);
        picture.Draw(shown.dc, 0, 0, RECT{0, 0, size.cx, size.cy});
        CRgn expected;
        expected.CreateRectRgn(0, 0, 0, 0);
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x)
                if (shown.At(x, y) != c.key) {
                    CRgn pixel;
                    pixel.CreateRectRgn(x, y, x + 1, y + 1);
                    expected.CombineRgn(expected, pixel, RGN_OR);
                }
        EXPECT_TRUE(::EqualRgn(region, expected)) << c.id << " key " << c.key;
        EXPECT_NE(region.Get(), previous.Get());
        previous = std::move(region);
    }
}

TEST(ResourceDibSkin, TheSkinDrawnInPlaceMatchesItsBitmapPixelForPixelAndRegionForRegion) {
    CModule resources(::LoadLibraryA("vqtrqorr.dll"));
    ASSERT_TRUE(resources.IsValid());
    CBitmap bitmap;
    bitmap.Attach(vqtr::gdi::LoadResourceBitmap(resources, kSkin));
    CResourceDib picture;
    ASSERT_TRUE(picture.Load(resources, kSkin));
    const SIZE size = picture.GetSize();
    ASSERT_EQ(size.cx, bitmap.GetSize().cx);
    ASSERT_EQ(size.cy, bitmap.GetSize().cy);

    // A part of each, as the window paints a button's background.
    const RECT part{10, 150, 190, 200};
    const int width = part.right - part.left;
    const int height = part.bottom - part.top;
    Canvas inPlace(width, height);
    picture.Draw(inPlace.dc, 0, 0, part);
    Canvas copied(width, height);
    CCompatibleDC source;
    CSelectObject select(source, bitmap);
    ::BitBlt(copied.dc, 0, 0, width, height, source, part.left, part.top, SRCCOPY);
    int different = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            different += inPlace.At(x, y) != copied.At(x, y);
    EXPECT_EQ(different, 0);

    CRgn fromPlace;
    fromPlace.Attach(CreateRegionFromDib(picture, kSkinKey));
    CRgn fromBitmap;
    fromBitmap.Attach(CreateRegionFromBitmap(bitmap, kSkinKey));
    ASSERT_TRUE(fromPlace.IsValid());
    EXPECT_TRUE(::EqualRgn(fromPlace, fromBitmap));
}

TEST(ResourceDibModule, TheModuleStaysLoadedWhileAPictureOfItIsHeld) {
    HMODULE pictures = ::LoadLibraryA("test_pictures.dll");
    ASSERT_NE(pictures, nullptr);
    auto picture = std::make_unique<CResourceDib>();
    ASSERT_TRUE(picture->Load(pictures, kTopDown24));
    ::FreeLibrary(pictures);
    ASSERT_EQ(::GetModuleHandleA("test_pictures.dll"), pictures);
    Canvas canvas(1, 1);
    picture->Draw(canvas.dc, 0, 0, RECT{0, 0, 1, 1});
    EXPECT_EQ(canvas.At(0, 0), kRed);
    picture.reset();
    EXPECT_EQ(::GetModuleHandleA("test_pictures.dll"), nullptr);
}
