// Pictures shared by the controls that show them: one load per picture of a resource module,
// valid while any holder holds it, gone with the last.
#include "Gdi.h"
#include "Handles.h"
#include "Module.h"
#include "SharedBitmap.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {
// Two pictures of the resource module (the page button's two faces).
constexpr UINT kButtonUp = 6331;
constexpr UINT kButtonDown = 6332;

// Each test runs with the resource module loaded and set as the current module state's resource
// handle. The count of loaded bitmaps is taken at the start, so every count check is relative to
// bitmaps held before the test began.
class SharedBitmapTest : public testing::Test {
protected:
    void SetUp() override {
        resources.Attach(::LoadLibraryA("vqtrqorr.dll"));
        ASSERT_TRUE(resources.IsValid());
        state.hResource = resources;
        // The scope starts only after state has the module's handle, and TearDown ends it before
        // state and resources go. That is why it sits in an optional.
        scope.emplace(&state);
        loadedBefore = CSharedBitmap::LoadedCount();
    }
    void TearDown() override { scope.reset(); }

    CModule resources;
    CModuleState state;
    std::optional<CModuleStateScope> scope;
    size_t loadedBefore = 0;
};

// GetObjectType gives OBJ_BITMAP only while the handle names a live bitmap, so a false result
// shows the shared bitmap was deleted.
bool IsBitmap(HBITMAP bitmap) {
    return ::GetObjectType(bitmap) == OBJ_BITMAP;
}
} // namespace

TEST_F(SharedBitmapTest, HoldersOfOnePictureShareOneBitmapThatLastsWhileAnyHoldsIt) {
    auto first = std::make_unique<CSharedBitmap>();
    CSharedBitmap second;
    ASSERT_TRUE(first->Load(kButtonUp));
    ASSERT_TRUE(second.Load(kButtonUp));
    HBITMAP shared = second;
    EXPECT_EQ(first->Get(), shared);
    // Two holders of one picture add one loaded bitmap, not two.
    EXPECT_EQ(CSharedBitmap::LoadedCount(), loadedBefore + 1);

    // Destroying the first holder drops only its hold, so the second keeps the bitmap alive and
    // can still report its size.
    first.reset();
    ASSERT_TRUE(IsBitmap(shared));
    SIZE size = second.GetSize();
    EXPECT_GT(size.cx, 0);
    EXPECT_GT(size.cy, 0);

    // Releasing the last holder deletes the bitmap and brings the count back to the baseline.
    second.Release();
    EXPECT_FALSE(IsBitmap(shared));
    EXPECT_EQ(CSharedBitmap::LoadedCount(), loadedBefore);
}

TEST_F(SharedBitmapTest, AHolderTakingAnotherPictureLetsTheFirstGo) {
    CSharedBitmap holder;
    ASSERT_TRUE(holder.Load(kButtonUp));
    HBITMAP up = holder;
    // Loading another id drops this holder's only hold on the first picture, which deletes it. The
    // net change is one bitmap.
    ASSERT_TRUE(holder.Load(kButtonDown));
    EXPECT_NE(holder.Get(), up);
    EXPECT_FALSE(IsBitmap(up));
    EXPECT_EQ(CSharedBitmap::LoadedCount(), loadedBefore + 1);
}

TEST_F(SharedBitmapTest, AMissingPictureLeavesTheHolderEmpty) {
    CSharedBitmap holder;
    ASSERT_TRUE(holder.Load(kButtonUp));
    // A failed load still lets go of the picture held before, leaving the holder empty rather than
    // keeping the old bitmap.
    EXPECT_FALSE(holder.Load(60001));
    EXPECT_FALSE(holder.IsValid());
    EXPECT_EQ(CSharedBitmap::LoadedCount(), loadedBefore);
}

// A bitmap passed in by the caller is adopted. Copies share it, and assigning an empty holder to
// the last copy deletes it.
TEST_F(SharedBitmapTest, ACallersBitmapIsSharedByTheCopiesAndDeletedWithTheLast) {
    HBITMAP made = ::CreateBitmap(4, 4, 1, 32, nullptr);
    auto original = std::make_unique<CSharedBitmap>(made);
    CSharedBitmap copy = *original;
    EXPECT_EQ(copy.Get(), made);
    original.reset();
    EXPECT_TRUE(IsBitmap(made));
    copy = CSharedBitmap();
    EXPECT_FALSE(IsBitmap(made));
    EXPECT_EQ(CSharedBitmap::LoadedCount(), loadedBefore);
}

TEST_F(SharedBitmapTest, APictureIsReadFromItsModuleOnlyWhenFirstDrawn) {
    size_t readBefore = CSharedBitmap::ReadCount();
    CSharedBitmap first;
    CSharedBitmap second;
    ASSERT_TRUE(first.Load(kButtonUp));
    ASSERT_TRUE(second.Load(kButtonUp));
    EXPECT_TRUE(first.IsValid());
    // Load alone reads nothing from the module; IsValid is true before any read.
    EXPECT_EQ(CSharedBitmap::ReadCount(), readBefore);

    HBITMAP read = first.Get();
    ASSERT_TRUE(IsBitmap(read));
    EXPECT_EQ(second.Get(), read);
    // The first Get reads the picture once, and the second holder's Get returns that same bitmap
    // without a second read.
    EXPECT_EQ(CSharedBitmap::ReadCount(), readBefore + 1);

    first.Release();
    second.Release();
    EXPECT_FALSE(IsBitmap(read));
    // ReadCount falls back after both releases, so it counts pictures currently read, not reads
    // ever made.
    EXPECT_EQ(CSharedBitmap::ReadCount(), readBefore);
}

TEST(SharedBitmapModule, AModuleStaysLoadedWhileAPictureOfItWaitsToBeRead) {
    HMODULE resources = ::LoadLibraryA("vqtrqorr.dll");
    ASSERT_NE(resources, nullptr);
    CModuleState state;
    state.hResource = resources;
    CModuleStateScope scope(&state);
    CSharedBitmap waiting;
    CSharedBitmap unread;
    ASSERT_TRUE(waiting.Load(kButtonUp));
    ASSERT_TRUE(unread.Load(kButtonDown));
    // The module's loader lets it go; the pictures still come from it.
    ::FreeLibrary(resources);
    // FreeLibrary dropped the test's own load, yet the module is still mapped. The pictures not
    // yet read hold their own load on it.
    ASSERT_EQ(::GetModuleHandleA("vqtrqorr.dll"), resources);
    EXPECT_TRUE(IsBitmap(waiting.Get()));
    EXPECT_EQ(::GetModuleHandleA("vqtrqorr.dll"), resources);
    // The last picture that was never read lets the module go with it.
    unread.Release();
    // Releasing the last unread picture lets the module unload. The waiting picture, already read
    // by the Get above, keeps its bitmap without the module.
    EXPECT_EQ(::GetModuleHandleA("vqtrqorr.dll"), nullptr);
    EXPECT_TRUE(IsBitmap(waiting.Get()));
}
