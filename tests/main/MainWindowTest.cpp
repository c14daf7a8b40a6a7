/*
 * These tests drive the main window through the module's entry points with the fixture's fake
 * host. Open starts the window for a topic, EntryDisplayTopic switches pages, EntryUpdateStatus
 * passes status, EntryFilterDllMsg handles keys and EntryTerminateNow ends it. Results are read
 * from the window itself, from host.requests by callback code, from the recorded UI calls in
 * Calls() and from log lines. The tests cover the page each topic shows, the skin painted around
 * the page sheet, the status poll timer, palette handling, closing, terminating, loaded pictures,
 * help and supplies topics, bad arguments and keyboard handling.
 */
#include "MainWindowFixture.h"

#include "Palette256.h"
#include "SharedBitmap.h"
#include "main/MainSkin.h"

#include <algorithm>
#include <htmlhelp.h>

TEST_F(MainWindowTest, OpensAVisibleWindowTitledWithThePrinterOnTheTopicsPage) {
    struct Case {
        int topic;
        int page;
    };
    // Each pair maps a topic to the page index it should show. Several topics share a page.
    const Case cases[] = {{100, 0}, {302, 0}, {101, 1}, {102, 2}, {224, 2}, {301, 2},
                          {103, 3}, {104, 4}, {105, 5}, {223, 5}, {106, 1}, {108, 1},
                          {150, 0}, {225, 0}, {307, 0}, {702, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic);
        ASSERT_EQ(Open(c.topic), 1);
        ASSERT_TRUE(Main() && Main()->HasMainWindow());
        EXPECT_TRUE(::IsWindowVisible(*Main()));
        EXPECT_EQ(ActivePage(), c.page);
        EXPECT_EQ(std::string(Main()->GetWindowText()), "Printer Assistant - " + printer);
        // Terminating after each case makes the next Open build a fresh window rather than switch
        // pages in the last one.
        EntryTerminateNow();
    }
}

namespace {
// The pixels of a DC's area as 32-bit values, top row first.
std::vector<DWORD> PixelsOf(HDC source, SIZE size) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(info.bmiHeader), size.cx, -size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    CBitmap copy;
    copy.Attach(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    CCompatibleDC memory;
    CSelectObject select(memory, copy);
    ::BitBlt(memory, 0, 0, size.cx, size.cy, source, 0, 0, SRCCOPY);
    ::GdiFlush();
    const auto* pixels = static_cast<const DWORD*>(bits);
    return std::vector<DWORD>(pixels, pixels + static_cast<size_t>(size.cx) * size.cy);
}
} // namespace

