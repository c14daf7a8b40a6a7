/*
 * Checks the owner-drawn buttons, pictures, text, links, ink tank gauges, palette, font and
 * off-screen buffer helpers by driving them with window messages and reading back pixels. Most
 * tests use the ControlsTest fixture, which opens a test dialog before each test and maps a
 * control's screen rectangle into the dialog's client coordinates. That lines the control up with
 * a CCanvas the size of the client area, into which controls draw, so single pixels can be
 * compared with the colours used to build their pictures. Commands reaching the dialog are kept in
 * its commands list and are read only after DispatchWaitingMessages has run. Link tests install a
 * CUiRecorder so shell and help requests are recorded as calls instead of being carried out, and
 * options and environment come from scoped helpers that last for one test. The CMemDC tests draw
 * into an in-memory target and check exactly which pixels each buffer copies back.
 */
#include "ControlTestSupport.h"
#include "GuiButton.h"
#include "GuiFont.h"
#include "InkDisplay.h"
#include "InkTank.h"
#include "Links.h"
#include "MemDC.h"
#include "Palette256.h"
#include "QorButton.h"
#include "TransStatic.h"

#include <Handles.h>
#include <Module.h>
#include <SharedBitmap.h>

#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

using namespace controls_test;

namespace {
// Distinct colours used to build test pictures and fills, so a pixel read back tells which one was
// drawn there.
constexpr COLORREF kRed = RGB(0xD0, 0x10, 0x10);
constexpr COLORREF kBlue = RGB(0x10, 0x10, 0xD0);
constexpr COLORREF kYellow = RGB(0xE0, 0xE0, 0x10);

// The colour most of the pixels around a point have: an ink under its pattern's lines.
COLORREF MostAround(const CCanvas& canvas, int x, int y) {
    // Counts each colour in the 7 x 7 square centred on the point, 49 samples from offsets -3 to 3
    // each way; callers keep the point at least 3 pixels inside the canvas.
    std::map<COLORREF, int> seen;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            ++seen[canvas.Pixel(x + dx, y + dy)];
    // Picks the colour with the highest count; on a tie max_element keeps the first, which is the
    // lowest COLORREF in the map's order.
    return std::max_element(seen.begin(), seen.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// Where, within the repeat of a pattern (8 pixels each way), an area shows something other than
// its main colour.
std::set<std::pair<int, int>> PatternOf(const CCanvas& canvas, const RECT& area) {
    // The main colour is taken around the area's centre, so the area must be mostly one ink there.
    const COLORREF main =
        MostAround(canvas, (area.left + area.right) / 2, (area.top + area.bottom) / 2);
    std::set<std::pair<int, int>> marks;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (canvas.Pixel(x, y) != main)
                marks.emplace(x % 8, y % 8);
    return marks;
}

// Fixture whose dialog is opened before each test; an ASSERT failing in SetUp ends that test
// before its body runs.
class ControlsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dialog.Open()); }
    RECT ClientRect() const { return dialog.GetClientRect(); }
    // Window rectangles come in screen coordinates; converting them to the dialog's client
    // coordinates lets them index a CCanvas made the size of the client area.
    RECT ControlRect(UINT id) const {
        CWindow control = dialog.GetDlgItem(static_cast<int>(id));
        RECT rect = control.GetWindowRect();
        dialog.ScreenToClient(&rect);
        return rect;
    }

    // Records, in order, the (control id, notification code) pairs of commands that reach the
    // dialog; tests compare it whole or clear it between steps.
    CControlsDialog dialog;
};
} // namespace

TEST_F(ControlsTest, BitmapButtonClicksOnSpaceAndStaysOwnerDrawn) {
    CGUIButton button;
    // The blue picture is drawn in the normal state and the red one while pushed, as the drawing
    // test below shows.
    ASSERT_TRUE(
        button.Init(kButtonId, &dialog, MakeBitmap(40, 20, kBlue), MakeBitmap(40, 20, kRed)));
    EXPECT_EQ(button.GetStyle() & BS_TYPEMASK, BS_OWNERDRAW);
    // The text stays readable through GetText after Init makes the button owner-drawn.
    EXPECT_EQ(button.GetText(), "OK");

    button.SetFocus();
    EXPECT_TRUE(button.GetState().focused);
    // A space key-down on the focused button marks it pressed; since exactly one click is recorded
    // in all, the key-down itself sends none.
    button.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_TRUE(button.GetState().pressed);
    // The lParam 0xC0000001 is a real key release: repeat count 1 with the previous-state and
    // transition bits set. The click comes on this release.
    button.SendMessage(WM_KEYUP, VK_SPACE, 0xC0000001);
    // Lets messages posted during the release reach the dialog before its command record is read.
    DispatchWaitingMessages();
    EXPECT_FALSE(button.GetState().pressed);
    EXPECT_EQ(dialog.commands, (std::vector<std::pair<UINT, UINT>>{{kButtonId, BN_CLICKED}}));
    ::SetFocus(nullptr);
    EXPECT_FALSE(button.GetState().focused);

    // A dialog moving its default button does not turn the drawn button into a push button.
    button.SendMessage(BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    EXPECT_EQ(button.GetStyle() & BS_TYPEMASK, BS_OWNERDRAW);

    // Disabling the window is reflected in the state the button reports for drawing.
    button.EnableWindow(FALSE);
    EXPECT_TRUE(button.GetState().disabled);
}

TEST_F(ControlsTest, BitmapButtonDrawsItsStatePicturesOverThePage) {
    CGUIButton button;
    // Pictures with a key-coloured left quarter: the page must show there.
    ASSERT_TRUE(button.Init(kButtonId, &dialog, MakeBitmap(40, 20, kBlue, 10),
                            MakeBitmap(40, 20, kRed, 10)));
    // An empty text keeps any label from covering the sampled pixels.
    button.SetText("");
    button.SetOverlap(TRUE);
    RECT rect = ControlRect(kButtonId);
    int width = rect.right - rect.left;
    int height = rect.bottom - rect.top;
    // One eighth across falls in the key-coloured left quarter and three quarters across in the
    // coloured part, both at mid height.
    POINT keyPart{rect.left + width / 8, rect.top + height / 2};
    POINT picturePart{rect.left + width * 3 / 4, rect.top + height / 2};

    CCanvas normal(ClientRect().right, ClientRect().bottom);
    button.Draw(normal.Get());
    EXPECT_EQ(normal.Pixel(keyPart.x, keyPart.y), kBackground);
    EXPECT_EQ(normal.Pixel(picturePart.x, picturePart.y), kBlue);

    // BM_SETSTATE with TRUE gives the pushed look, so the second picture is drawn; its key part
    // still lets the page through.
    button.SendMessage(BM_SETSTATE, TRUE);
    CCanvas pressed(ClientRect().right, ClientRect().bottom);
    button.Draw(pressed.Get());
    EXPECT_EQ(pressed.Pixel(picturePart.x, picturePart.y), kRed);
    EXPECT_EQ(pressed.Pixel(keyPart.x, keyPart.y), kBackground);
}

TEST_F(ControlsTest, BitmapButtonWithMissingPicturesStillWorks) {
    CGUIButton button;
    // Resource ids 60001 and 60002 have no pictures in the test program, so Init reports FALSE,
    // yet the control is still made owner-drawn, draws without a picture and clicks.
    EXPECT_FALSE(button.Init(kButtonId, &dialog, 60001u, 60002u));
    EXPECT_EQ(button.GetStyle() & BS_TYPEMASK, BS_OWNERDRAW);
    CCanvas canvas(ClientRect().right, ClientRect().bottom);
    button.Draw(canvas.Get());
    // BM_CLICK yields exactly one command once dispatched.
    button.SendMessage(BM_CLICK);
    DispatchWaitingMessages();
    EXPECT_EQ(dialog.commands.size(), 1u);

    CGUIButton unbound;
    // An id with no control in the dialog, and a null parent, both make Init fail; Draw is still
    // called on the unbound button and must return.
    EXPECT_FALSE(
        unbound.Init(kMissingId, &dialog, MakeBitmap(4, 4, kBlue), MakeBitmap(4, 4, kRed)));
    EXPECT_FALSE(unbound.Init(kButtonId, nullptr, 1u, 2u));
    unbound.Draw(canvas.Get());
}

TEST_F(ControlsTest, NavigationButtonLowersAndShowsItsLabelBesideIt) {
    CQORButton nav;
    // Blue is shown raised and red lowered, as the centre pixel checks below show; the yellow
    // third picture is not sampled here.
    ASSERT_TRUE(nav.Init(kNavId, &dialog, MakeBitmap(40, 20, kBlue), MakeBitmap(40, 20, kRed),
                         MakeBitmap(40, 20, kYellow)));
    nav.SetText("");
    nav.SetOverlap(TRUE);
    RECT rect = ControlRect(kNavId);
    POINT inside{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};

    EXPECT_FALSE(nav.IsLowered());
    // Lower and Raise switch which picture Draw uses, read back from the control's centre pixel.
    nav.Lower();
    EXPECT_TRUE(nav.IsLowered());
    CCanvas lowered(ClientRect().right, ClientRect().bottom);
    nav.Draw(lowered.Get());
    EXPECT_EQ(lowered.Pixel(inside.x, inside.y), kRed);
    nav.Raise();
    EXPECT_FALSE(nav.IsLowered());
    CCanvas raised(ClientRect().right, ClientRect().bottom);
    nav.Draw(raised.Get());
    EXPECT_EQ(raised.Pixel(inside.x, inside.y), kBlue);

    // The label: absent until set, then shown at the button's corner plus the offset.
    nav.ShowToolTip(TRUE);
    // Showing before any text is set leaves the label hidden.
    EXPECT_FALSE(nav.IsToolTipShown());
    nav.SetToolTip("Home page", 120, 5);
    EXPECT_EQ(nav.GetToolTipWindow(), nullptr); // made when first shown
    EXPECT_FALSE(nav.IsToolTipShown());

    // The label window is made on the first show after a text exists; dispatching lets it appear.
    nav.ShowToolTip(TRUE);
    DispatchWaitingMessages();
    EXPECT_TRUE(nav.IsToolTipShown());
    ASSERT_NE(nav.GetToolTipWindow(), nullptr);
    EXPECT_TRUE(::IsWindowVisible(nav.GetToolTipWindow()));
    // The label is a child of the dialog, above the button, its corner at the position.
    HWND tip = nav.GetToolTipWindow();
    EXPECT_EQ(::GetParent(tip), dialog.m_hWnd);
    // GW_HWNDFIRST from the label returns the topmost sibling, so this checks the label sits first
    // in z-order, above the button.
    EXPECT_EQ(::GetWindow(tip, GW_HWNDFIRST), tip);
    // Reads the label's screen top-left each time it is called, so it reflects the latest move.
    auto tipOrigin = [&] {
        RECT rect{};
        ::GetWindowRect(tip, &rect);
        return POINT{rect.left, rect.top};
    };
    RECT button = nav.GetWindowRect();
    // The offsets 120 and 5 given to SetToolTip are added to the button's screen corner: a button
    // at (200, 150) puts the label at (320, 155).
    EXPECT_EQ(tipOrigin().x, button.left + 120);
    EXPECT_EQ(tipOrigin().y, button.top + 5);
    char text[64] = "";
    ::GetWindowTextA(tip, text, sizeof(text));
    EXPECT_STREQ(text, "Home page");
    // It is sized to its text and shows it over the tool tip colour, inside a frame.
    RECT client{};
    ::GetClientRect(tip, &client);
    // More than 30 by 8 pixels means the client area was sized from the text rather than left
    // empty.
    EXPECT_GT(client.right, 30);
    EXPECT_GT(client.bottom, 8);
    // The outermost pixel shows the window frame colour and a pixel two in shows the info
    // background system colour.
    EXPECT_EQ(ScreenPixel(tip, 0, 0), ::GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(ScreenPixel(tip, 2, 2), ::GetSysColor(COLOR_INFOBK));
    // A click on the label reaches the button under it.
    EXPECT_EQ(
        ::SendMessageA(tip, WM_NCHITTEST, 0, MAKELPARAM(tipOrigin().x + 1, tipOrigin().y + 1)),
        HTTRANSPARENT);

    // The window moves: the label follows with the new offset.
    dialog.SetWindowPos(nullptr, 90, 70, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // After the dialog moves to (90, 70) on screen, the new offsets 95 and 10 are measured from
    // the button's new screen corner.
    nav.RepositionToolTip(95, 10);
    DispatchWaitingMessages();
    button = nav.GetWindowRect();
    EXPECT_EQ(tipOrigin().x, button.left + 95);
    EXPECT_EQ(tipOrigin().y, button.top + 10);
    // A longer text widens the shown label.
    RECT before{};
    ::GetWindowRect(tip, &before);
    // Setting text on a shown label updates its text and width at once, without a dispatch.
    nav.SetToolTip("Home page and more", 95, 10);
    RECT after{};
    ::GetWindowRect(tip, &after);
    ::GetWindowTextA(tip, text, sizeof(text));
    EXPECT_STREQ(text, "Home page and more");
    EXPECT_GT(after.right - after.left, before.right - before.left);

    // Hiding keeps the label window, so its handle is still valid for the visibility check.
    nav.ShowToolTip(FALSE);
    DispatchWaitingMessages();
    EXPECT_FALSE(nav.IsToolTipShown());
    EXPECT_FALSE(::IsWindowVisible(nav.GetToolTipWindow()));
}

TEST_F(ControlsTest, OwnButtonClicksAndDraws) {
    COwnButton own;
    ASSERT_TRUE(own.Init(kOwnButtonId, &dialog));
    // The corner pixel shows the second colour and a pixel two in shows the first, so the first
    // fills the face and the second the edge; the third is not sampled.
    own.SetColors(kYellow, kRed, kBlue);
    CCanvas canvas(ClientRect().right, ClientRect().bottom);
    own.Draw(canvas.Get());
    RECT rect = ControlRect(kOwnButtonId);
    EXPECT_EQ(canvas.Pixel(rect.left, rect.top), kRed);
    EXPECT_EQ(canvas.Pixel(rect.left + 2, rect.top + 2), kYellow);
    own.SendMessage(BM_CLICK);
    DispatchWaitingMessages();
    EXPECT_EQ(dialog.commands, (std::vector<std::pair<UINT, UINT>>{{kOwnButtonId, BN_CLICKED}}));
}

TEST_F(ControlsTest, TransparentPictureKeepsThePageUnderKeyPixels) {
    CTransStaticBmp picture;
    // 20 x 20: the left 8 columns are the key colour.
    ASSERT_TRUE(picture.Init(kPictureId, &dialog, MakeBitmap(20, 20, kRed, 8)));
    RECT rect = ControlRect(kPictureId);
    int width = rect.right - rect.left;
    int height = rect.bottom - rect.top;
    // The control must be more than 40 pixels each way so a sample 30 pixels in stays inside it
    // while lying past a 20-pixel picture drawn at the top-left.
    ASSERT_GT(width, 40);
    ASSERT_GT(height, 40);

    // For each style: a point over the key columns, one over the red columns, and one where no
    // picture is drawn.
    struct Case {
        int style;
        POINT key, shown, outside;
    };
    // Top-left puts key at +3 (columns 0 to 7) and red at +15 (columns 8 to 19); centred adds
    // (width - 20) / 2, above 10 because width exceeds 40, so the corner point +3 is outside;
    // stretched scales 20 columns over the full width, so one fifth across (20%) is within the
    // key's 8 / 20 = 40% and three quarters across is red, while one row below the control is
    // outside.
    const Case cases[] = {
        {BITMAP_TOPLEFT,
         {rect.left + 3, rect.top + 3},
         {rect.left + 15, rect.top + 15},
         {rect.left + 30, rect.top + 30}},
        {BITMAP_CENTERED,
         {rect.left + (width - 20) / 2 + 3, rect.top + height / 2},
         {rect.left + (width - 20) / 2 + 15, rect.top + height / 2},
         {rect.left + 3, rect.top + 3}},
        {BITMAP_STRETCHED,
         {rect.left + width / 5, rect.top + height / 2},
         {rect.left + width * 3 / 4, rect.top + height - 2},
         {rect.left, rect.bottom + 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        // Each pass sets a fresh picture whose left 8 columns are the key colour, with kKey as the
        // transparent colour and the case's style.
        picture.SetBitmap(MakeBitmap(20, 20, kRed, 8), kKey, c.style);
        EXPECT_EQ(picture.GetBitmapStyle(), c.style);
        CCanvas canvas(ClientRect().right, ClientRect().bottom);
        picture.Draw(canvas.Get());
        EXPECT_EQ(canvas.Pixel(c.key.x, c.key.y), kBackground);
        EXPECT_EQ(canvas.Pixel(c.shown.x, c.shown.y), kRed);
        EXPECT_EQ(canvas.Pixel(c.outside.x, c.outside.y), kBackground);
    }

    // An unknown style draws at the top-left; a missing resource draws nothing.
    picture.SetBitmap(MakeBitmap(20, 20, kRed, 8), kKey, 7);
    EXPECT_EQ(picture.GetBitmapStyle(), BITMAP_TOPLEFT);
    // The failed load also drops the earlier picture: GetBitmap returns null afterwards.
    EXPECT_FALSE(picture.SetBitmap(60003u));
    EXPECT_EQ(picture.GetBitmap(), nullptr);
    CCanvas empty(ClientRect().right, ClientRect().bottom);
    picture.Draw(empty.Get());
    EXPECT_EQ(empty.Pixel(rect.left + 15, rect.top + 15), kBackground);
}

TEST_F(ControlsTest, APictureTwoControlsShareOutlivesTheFirstControl) {
    // The pictures come from a separately loaded module; CModuleStateScope makes it the resource
    // module for the rest of the test so both controls load from it.
    CModule resources(::LoadLibraryA("vqtrqorr.dll"));
    ASSERT_TRUE(resources.IsValid());
    CModuleState state;
    state.hResource = resources;
    CModuleStateScope scope(&state);
    constexpr UINT kPagePicture = 6338; // the printer of the Home page
    // Counting loaded pictures before and after shows whether the second control loads the picture
    // again or reuses the first one's.
    size_t loadedBefore = CSharedBitmap::LoadedCount();

    auto first = std::make_unique<CTransStaticBmp>();
    CTransStaticBmp second;
    ASSERT_TRUE(first->Init(kTankId, &dialog, kPagePicture));
    ASSERT_TRUE(second.Init(kPictureId, &dialog, kPagePicture));
    // Both controls hold the same handle and only one load was added: the picture is shared.
    EXPECT_EQ(first->GetBitmap(), second.GetBitmap());
    EXPECT_EQ(CSharedBitmap::LoadedCount(), loadedBefore + 1);
    CCanvas before(ClientRect().right, ClientRect().bottom);
    second.Draw(before.Get());

    // Destroying the first control's window and then the object releases its share.
    first->DestroyWindow();
    first.reset();
    // The handle the second control still holds must remain a live GDI bitmap.
    ASSERT_EQ(::GetObjectType(second.GetBitmap()), static_cast<DWORD>(OBJ_BITMAP));
    CCanvas after(ClientRect().right, ClientRect().bottom);
    second.Draw(after.Get());
    RECT rect = ControlRect(kPictureId);
    // Every pixel of the second control must match its drawing from before the release, and some
    // must differ from the page, so the check cannot pass on an empty drawing.
    int differing = 0;
    int pictured = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            differing += before.Pixel(x, y) != after.Pixel(x, y);
            pictured += after.Pixel(x, y) != kBackground;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(pictured, 0);

    // The cast picks the handle overload of SetBitmap rather than the resource id one; releasing
    // the last holder brings the loaded count back to where it started.
    second.SetBitmap(static_cast<HBITMAP>(nullptr));
    EXPECT_EQ(CSharedBitmap::LoadedCount(), loadedBefore);
}

TEST_F(ControlsTest, TransparentPicturePaintsItselfOverTheParentsBackground) {
    CTransStaticBmp picture;
    ASSERT_TRUE(picture.Init(kPictureId, &dialog, MakeBitmap(20, 20, kRed, 8), kKey, 0));
    // RedrawWindow paints through the real window path, so the pixels are read from the screen
    // rather than from a canvas.
    picture.RedrawWindow();
    RECT rect = ControlRect(kPictureId);
    EXPECT_EQ(ScreenPixel(dialog, rect.left + 3, rect.top + 3), kBackground);
    EXPECT_EQ(ScreenPixel(dialog, rect.left + 15, rect.top + 15), kRed);
    EXPECT_EQ(ScreenPixel(dialog, rect.left + 30, rect.top + 30), kBackground);
}

TEST_F(ControlsTest, TextStaticKeepsTextFontColourAndAlignment) {
    transbkstatic text;
    ASSERT_TRUE(text.Init(kTextId, &dialog));
    // The text set in the dialog is readable once Init has run.
    EXPECT_EQ(text.GetText(), "Title");
    text.SetText("Printer ready");
    EXPECT_EQ(dialog.GetDlgItemText(kTextId), "Printer ready");
    // GetText follows changes made through the dialog as well as through SetText.
    dialog.SetDlgItemText(kTextId, "Set by the page");
    EXPECT_EQ(text.GetText(), "Set by the page");
    // A string id with no resource fails and leaves the text as it was.
    EXPECT_FALSE(text.SetTextId(60004));
    EXPECT_EQ(text.GetText(), "Set by the page");

    // Alignments 0, 1 and 2 are kept; 3 and -1 fall back to 0.
    for (auto [given, kept] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}}) {
        text.SetAlignment(given);
        EXPECT_EQ(text.GetAlignment(), kept) << given;
    }

    LOGFONTA plain{};
    CFontHandle(text.GetDrawFont()).GetLogFont(plain);
    // SetBold changes only the weight; the height stays.
    text.SetBold(TRUE);
    LOGFONTA bold{};
    CFontHandle(text.GetDrawFont()).GetLogFont(bold);
    EXPECT_GE(bold.lfWeight, FW_BOLD);
    EXPECT_EQ(bold.lfHeight, plain.lfHeight);
    // SetPointSize keeps the bold weight set earlier.
    text.SetPointSize(240);
    LOGFONTA large{};
    CFontHandle(text.GetDrawFont()).GetLogFont(large);
    EXPECT_LT(large.lfHeight, plain.lfHeight); // negative heights: larger is lower
    EXPECT_GE(large.lfWeight, FW_BOLD);

    // The text is drawn in its colour over the page.
    text.SetText("WWWWWWWWWW");
    text.SetTextColor(kRed);
    CCanvas canvas(ClientRect().right, ClientRect().bottom);
    text.Draw(canvas.Get());
    RECT rect = ControlRect(kTextId);
    int red = 0;
    for (int x = rect.left; x < rect.right; ++x) {
        for (int y = rect.top; y < rect.bottom; ++y)
            red += canvas.Pixel(x, y) == kRed;
    }
    // More than 20 red pixels show the text is drawn in its colour; the bottom-right pixel keeping
    // the page colour shows no background box is filled.
    EXPECT_GT(red, 20);
    EXPECT_EQ(canvas.Pixel(rect.right - 1, rect.bottom - 1), kBackground);
}

TEST_F(ControlsTest, ReadOnlyTextHasThePagesColours) {
    TransStaticEdit edit;
    ASSERT_TRUE(edit.Init(kEditId, &dialog));
    // Init makes the edit read-only and borderless.
    EXPECT_TRUE(edit.GetStyle() & ES_READONLY);
    EXPECT_FALSE(edit.GetStyle() & WS_BORDER);
    edit.SetBkColor(kYellow);
    edit.SetText("Some help text");
    EXPECT_EQ(dialog.GetDlgItemText(kEditId), "Some help text");
    HDC dc = ::GetDC(edit);
    // Read-only edits ask their parent for colours with WM_CTLCOLORSTATIC; the dialog's answer
    // must set the DC background to the edit's colour and return a brush of it.
    auto brush =
        reinterpret_cast<HBRUSH>(dialog.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                                    reinterpret_cast<LPARAM>(edit.GetSafeHwnd())));
    EXPECT_EQ(::GetBkColor(dc), kYellow);
    ::ReleaseDC(edit, dc);
    LOGBRUSH info{};
    // GetObjectA on the returned brush fills its LOGBRUSH, whose colour is compared.
    ASSERT_TRUE(::GetObjectA(brush, sizeof(info), &info));
    EXPECT_EQ(info.lbColor, kYellow);
}

TEST_F(ControlsTest, LinkPostsItsCommandUnlessDisabled) {
    CGUIWizardLink link;
    ASSERT_TRUE(link.Init(kLinkId, &dialog));
    RECT client = link.GetClientRect();
    LPARAM inside = MAKELPARAM(2, 2);
    // The hit test answers HTCLIENT, so mouse messages come to the link.
    EXPECT_EQ(link.SendMessage(WM_NCHITTEST, 0, 0), HTCLIENT);

    // A press and release both inside gives one click.
    link.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, inside);
    link.SendMessage(WM_LBUTTONUP, 0, inside);
    DispatchWaitingMessages();
    EXPECT_EQ(dialog.commands, (std::vector<std::pair<UINT, UINT>>{{kLinkId, BN_CLICKED}}));

    // Released outside: no click.
    dialog.commands.clear();
    link.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, inside);
    // Releasing 5 pixels past the client's right edge cancels the click, and F1 is not a click
    // key.
    link.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(client.right + 5, 2));
    link.SendMessage(WM_KEYDOWN, VK_F1, 0);
    DispatchWaitingMessages();
    EXPECT_TRUE(dialog.commands.empty());

    // Space clicks from the keyboard.
    link.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
    DispatchWaitingMessages();
    EXPECT_EQ(dialog.commands.size(), 1u);

    dialog.commands.clear();
    // With the disabled style, mouse, keyboard and Click all give nothing, and Click returns
    // FALSE; clearing the style makes Click work again.
    link.SetDisabledStyle(TRUE);
    link.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, inside);
    link.SendMessage(WM_LBUTTONUP, 0, inside);
    link.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_FALSE(link.Click());
    DispatchWaitingMessages();
    EXPECT_TRUE(dialog.commands.empty());
    link.SetDisabledStyle(FALSE);
    EXPECT_TRUE(link.Click());
    DispatchWaitingMessages();
    EXPECT_EQ(dialog.commands.size(), 1u);
}