TEST_F(MainWindowTest, AroundThePageHoleTheWindowShowsEveryPixelOfTheSkin) {
    // The window paints no skin where the page sheet covers it: what it shows around the hole,
    // its rounded corners included, is still the skin's, pixel for pixel.
    ASSERT_EQ(Open(100), 1);
    const HWND main = *Main();
    ::RedrawWindow(main, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Pump();
    CBitmap picture;
    picture.Attach(
        static_cast<HBITMAP>(::LoadImageA(g_hQORResModule, MAKEINTRESOURCEA(IDB_MAIN_BACKGROUND),
                                          IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    ASSERT_TRUE(picture.IsValid());
    const SIZE skinSize = picture.GetSize();
    CCompatibleDC pictureDc;
    CSelectObject selectPicture(pictureDc, picture);
    const std::vector<DWORD> skin = PixelsOf(pictureDc, skinSize);
    const RECT client = Main()->GetClientRect();
    const SIZE clientSize{client.right, client.bottom};
    HDC windowDc = ::GetDC(main);
    const std::vector<DWORD> shown = PixelsOf(windowDc, clientSize);
    ::ReleaseDC(main, windowDc);
    // The controls over the skin show themselves; the sheet shows where the skin has its key.
    std::vector<RECT> controls;
    const HWND sheet = Main()->GetPageSheet()->m_hWnd;
    for (HWND child = ::GetWindow(main, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (child == sheet || !::IsWindowVisible(child))
            continue;
        RECT box = CWindow(child).GetWindowRect();
        ::MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&box), 2);
        controls.push_back(box);
    }
    // Pixels are masked with 0xFFFFFF so only RGB is compared. Skin pixels equal to this key are
    // where the sheet shows through, so they are not checked.
    constexpr DWORD kKey = 0x00FF00; // the skin's key, green
    constexpr int kAround = 12;
    const POINT offset = CMainSkin::kOffset;
    int compared = 0;
    // The scan covers a band of kAround pixels on each side of the hole rectangle, in skin
    // coordinates. A skin pixel at (x, y) is looked for at (x + offset.x, y + offset.y) in the
    // client area.
    for (int y = MAIN_PAGE_HOLE_TOP - kAround; y < MAIN_PAGE_HOLE_BOTTOM + kAround; ++y)
        for (int x = MAIN_PAGE_HOLE_LEFT - kAround; x < MAIN_PAGE_HOLE_RIGHT + kAround; ++x) {
            // Band pixels outside the skin bitmap have nothing to compare against.
            if (x < 0 || y < 0 || x >= skinSize.cx || y >= skinSize.cy)
                continue;
            const DWORD expected = skin[static_cast<size_t>(y) * skinSize.cx + x] & 0xFFFFFF;
            const POINT at{x + offset.x, y + offset.y};
            // Pixels that map past the client area are skipped as well.
            if (expected == kKey || at.x >= clientSize.cx || at.y >= clientSize.cy ||
                std::any_of(controls.begin(), controls.end(),
                            [&](const RECT& box) { return ::PtInRect(&box, at); }))
                continue;
            ++compared;
            // ASSERT stops at the first wrong pixel instead of reporting thousands of failures.
            ASSERT_EQ(shown[static_cast<size_t>(at.y) * clientSize.cx + at.x] & 0xFFFFFF, expected)
                << "skin pixel " << x << "," << y;
        }
    // At least the area of the top and bottom bands must be compared; for a 100-pixel-wide hole
    // that is more than 2400 pixels. This keeps the test from passing by skipping nearly
    // everything.
    EXPECT_GT(compared, 2 * kAround * (MAIN_PAGE_HOLE_RIGHT - MAIN_PAGE_HOLE_LEFT));
}

TEST_F(MainWindowTest, TheNavigationButtonsSwitchThePages) {
    ASSERT_EQ(Open(100), 1);
    for (UINT id = IDC_NAV_HOME; id <= IDC_NAV_ADVANCED; ++id) {
        Click(id);
        // The navigation ids are consecutive, so the page index is the id's distance from
        // IDC_NAV_HOME.
        int page = static_cast<int>(id - IDC_NAV_HOME);
        EXPECT_EQ(ActivePage(), page);
        for (UINT other = IDC_NAV_HOME; other <= IDC_NAV_ADVANCED; ++other) {
            LONG_PTR style =
                ::GetWindowLongPtrA(::GetDlgItem(*Main(), static_cast<int>(other)), GWL_STYLE);
            // Only the current page's button is a tab stop.
            EXPECT_EQ((style & WS_TABSTOP) != 0, other == id) << other;
        }
    }
}

TEST_F(MainWindowTest, OnADisplayWithoutAPaletteTheWindowRealizesNoneAndSaysSo) {
    // Answering that a palette was realized makes the system tell every other window of the
    // desktop that the palette changed.
    ASSERT_EQ(Open(100), 1);
    // The check assumes the test display has no palette.
    ASSERT_FALSE(CPalette256::IsPaletteDisplay(nullptr));
    // The window answers WM_QUERYNEWPALETTE with 0 and stays visible.
    EXPECT_EQ(::SendMessageA(*Main(), WM_QUERYNEWPALETTE, 0, 0), 0);
    EXPECT_TRUE(::IsWindowVisible(*Main()));
}

// The close is sent outside the module's state. The host is notified exactly once, the resource
// module is let go, and later status and topic calls fail with 0.
TEST_F(MainWindowTest, ClosingTheWindowNotifiesTheHostOnceAndClosesTheModule) {
    LeaveModuleState();
    ASSERT_EQ(Open(100), 1);
    HWND window = *Main();
    ::SendMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(host.Count(CBNotifyQORClosed), 1);
    EXPECT_EQ(Main(), nullptr);
    EXPECT_EQ(g_hQORResModule, nullptr);
    EXPECT_TRUE(log.Contains("Shuting down QOR"));
    EXPECT_EQ(EntryUpdateStatus(&host.status), 0);
    EXPECT_EQ(EntryDisplayTopic(100, &host.status), 0);
}

TEST_F(MainWindowTest, TerminatingLeavesNoWindowAndSendsNothing) {
    ASSERT_EQ(Open(100), 1);
    HWND window = *Main();
    host.requests.clear();
    // Terminating destroys the window and makes no callback to the host. After that, status
    // updates are refused.
    EXPECT_EQ(EntryTerminateNow(), 1);
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_TRUE(host.requests.empty());
    EXPECT_EQ(Main(), nullptr);
    EXPECT_EQ(EntryUpdateStatus(&host.status), 0);
}

TEST_F(MainWindowTest, ThePicturesOfTheWindowAllGoWhenTheHostTerminates) {
    // As a host calls: outside the module's state, so that the window goes at once.
    LeaveModuleState();
    // The count is taken outside the module's state, before the window exists, as the baseline for
    // its pictures.
    size_t loadedBefore = CSharedBitmap::LoadedCount();
    ASSERT_EQ(Open(100), 1);
    size_t loadedOpen = CSharedBitmap::LoadedCount();
    EXPECT_GT(loadedOpen, loadedBefore);
    EXPECT_EQ(EntryTerminateNow(), 1);
    EXPECT_EQ(CSharedBitmap::LoadedCount(), loadedBefore);
    // The next window loads the same set again, no more.
    ASSERT_EQ(Open(100), 1);
    // Reopening loads exactly the count of the first window, so no picture survives one window or
    // is loaded twice by the next.
    EXPECT_EQ(CSharedBitmap::LoadedCount(), loadedOpen);
    EXPECT_EQ(EntryTerminateNow(), 1);
    EXPECT_EQ(CSharedBitmap::LoadedCount(), loadedBefore);
}

TEST_F(MainWindowTest, ThePollRunsEveryTenSecondsAndEveryMinuteOnNetworkKinds) {
    struct Case {
        DWORD port;
        UINT elapse;
    };
    // Port types 4 to 7 expect a 60000 ms poll, and the others in the table expect 10000 ms.
    const Case cases[] = {{1, 10000}, {2, 10000}, {3, 10000}, {4, 60000}, {5, 60000},
                          {6, 60000}, {7, 60000}, {9, 10000}, {10, 10000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port);
        host.port.dwPortType = c.port;
        ASSERT_EQ(Open(100), 1);
        EXPECT_EQ(Main()->GetStatusTimerElapse(), c.elapse);
        EntryTerminateNow();
    }
}

TEST_F(MainWindowTest, ThePollStopsWhileTheWindowIsInactiveOrMinimised) {
    ASSERT_EQ(Open(100), 1);
    HWND window = *Main();
    ::SendMessageA(window, WM_ACTIVATE, WA_INACTIVE, 0);
    // While inactive or minimised the status timer is stopped, reading as an elapse of 0.
    // Activation and restore bring back the 10000 ms poll.
    EXPECT_EQ(Main()->GetStatusTimerElapse(), 0u);
    ::SendMessageA(window, WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(Main()->GetStatusTimerElapse(), 10000u);
    ::SendMessageA(window, WM_SIZE, SIZE_MINIMIZED, 0);
    EXPECT_EQ(Main()->GetStatusTimerElapse(), 0u);
    ::SendMessageA(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(100, 100));
    EXPECT_EQ(Main()->GetStatusTimerElapse(), 10000u);
}

TEST_F(MainWindowTest, EachPollAsksTheHostForStatusAndTakesItIn) {
    ASSERT_EQ(Open(100), 1);
    host.requests.clear();
    host.ink.nBlackLevel = 12;
    Click(IDC_NAV_CONTACT);
    // The timer procedure is called directly to run one poll without waiting for the timer.
    CQORTabDlg::StatusTimerProc(*Main(), WM_TIMER, 20, 0);
    EXPECT_EQ(host.Codes(), std::vector<int>{CBGetStatus});
    EXPECT_EQ(Main()->m_InfoStruct.lpInk->nBlackLevel, 12);
    // The poll takes in the host's new level of 12, while the previous records keep 60, the level
    // from before this poll.
    EXPECT_EQ(Main()->m_PrevRecords.ink.nBlackLevel, 60);
    // A poll leaves the page the user chose, here the contact page, and keeps the timer running.
    EXPECT_EQ(ActivePage(), 4);
    EXPECT_EQ(Main()->GetStatusTimerElapse(), 10000u);
    EXPECT_TRUE(log.HasSequence({"QOR DoCallback", "CBGetStatus", "1"}));
}

TEST_F(MainWindowTest, HelpTopicsOpenTheHelpFileAndNoWindow) {
    struct Case {
        int topic;
        unsigned helpTopic;
    };
    // Each help topic maps to a help context id. Most of these topics share one context.
    const Case cases[] = {{201, 219}, {202, 219}, {204, 219}, {207, 219},
                          {210, 219}, {219, 219}, {218, 984}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic);
        Calls().clear();
        // A help topic returns 0 and opens no window. Its only UI call is a single help request by
        // context into the help file.
        EXPECT_EQ(Open(c.topic), 0);
        EXPECT_EQ(Main(), nullptr);
        ASSERT_EQ(Calls().size(), 1u);
        EXPECT_EQ(Calls()[0].kind, 2);
        EXPECT_EQ(Calls()[0].number, c.helpTopic);
        EXPECT_EQ(Calls()[0].command, static_cast<unsigned>(HH_HELP_CONTEXT));
        EXPECT_NE(Calls()[0].text.find("spool\\drivers\\x64\\3\\vqtrqor.chm"), std::string::npos);
    }
}

TEST_F(MainWindowTest, TopicsThatOpenNothingCloseTheModuleAgain) {
    // Topic 214 returns 1 and 222 returns 0, but neither leaves a window. Each one notifies the
    // host once that the module closed.
    EXPECT_EQ(Open(214), 1);
    EXPECT_EQ(Main(), nullptr);
    EXPECT_EQ(Open(222), 0);
    EXPECT_EQ(Main(), nullptr);
    EXPECT_EQ(host.Count(CBNotifyQORClosed), 2);
}

TEST_F(MainWindowTest, TheSuppliesTopicOpensTheSuppliesAddressAndTheHomePage) {
    ASSERT_EQ(Open(700), 1);
    ASSERT_EQ(Calls().size(), 1u);
    // The supplies topic makes exactly one UI call and shows the home page, index 0.
    EXPECT_EQ(Calls()[0].kind, 3);
    EXPECT_EQ(ActivePage(), 0);
}

TEST_F(MainWindowTest, BadCallsFromTheHostGetAResultOfZero) {
    // With no window open, topic and status calls return 0.
    EXPECT_EQ(EntryDisplayTopic(100, &host.status), 0);
    EXPECT_EQ(EntryUpdateStatus(&host.status), 0);
    // A null printer name fails initialisation, and so does one of 300 characters.
    EXPECT_EQ(EntryInit(nullptr, 100, &host.status, &host.port, &FakeHost::Callback), 0);
    std::string longName(300, 'p');
    EXPECT_EQ(EntryInit(longName.c_str(), 100, &host.status, &host.port, &FakeHost::Callback), 0);
    EXPECT_EQ(Main(), nullptr);
    MSG msg{};
    // A null message and an empty one are both left unhandled.
    EXPECT_EQ(EntryFilterDllMsg(nullptr), 0);
    EXPECT_EQ(EntryFilterDllMsg(&msg), 0);
}

TEST_F(MainWindowTest, NullRecordsOpenTheWindowWithWhatIsKnown) {
    // Null status and port records still open the window. A null status update is refused, while a
    // topic with null status still switches pages.
    EXPECT_EQ(EntryInit(printer.c_str(), 100, nullptr, nullptr, &FakeHost::Callback), 1);
    ASSERT_TRUE(Main()->HasMainWindow());
    EXPECT_EQ(EntryUpdateStatus(nullptr), 0);
    EXPECT_EQ(EntryDisplayTopic(101, nullptr), 1);
    EXPECT_EQ(ActivePage(), 1);
}

TEST_F(MainWindowTest, ASecondInitReplacesTheFirstWindowAndWarns) {
    ASSERT_EQ(Open(100), 1);
    HWND first = *Main();
    ASSERT_EQ(Open(101), 1);
    // A second init destroys the first window and keeps a new one. It logs the warning between two
    // banner lines and does not tell the host the module closed.
    EXPECT_FALSE(::IsWindow(first));
    EXPECT_TRUE(Main()->HasMainWindow());
    EXPECT_EQ(ActivePage(), 1);
    EXPECT_TRUE(log.HasSequence({"!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!",
                                 "QORInit called when we are already running",
                                 "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!"}));
    EXPECT_EQ(host.Count(CBNotifyQORClosed), 0);
}

TEST_F(MainWindowTest, TheLogNamesEachExportWithItsArguments) {
    ASSERT_EQ(Open(103), 1);
    // The log entry for init lists the printer name and the topic.
    EXPECT_TRUE(log.HasSequence({"QORInit", printer, "103"}));
    EntryUpdateStatus(&host.status);
    EXPECT_TRUE(log.Contains("QORUpdateStatus"));
    EntryTerminateNow();
    EXPECT_TRUE(log.Contains("QORTerminateNow"));
}

TEST_F(MainWindowTest, EnterPressesTheFocusedButtonAsSpaceDoes) {
    ASSERT_EQ(Open(100), 1);
    HWND button = ::GetDlgItem(*Main(), IDC_NAV_FEATURES);
    MSG msg{button, WM_KEYDOWN, VK_RETURN, 0, 0, {}};
    EntryFilterDllMsg(&msg);
    // EntryFilterDllMsg rewrites the message in place: Enter on a button becomes Space, so the
    // button is pressed as Space presses it.
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(VK_SPACE));
}

TEST_F(MainWindowTest, DisplayTopicSwitchesPagesInTheOpenWindow) {
    ASSERT_EQ(Open(100), 1);
    struct Case {
        int topic;
        int page;
    };
    const Case cases[] = {{101, 1}, {225, 2}, {105, 5}, {204, 3}, {104, 4}, {999, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic);
        EXPECT_EQ(EntryDisplayTopic(c.topic, &host.status), 1);
        EXPECT_EQ(ActivePage(), c.page);
    }
    // Status updates change no page.
    Click(IDC_NAV_ADVANCED);
    EXPECT_EQ(EntryUpdateStatus(&host.status), 1);
    EXPECT_EQ(ActivePage(), 5);
}

namespace {
// The navigation descriptions: the main window's own labels without a control id.
int VisibleDescriptions() {
    int count = 0;
    for (HWND child = ::GetWindow(*theCQORTabDlg, GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        char name[16] = {};
        ::GetClassNameA(child, name, sizeof name);
        if (::lstrcmpiA(name, "Static") == 0 && ::GetDlgCtrlID(child) == 0 &&
            ::IsWindowVisible(child))
            ++count;
    }
    return count;
}
} // namespace

TEST_F(MainWindowTest, OnHomeTheOtherButtonsShowTheirDescriptionsUntilAnotherPageIsChosen) {
    ASSERT_EQ(Open(100), 1);
    // On the home page five descriptions are visible. Choosing another page, by click or by a
    // topic, hides them all.
    EXPECT_EQ(VisibleDescriptions(), 5);
    Click(IDC_NAV_INK);
    EXPECT_EQ(VisibleDescriptions(), 0);
    ASSERT_EQ(Open(103), 1);
    EXPECT_EQ(VisibleDescriptions(), 0);
}

// Digits, punctuation, Enter and a letter are sent as WM_CHAR and WM_SYSCHAR to the home page's
// close button. The window must survive all of them.
TEST_F(MainWindowTest, TypedCharactersOnAPageButtonAreHandledAndReturn) {
    ASSERT_EQ(Open(100), 1);
    HWND home = Main()->GetPageSheet()->GetQorPage(kHomePage)->m_hWnd;
    HWND close = ::GetDlgItem(home, IDC_HOME_CLOSE);
    ::SetFocus(close);
    for (WPARAM key : {WPARAM('7'), WPARAM('>'), WPARAM(VK_RETURN), WPARAM('c')}) {
        MSG msg{close, WM_CHAR, key, 0, 0, {}};
        EntryFilterDllMsg(&msg);
        MSG system{close, WM_SYSCHAR, key, 0, 0, {}};
        EntryFilterDllMsg(&system);
    }
    EXPECT_TRUE(Main()->HasMainWindow());
}

// Every button of every page gets a posted Enter press, a character and an Enter release. The
// release lParam 0xC0000001 sets the previous-state and transition bits with a repeat count of 1.
TEST_F(MainWindowTest, KeysOnEveryButtonOfEveryPageAreHandledAndReturn) {
    ASSERT_EQ(Open(100), 1);
    for (UINT nav = IDC_NAV_HOME; nav <= IDC_NAV_ADVANCED; ++nav) {
        Click(nav);
        HWND page = Main()->GetPageSheet()->GetActivePage()->m_hWnd;
        for (HWND child = ::GetWindow(page, GW_CHILD); child;
             child = ::GetWindow(child, GW_HWNDNEXT)) {
            char name[32] = {};
            ::GetClassNameA(child, name, sizeof name);
            // Closing buttons would end the test; hidden ones get the keys too.
            int id = ::GetDlgCtrlID(child);
            // Close buttons and the visible OK and Cancel-or-Help buttons are skipped, because
            // pressing them would end the window mid-loop.
            if (std::string(name) != "Button" || id == IDC_PAGE_CLOSE || id == IDC_HOME_CLOSE ||
                (::IsWindowVisible(child) && (id == IDC_PAGE_OK || id == IDC_PAGE_CANCEL_OR_HELP)))
                continue;
            ::PostMessageA(child, WM_KEYDOWN, VK_RETURN, 1);
            ::PostMessageA(child, WM_CHAR, 'x', 1);
            ::PostMessageA(child, WM_KEYUP, VK_RETURN, 0xC0000001);
            Pump();
            // If a key still closed the window, the test stops instead of using the gone page.
            if (!Main())
                return;
        }
    }
}

TEST_F(MainWindowTest, TabMovesFromTheCurrentPageButtonIntoThePage) {
    ASSERT_EQ(Open(100), 1);
    HWND home = ::GetDlgItem(*Main(), IDC_NAV_HOME);
    ::SetFocus(home);
    ASSERT_EQ(::GetFocus(), home);
    MSG down{home, WM_KEYDOWN, VK_TAB, 0, 0, {}};
    // EntryFilterDllMsg reports Tab on the current page's button as handled, and focus moves to a
    // control inside the active page.
    EXPECT_TRUE(EntryFilterDllMsg(&down));
    HWND page = Main()->GetPageSheet()->GetActivePage()->m_hWnd;
    EXPECT_TRUE(::IsChild(page, ::GetFocus()));
}