TEST_F(ControlsTest, LinkShowsItsPictureForEachState) {
    CGUILink link;
    ASSERT_TRUE(link.Init(kLinkId, &dialog));
    link.SetText("");
    ASSERT_TRUE(
        link.SetBitmaps(MakeBitmap(10, 10, kBlue), MakeBitmap(10, 10, kYellow), nullptr, kKey));
    RECT rect = ControlRect(kLinkId);
    auto shown = [&] {
        CCanvas canvas(ClientRect().right, ClientRect().bottom);
        link.Draw(canvas.Get());
        return canvas.Pixel(rect.left + 5, rect.top + 5);
    };
    EXPECT_EQ(shown(), kBlue);
    // A mouse move inside turns hovering on; ResetHover turns it off.
    link.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    EXPECT_TRUE(link.IsHovering());
    EXPECT_EQ(shown(), kYellow);
    link.ResetHover();
    EXPECT_FALSE(link.IsHovering());
    EXPECT_EQ(shown(), kBlue);
    // Pressed without its own picture shows the hover one.
    link.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    EXPECT_EQ(shown(), kYellow);
    ::ReleaseCapture();
    // Releasing the capture the press took ends the pressed look, back to the normal picture.
    EXPECT_EQ(shown(), kBlue);
    // No disabled picture exists under that id, so SetDisabledBitmap fails and the disabled link
    // keeps drawing the normal picture.
    EXPECT_FALSE(link.SetDisabledBitmap(60005, kKey, RGB(128, 128, 128)));
    link.SetDisabledStyle(TRUE);
    // A disabled link does not hover on a mouse move.
    link.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    EXPECT_FALSE(link.IsHovering());
    EXPECT_EQ(shown(), kBlue);
}

TEST_F(ControlsTest, LinkDrawsItsFocusRectangleExactlyWhileItHoldsTheFocus) {
    CGUILink link;
    ASSERT_TRUE(link.Init(kLinkId, &dialog));
    link.SetText("Order ink");
    RECT rect = ControlRect(kLinkId);
    // Collects every pixel of the control after a fresh draw, so whole drawings can be compared.
    auto drawn = [&] {
        CCanvas canvas(ClientRect().right, ClientRect().bottom);
        link.Draw(canvas.Get());
        std::vector<COLORREF> pixels;
        for (LONG y = rect.top; y < rect.bottom; ++y)
            for (LONG x = rect.left; x < rect.right; ++x)
                pixels.push_back(canvas.Pixel(x, y));
        return pixels;
    };
    const std::vector<COLORREF> plain = drawn();
    link.SetFocus();
    // The focus rectangle shows only while focused and leaves no trace once focus is lost.
    EXPECT_NE(drawn(), plain);
    ::SetFocus(nullptr);
    EXPECT_EQ(drawn(), plain);
}

TEST(UrlLink, OpensTheAddressBuiltFromTheOption) {
    // Option keys map to page paths: relative, with a leading slash, absolute with its own query,
    // and blank.
    ScopedOptionsFile options(
        {"IDO_HOMEPAGE_SUBURL=printers/q710/index.html", "IDO_SUPPLIES_SUBURL=/supplies/order.html",
         "IDO_ABSOLUTE_SUBURL=https://other.example/page?x=1", "IDO_EMPTY_SUBURL=   "});
    // The locale value is appended as lc= only when the case's locale flag is TRUE.
    ScopedEnvironment locale("VQTR_LOCALE", "00000407");
    CUiRecorder recorder;
    // Only logical cartridge ids appear in addresses: PhyCartID2 is set but shows up in no
    // expected address.
    INKINFO dual{};
    dual.dwCarrierType = QOR_CARRIER_DUAL;
    dual.LogCartID1 = 80;
    dual.LogCartID2 = 48;
    dual.PhyCartID2 = 112;
    INKINFO single = dual;
    single.dwCarrierType = QOR_CARRIER_SINGLE;

    struct Case {
        const char* key;
        INKINFO* ink;
        BOOL locale;
        const char* address; // null: nothing opens
    };
    // The relative path is joined to the default web base, and the leading slash of
    // /supplies/order.html is not doubled; a dual carrier adds carrier=2 with both cart ids, a
    // single one carrier=3 with cart1 only; an absolute value is used as it stands, its query kept
    // and the new parameters joined with &. A blank value, an unknown key and a null key open
    // nothing.
    const Case cases[] = {
        {"IDO_HOMEPAGE_SUBURL", nullptr, FALSE,
         "https://www.corvane.example/printers/q710/index.html"},
        {"IDO_HOMEPAGE_SUBURL", nullptr, TRUE,
         "https://www.corvane.example/printers/q710/index.html?lc=00000407"},
        {"IDO_SUPPLIES_SUBURL", &dual, FALSE,
         "https://www.corvane.example/supplies/order.html?carrier=2&cart1=80&cart2=48"},
        {"IDO_SUPPLIES_SUBURL", &single, TRUE,
         "https://www.corvane.example/supplies/order.html?carrier=3&cart1=80&lc=00000407"},
        {"IDO_ABSOLUTE_SUBURL", &dual, FALSE,
         "https://other.example/page?x=1&carrier=2&cart1=80&cart2=48"},
        {"IDO_EMPTY_SUBURL", nullptr, TRUE, nullptr},
        {"IDO_NOT_THERE_SUBURL", &dual, TRUE, nullptr},
        {nullptr, nullptr, TRUE, nullptr},
    };
    CGUIUrlLink link; // not bound to any control: it opens without an owner
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key ? c.key : "(null)");
        CUiRecorder::Calls().clear();
        // FollowLink returns TRUE exactly when an address is opened.
        EXPECT_EQ(link.FollowLink(c.key, c.ink, c.locale), c.address != nullptr);
        if (!c.address) {
            EXPECT_TRUE(CUiRecorder::Calls().empty());
            continue;
        }
        ASSERT_EQ(CUiRecorder::Calls().size(), 1u);
        EXPECT_EQ(CUiRecorder::Calls()[0].kind, VQTR_UI_SHELL_OPEN);
        EXPECT_EQ(CUiRecorder::Calls()[0].text, c.address);
        // Each opening is one shell open call shown normally.
        EXPECT_EQ(CUiRecorder::Calls()[0].number, unsigned(SW_SHOWNORMAL));
    }
}

TEST(UrlLink, WebBaseComesFromItsOptionAndReorderUsesTheSuppliesPage) {
    // The base ends in two slashes and the page has none; the joined address has exactly one.
    ScopedOptionsFile options({"IDO_WEB_BASE_URL=http://intranet.example/printers//",
                               "IDO_SUPPLIES_SUBURL=supplies.html"});
    CUiRecorder recorder;
    CGUIUrlLink link;
    EXPECT_TRUE(link.FollowLink("IDO_SUPPLIES_SUBURL", FALSE));
    INKINFO ink{};
    ink.dwCarrierType = QOR_CARRIER_DUAL;
    ink.LogCartID1 = 128;
    ink.LogCartID2 = 127;
    // The reorder page is the supplies option plus the carrier and cart ids of the ink info given;
    // with no ink info the plain page opens.
    CGUIInkDisplay display(&ink);
    EXPECT_TRUE(display.LaunchReorderInkApp(FALSE));
    CGUIInkDisplay none;
    EXPECT_TRUE(none.LaunchReorderInkApp(FALSE));
    // GotoURL passes its show command through; a null address opens nothing.
    EXPECT_TRUE(CGUIUrlLink::GotoURL("https://support.example/", SW_SHOWMAXIMIZED));
    EXPECT_FALSE(CGUIUrlLink::GotoURL(nullptr));
    // A file link opens with the open verb; the empty path adds no call, so five calls are
    // recorded in all.
    CGUILink::FollowFileLink("C:\\folder\\vqtrsply.htm");
    CGUILink::FollowFileLink("");

    ASSERT_EQ(CUiRecorder::Calls().size(), 5u);
    EXPECT_EQ(CUiRecorder::Calls()[0].text, "http://intranet.example/printers/supplies.html");
    EXPECT_EQ(CUiRecorder::Calls()[1].text,
              "http://intranet.example/printers/supplies.html?carrier=2&cart1=128&cart2=127");
    EXPECT_EQ(CUiRecorder::Calls()[2].text, "http://intranet.example/printers/supplies.html");
    EXPECT_EQ(CUiRecorder::Calls()[3].text, "https://support.example/");
    EXPECT_EQ(CUiRecorder::Calls()[3].number, unsigned(SW_SHOWMAXIMIZED));
    EXPECT_EQ(CUiRecorder::Calls()[4].text, "C:\\folder\\vqtrsply.htm");
    EXPECT_EQ(CUiRecorder::Calls()[4].caption, "open");
}

TEST(HelpLink, OpensTheTopicThroughTheHelpOperation) {
    CUiRecorder recorder;
    CGUIHelpLink link;
    // ShowHelp hands the help file and topic number to the help operation as a context lookup,
    // recorded rather than opening help.
    link.ShowHelp("C:\\windows\\system32\\spool\\drivers\\x64\\3\\vqtrqor.chm", 219);
    ASSERT_EQ(CUiRecorder::Calls().size(), 1u);
    EXPECT_EQ(CUiRecorder::Calls()[0].kind, VQTR_UI_HELP);
    EXPECT_EQ(CUiRecorder::Calls()[0].number, 219u);
    EXPECT_EQ(CUiRecorder::Calls()[0].command, static_cast<unsigned>(HH_HELP_CONTEXT));
}

TEST_F(ControlsTest, InkTanksDrawTheirLevelsWhereThePageAsks) {
    CGUIInkTank left;
    CGUIInkTank right;
    ASSERT_TRUE(left.Attach(kTankId, &dialog));
    ASSERT_TRUE(right.Attach(kTank2Id, &dialog));
    // A temporary tank fails to attach to an id with no control.
    EXPECT_FALSE(CGUIInkTank().Attach(kMissingId, &dialog));
    INKINFO ink{};
    ink.dwCarrierType = QOR_CARRIER_DUAL;
    ink.LogCartID1 = 80;
    ink.LogCartID2 = 48;
    ink.nBlackLevel = 0;
    // Colour inks at QOR_NEW_CARTRIDGE_MARKER are drawn as full tanks; black is at 0.
    ink.nColorLevel1 = ink.nColorLevel2 = ink.nColorLevel3 = QOR_NEW_CARTRIDGE_MARKER;
    CGUIInkDisplay display(&ink);
    // The left tank takes the colour inks and the right one black, as the pixel checks show.
    ASSERT_TRUE(display.InitializeInkTanks({&left, &right}, 1));

    CCanvas canvas(ClientRect().right, ClientRect().bottom);
    display.DrawTanks(canvas.Get());
    RECT leftRect = ControlRect(kTankId);
    RECT rightRect = ControlRect(kTank2Id);
    RECT body{};
    RECT caption{};
    // Layout splits the control into the tank body and its caption; the body gives the sample
    // points.
    CGUIInkTank::Layout(leftRect, true, body, caption);
    // MostAround samples the stripes because a pattern may lie over each ink; one sixth, one half
    // and five sixths across are the centres of the three stripes.
    int middle = (body.top + body.bottom) / 2;
    int width = body.right - body.left;
    // A full colour cartridge: cyan, magenta, yellow stripes; an empty black one: no black.
    EXPECT_EQ(MostAround(canvas, body.left + width / 6, middle), RGB(0x00, 0xAE, 0xEF));
    EXPECT_EQ(MostAround(canvas, body.left + width / 2, middle), RGB(0xEC, 0x00, 0x8C));
    EXPECT_EQ(MostAround(canvas, body.right - width / 6, middle), RGB(0xFF, 0xE0, 0x00));
    CGUIInkTank::Layout(rightRect, true, body, caption);
    // Five pixels above the body's bottom, the empty black tank shows its light empty colour.
    EXPECT_EQ(canvas.Pixel((body.left + body.right) / 2, body.bottom - 5), RGB(0xF4, 0xF4, 0xF4));
    EXPECT_EQ(canvas.Pixel(leftRect.left, leftRect.top), kBackground);

    // New levels redraw: half-full black.
    INKINFO update = ink;
    update.nBlackLevel = 50;
    // UpdateInkLevels hands the new levels to the tanks, setting the black tank to 50.
    display.UpdateInkLevels(&update);
    EXPECT_EQ(right.GetLevel(), 50);
    CCanvas after(ClientRect().right, ClientRect().bottom);
    display.DrawTanks(after.Get());
    // At half full, the bottom is black ink and the top is still empty.
    EXPECT_EQ(after.Pixel((body.left + body.right) / 2, body.bottom - 5), RGB(0x1A, 0x1A, 0x1A));
    EXPECT_EQ(after.Pixel((body.left + body.right) / 2, body.top + 5), RGB(0xF4, 0xF4, 0xF4));

    // Hostile levels draw within the tank.
    update.nBlackLevel = INT_MIN;
    display.UpdateInkLevels(&update);
    // INT_MIN is clamped to 0.
    EXPECT_EQ(right.GetLevel(), 0);
    // The redraw goes through the window, so the screen shows an empty tank that stays within its
    // control: the control's corner keeps the page colour.
    right.RedrawWindow();
    EXPECT_EQ(ScreenPixel(dialog, (body.left + body.right) / 2, body.bottom - 5),
              RGB(0xF4, 0xF4, 0xF4));
    EXPECT_EQ(ScreenPixel(dialog, rightRect.left, rightRect.top), kBackground);
}

TEST(Palette, ComesFromWellFormedDataOnly) {
    // A LOGPALETTE of 256 entries: a 4-byte header of two WORDs, version and count, and 4 bytes
    // per PALETTEENTRY, 4 + 1024 = 1028 bytes.
    std::vector<BYTE> data(4 + 4 * 256);
    auto* palette = reinterpret_cast<LOGPALETTE*>(data.data());
    palette->palVersion = 0x300;
    palette->palNumEntries = 256;
    for (int i = 0; i < 256; ++i)
        palette->palPalEntry[i] = PALETTEENTRY{BYTE(i), BYTE(255 - i), BYTE(i / 2), 0};
    CPalette256 good;
    ASSERT_TRUE(good.CreateFromData(data.data(), static_cast<DWORD>(data.size())));
    EXPECT_NE(good.GetSafeHandle(), nullptr);
    EXPECT_EQ(good.GetEntryCount(), 256);

    struct Case {
        WORD version;
        WORD count;
        DWORD size;
    };
    // Each case breaks one rule: version 0x200 instead of 0x300, no entries, 300 entries (more
    // than 256, and needing 4 + 1200 = 1204 bytes), a size one byte short of 1028, and 3 bytes,
    // too few for the header.
    const Case bad[] = {{0x200, 256, 1028},
                        {0x300, 0, 1028},
                        {0x300, 300, 1028},
                        {0x300, 256, 1027},
                        {0x300, 16, 3}};
    for (const Case& c : bad) {
        // The cases rewrite the header of the same buffer in place; the entries stay as built
        // above.
        palette->palVersion = c.version;
        palette->palNumEntries = c.count;
        CPalette256 rejected;
        EXPECT_FALSE(rejected.CreateFromData(data.data(), c.size)) << c.version << " " << c.count;
        EXPECT_EQ(rejected.GetSafeHandle(), nullptr);
    }
    CPalette256 none;
    EXPECT_FALSE(none.CreateFromData(nullptr, 1028));
    // No palette resource in the test program: refused and harmless.
    EXPECT_FALSE(none.Create(6025));
    HDC screen = ::GetDC(nullptr);
    // Realize is called on the palette that was never made as well as on the good one.
    none.Realize(screen);
    good.Realize(screen, TRUE);
    ::ReleaseDC(nullptr, screen);
    // The test display has true colours.
    EXPECT_FALSE(CPalette256::IsPaletteDisplay(nullptr));
}

TEST(Font, SizeComesFromTheNumberInTheText) {
    // Whole point sizes become tenths: "12" gives 120; surrounding spaces and a trailing pt are
    // accepted; empty, non-numeric, negative, zero, too large (99999) and null all give 0.
    const std::pair<const char*, int> cases[] = {
        {"12", 120}, {"8", 80}, {" 14 ", 140}, {"9pt", 90},  {"", 0},
        {"abc", 0},  {"-3", 0}, {"0", 0},      {"99999", 0}, {nullptr, 0}};
    for (auto [text, tenths] : cases)
        EXPECT_EQ(CGUIFont::PointTenthsFromText(text), tenths) << (text ? text : "(null)");

    CGUIFont bold;
    // A 12-point bold font from 120 tenths; the plain one has the same height, so weight is the
    // only difference.
    ASSERT_TRUE(bold.CreateFont(120, TRUE));
    LOGFONTA info{};
    ASSERT_TRUE(bold.GetLogFont(info));
    EXPECT_GE(info.lfWeight, FW_BOLD);
    CGUIFont plain;
    ASSERT_TRUE(plain.CreateFont(120, FALSE, nullptr));
    LOGFONTA plainInfo{};
    ASSERT_TRUE(plain.GetLogFont(plainInfo));
    EXPECT_EQ(plainInfo.lfHeight, info.lfHeight);
    EXPECT_LT(plainInfo.lfWeight, FW_BOLD);

    // No such string in the test program: the dialog size, and FALSE.
    CGUIFont fallback;
    EXPECT_FALSE(fallback.CreateFromStringId(8008, TRUE));
    // The font is still made although the call returns FALSE.
    EXPECT_TRUE(fallback.IsValid());
}

TEST(MemDC, DrawsInTheTargetsCoordinatesAndCopiesOnlyItsArea) {
    CMemoryDC target(nullptr, 60, 40);
    target.FillSolidRect(0, 0, 60, 40, kBlue);
    {
        // The buffer covers x 10 to 29 and y 5 to 24 and takes the target's coordinates, so the
        // yellow square filled at (20, 15) to (22, 17) lands on target pixel (21, 16).
        CMemDC buffer(target, RECT{10, 5, 30, 25});
        buffer.FillSolidRect(RECT{0, 0, 60, 40}, kRed);
        buffer.FillSolidRect(RECT{20, 15, 22, 17}, kYellow);
        EXPECT_EQ(target.GetPixel(15, 10), kBlue); // nothing before the end of the scope
    }
    // Only the area is copied on destruction: (15, 10) and (21, 16) are inside, while (9, 10),
    // (30, 10) and (15, 25) lie just left, right and below, since right and bottom edges are
    // exclusive.
    EXPECT_EQ(target.GetPixel(15, 10), kRed);
    EXPECT_EQ(target.GetPixel(21, 16), kYellow);
    EXPECT_EQ(target.GetPixel(9, 10), kBlue);
    EXPECT_EQ(target.GetPixel(30, 10), kBlue);
    EXPECT_EQ(target.GetPixel(15, 25), kBlue);
    { CMemDC empty(target, RECT{40, 30, 20, 10}); }
    // An inverted rectangle, left 40 past right 20, copies nothing back.
    EXPECT_EQ(target.GetPixel(35, 20), kBlue);
}

TEST(MemDC, AWindowsBandsAPagesBandsAndAPictureAllPaintThroughTheOneKeptBuffer) {
    // The main window's bands are wide and low, a page's are narrower and taller, a picture is
    // tall: once the kept buffer has grown for all three, none of them makes a buffer of its own.
    CMemoryDC target(nullptr, 764, 300);
    // Areas 764 wide go through PaintInBands and the others through a CMemDC; either way the
    // bitmap selected in the DC drawn on is returned.
    auto paintedThrough = [&](const RECT& area) {
        HGDIOBJ used = nullptr;
        if (area.right - area.left == 764)
            CMemDC::PaintInBands(target, area,
                                 [&](HDC dc) { used = ::GetCurrentObject(dc, OBJ_BITMAP); });
        else
            used = ::GetCurrentObject(CMemDC(target, area), OBJ_BITMAP);
        return used;
    };
    const RECT areas[] = {{0, 0, 764, 300}, {0, 0, 546, 120}, {0, 0, 171, 93}};
    // The first pass lets the kept buffer grow to fit all three areas.
    for (const RECT& area : areas)
        paintedThrough(area);
    // The bitmap used for the widest area after growth is the reference that all three must paint
    // through.
    const HGDIOBJ kept = paintedThrough(areas[0]);
    for (const RECT& area : areas)
        EXPECT_EQ(paintedThrough(area), kept) << area.right << " x " << area.bottom;
}

TEST(MemDC, BuffersInTurnAndInsideEachOtherCopyExactlyTheirOwnAreas) {
    // A large buffer first, then a small one (which may get a larger buffer than it asked
    // for), then one made while another is still open.
    CMemoryDC target(nullptr, 120, 90);
    target.FillSolidRect(0, 0, 120, 90, kBlue);
    { CMemDC(target, RECT{0, 0, 110, 80}).FillSolidRect(RECT{0, 0, 120, 90}, kYellow); }
    // The first buffer's yellow is covered again in the target, though it may still lie in the
    // kept buffer.
    target.FillSolidRect(0, 0, 120, 90, kBlue);
    {
        // A small area that may be drawn through a buffer larger than itself.
        CMemDC small(target, RECT{50, 40, 60, 45});
        small.FillSolidRect(RECT{0, 0, 120, 90}, kRed);
        RECT clip{};
        const RECT area{50, 40, 60, 45};
        ::GetClipBox(small, &clip);
        // The clip box equals the asked area, not the buffer's size.
        EXPECT_TRUE(::EqualRect(&clip, &area));
        {
            // A buffer made while another is open copies its own area back when it closes, before
            // the outer one does.
            CMemDC inner(target, RECT{5, 5, 15, 15});
            inner.FillSolidRect(RECT{0, 0, 120, 90}, kYellow);
        }
        EXPECT_EQ(target.GetPixel(10, 10), kYellow);
    }
    // Red covers (50, 40) to (59, 44), right and bottom edges being exclusive.
    EXPECT_EQ(target.GetPixel(50, 40), kRed);
    EXPECT_EQ(target.GetPixel(59, 44), kRed);
    // Points just outside each area, plus (100, 70) inside the first buffer's area: none may show
    // a colour left in the kept buffer or spilled from a neighbour.
    for (POINT outside : {POINT{49, 40}, POINT{60, 44}, POINT{55, 45}, POINT{55, 39}, POINT{4, 10},
                          POINT{15, 10}, POINT{100, 70}})
        EXPECT_EQ(target.GetPixel(outside.x, outside.y), kBlue) << outside.x << "," << outside.y;
}

TEST(MemDC, AnAreaPaintedInBandsGetsEveryRowOnceAndEachBandAFreshSetting) {
    struct Case {
        const char* name;
        DWORD layout;
        RECT area;
    };
    // 900 pixels wide: a band of the largest buffer holds this many rows (72).
    constexpr LONG kRows = static_cast<LONG>(CMemDC::kBandBytes / (900 * 4));
    // Rows 5 to 240 are 235 rows: (235 + 71) / 72 = 4 bands, three of 72 and one of 235 - 216 =
    // 19. Rows 5 to 20 are 15 rows, one band.
    const Case cases[] = {
        {"left to right, three bands and a short one", 0, RECT{10, 5, 910, 240}},
        {"right to left", LAYOUT_RTL, RECT{10, 5, 910, 240}},
        {"one band", 0, RECT{10, 5, 910, 20}},
    };
    for (const Case& c : cases) {
        CMemoryDC target(nullptr, 920, 250);
        target.FillSolidRect(0, 0, 920, 250, kBlue);
        ::SetLayout(target, c.layout);
        int bands = 0;
        LONG next = c.area.top; // the first row the next band should start with
        bool contiguous = true;
        CMemDC::PaintInBands(target, c.area, [&](HDC dc) {
            // A band's clip box is the band: a clip set by the band before is undone, and each
            // band starts where the one before ended.
            RECT clip{};
            // Each band's clip must be non-empty and start at the row the previous band ended on.
            contiguous = contiguous && ::GetClipBox(dc, &clip) != NULLREGION && clip.top == next;
            next = clip.bottom;
            ++bands;
            // Filling the whole target red shows which rows each band copies back; the 1 x 1 clip
            // set afterwards must not carry into the next band.
            CDC(dc).FillSolidRect(RECT{0, 0, 920, 250}, kRed);
            ::IntersectClipRect(dc, 0, 0, 1, 1);
        });
        ::SetLayout(target, 0);
        EXPECT_TRUE(contiguous) << c.name;
        // The last band's buffer may reach past the area: only the area is copied.
        EXPECT_GE(next, c.area.bottom) << c.name;
        // The band count is the ceiling of the area's rows over kRows.
        EXPECT_EQ(bands, (c.area.bottom - c.area.top + kRows - 1) / kRows) << c.name;
        // Inside: painted; outside, above and below: untouched.
        const int inside = c.layout ? 920 - 1 - 500 : 500;
        // The first and last rows of the area, and the rows on either side of a band's edge.
        for (LONG y : {c.area.top, c.area.top + kRows - 1, c.area.top + kRows, c.area.bottom - 1}) {
            // Rows past the area are skipped: in the one-band case top + 71 = 76 and top + 72 = 77
            // both lie past bottom 20.
            if (y < c.area.bottom) {
                // The sampled column is 919 - 500 = 419 in the mirrored case and 500 otherwise,
                // both within x 10 to 909.
                EXPECT_EQ(target.GetPixel(inside, y), kRed) << c.name << " row " << y;
            }
        }
        // The rows just above and just below the area stay blue.
        EXPECT_EQ(target.GetPixel(inside, c.area.top - 1), kBlue) << c.name;
        EXPECT_EQ(target.GetPixel(inside, c.area.bottom), kBlue) << c.name;
    }
}
TEST(MemDC, WhatOnePaintSetsInTheKeptBufferNeverReachesTheNext) {
    // The kept buffer is one DC for every paint. A paint leaves it with a font, colours, a clip
    // and an origin of its own, or even restores it past the setting it was lent with: the next
    // buffer still starts as a fresh DC, clipped to its own area.
    struct Case {
        const char* name;
        bool restoresPastItsStart;
    };
    const Case cases[] = {{"a paint that leaves its settings", false},
                          {"a paint that restores past its start", true}};
    // CreatePointFont takes tenths of a point, so 120 is 12 points.
    CFont font;
    font.CreatePointFont(120, "Arial");
    for (const Case& c : cases) {
        CMemoryDC target(nullptr, 80, 60);
        {
            CMemDC first(target, RECT{0, 0, 70, 50});
            if (c.restoresPastItsStart)
                ::RestoreDC(first, 1);
            ::SelectObject(first, font);
            ::SetTextColor(first, kRed);
            ::SetBkMode(first, TRANSPARENT);
            ::IntersectClipRect(first, 1, 1, 2, 2);
            ::SetViewportOrgEx(first, 7, 9, nullptr);
        }
        // The target is refilled blue so only the next buffer's copy can change it.
        target.FillSolidRect(0, 0, 80, 60, kBlue);
        const RECT area{20, 10, 40, 30};
        {
            CMemDC next(target, area);
            RECT clip{};
            ::GetClipBox(next, &clip);
            // The next buffer's clip is exactly its area despite the earlier 1 x 1 clip.
            EXPECT_TRUE(::EqualRect(&clip, &area)) << c.name;
            // Font, text colour and background mode are back to a new DC's defaults: the system
            // font, black and opaque.
            EXPECT_EQ(::GetCurrentObject(next, OBJ_FONT), ::GetStockObject(SYSTEM_FONT)) << c.name;
            EXPECT_EQ(::GetTextColor(next), RGB(0, 0, 0)) << c.name;
            EXPECT_EQ(::GetBkMode(next), OPAQUE) << c.name;
            next.FillSolidRect(RECT{0, 0, 80, 60}, kYellow);
        }
        // Corners (20, 10) and (39, 29) are copied; (19, 10) and (40, 29), just outside left and
        // right, are not.
        EXPECT_EQ(target.GetPixel(20, 10), kYellow) << c.name;
        EXPECT_EQ(target.GetPixel(39, 29), kYellow) << c.name;
        EXPECT_EQ(target.GetPixel(19, 10), kBlue) << c.name;
        EXPECT_EQ(target.GetPixel(40, 29), kBlue) << c.name;
    }
}

TEST(UrlLink, OnlyWebAndMailAddressesWithinTheirLengthGoToTheShell) {
    // A file address in the options file must be refused like the direct ones.
    ScopedOptionsFile options({"IDO_PROGRAM_SUBURL=file:///C:/windows/system32/calc.exe"});
    CUiRecorder recorder;
    // An 18-character prefix plus kMaxAddress - 18 letters makes an address exactly kMaxAddress
    // long, the longest accepted; one more character is refused.
    const std::string longest =
        "https://a.example/" + std::string(CGUIUrlLink::kMaxAddress - 18, 'x');
    struct Case {
        std::string address;
        bool opened;
    };
    // http and https in any case, and mailto, open; file, javascript, ftp, a bare path, a scheme
    // with no colon and an empty string do not.
    const Case cases[] = {
        {"https://support.example/", true},
        {"HTTP://support.example/", true},
        {"mailto:support@corvane.example", true},
        {longest, true},
        {longest + "x", false},
        {"file:///C:/windows/system32/calc.exe", false},
        {"C:\\windows\\system32\\calc.exe", false},
        {"javascript:alert(1)", false},
        {"ftp://files.example/", false},
        {"https", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.substr(0, 40));
        CUiRecorder::Calls().clear();
        EXPECT_EQ(CGUIUrlLink::GotoURL(c.address.c_str()) != FALSE, c.opened);
        EXPECT_EQ(CGUIUrlLink::GotoURLManually(c.address.c_str()) != FALSE, c.opened);
        // Each accepted address is opened once by each of the two calls, giving two calls; a
        // refused one gives none.
        EXPECT_EQ(CUiRecorder::Calls().size(), c.opened ? 2u : 0u);
    }
    // An address from the options file is held to the same rule.
    CGUIUrlLink link;
    CUiRecorder::Calls().clear();
    EXPECT_FALSE(link.FollowLink("IDO_PROGRAM_SUBURL", FALSE));
    EXPECT_TRUE(CUiRecorder::Calls().empty());
}

// Without colours the inks still tell apart: each colour ink has a pattern of its own over it and
// black none; the window text says the ink and its level for a screen reader.
TEST_F(ControlsTest, InkTanksTellTheirInksApartWithoutColour) {
    CGUIInkTank colour;
    CGUIInkTank black;
    ASSERT_TRUE(colour.Attach(kTankId, &dialog));
    ASSERT_TRUE(black.Attach(kTank2Id, &dialog));
    // SetInk with TankLook::Color takes three levels and with Black one; here every colour stripe
    // is full and black is at 60.
    colour.SetInk(TankLook::Color, 100, 100, 100);
    black.SetInk(TankLook::Black, 60);
    CCanvas canvas(ClientRect().right, ClientRect().bottom);
    colour.Draw(canvas.Get());
    black.Draw(canvas.Get());
    RECT body{};
    RECT caption{};
    CGUIInkTank::Layout(ControlRect(kTankId), true, body, caption);
    const int width = body.right - body.left;
    std::vector<std::set<std::pair<int, int>>> patterns;
    // Each third of the body is one stripe; insets of 5 across and 6 down keep the sample away
    // from the stripe's edges.
    for (int stripe = 0; stripe < 3; ++stripe) {
        const RECT area{body.left + width * stripe / 3 + 5, body.top + 6,
                        body.left + width * (stripe + 1) / 3 - 5, body.bottom - 6};
        patterns.push_back(PatternOf(canvas, area));
        // Every stripe has some pixels off its main colour, that is, a pattern.
        EXPECT_FALSE(patterns.back().empty()) << "stripe " << stripe;
    }
    // Three pairwise comparisons show all three patterns differ.
    EXPECT_NE(patterns[0], patterns[1]);
    EXPECT_NE(patterns[1], patterns[2]);
    EXPECT_NE(patterns[0], patterns[2]);
    CGUIInkTank::Layout(ControlRect(kTank2Id), true, body, caption);
    // A strip 6 to 12 pixels above the bottom of the 60% black tank lies in ink and shows no
    // pattern.
    EXPECT_TRUE(
        PatternOf(canvas, RECT{body.left + 5, body.bottom - 12, body.right - 5, body.bottom - 6})
            .empty());

    // The window text names the level, as ": 60%" for black at 60.
    EXPECT_NE(std::string(black.GetWindowText()).find(": 60%"), std::string::npos);
    // With levels 70, 20 and 90 the text holds ": 20%".
    colour.SetInk(TankLook::Color, 70, 20, 90);
    EXPECT_NE(std::string(colour.GetWindowText()).find(": 20%"), std::string::npos);
    // A missing ink has no level, so its text has no percent sign.
    colour.SetInk(TankLook::Missing, 0);
    EXPECT_EQ(std::string(colour.GetWindowText()).find('%'), std::string::npos);
}
