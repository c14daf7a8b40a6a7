// Every language's resource module as a user meets it: the same dialogs, controls and strings as
// the English one, texts that fit their controls, and keys that reach every control without two
// answering the same mnemonic.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Frees a loaded module when its UniqueLibrary goes out of scope, so each LoadLibraryA in the
// fixture is matched by one FreeLibrary.
struct LibraryDeleter {
    void operator()(HMODULE module) const { FreeLibrary(module); }
};
// Destroys a window when its UniqueWindow is dropped, so the dialogs created for each check are
// torn down at the end of their loop pass.
struct WindowDeleter {
    void operator()(HWND window) const { DestroyWindow(window); }
};
using UniqueLibrary = std::unique_ptr<std::remove_pointer_t<HMODULE>, LibraryDeleter>;
using UniqueWindow = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDeleter>;

// Handles no message, so each dialog shows exactly what its template holds: no code fills in
// texts, hides controls or moves them.
INT_PTR CALLBACK IdleDialogProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

// Callback for EnumResourceNamesW. It keeps only numeric ids, passes over resources named by a
// string, and returns TRUE so the enumeration runs to the end. The vector arrives through the
// LONG_PTR parameter.
BOOL CALLBACK collectIds(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) {
    if (IS_INTRESOURCE(name))
        reinterpret_cast<std::vector<UINT>*>(found)->push_back(
            static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name)));
    return TRUE;
}

// Numeric ids of one resource type, in the order the enumeration yields them; a type the module
// lacks gives an empty vector.
std::vector<UINT> resourceIds(HMODULE module, LPCWSTR type) {
    std::vector<UINT> ids;
    EnumResourceNamesW(module, type, collectIds, reinterpret_cast<LONG_PTR>(&ids));
    return ids;
}

// Every string id of a module: sixteen to a string table block.
std::vector<UINT> stringIds(HMODULE module) {
    std::vector<UINT> ids;
    // String table resources are named by a block number n, which holds ids (n - 1) * 16 through n
    // * 16 - 1: block 1 holds 0 to 15, block 3 holds 32 to 47.
    for (UINT block : resourceIds(module, MAKEINTRESOURCEW(6))) { // RT_STRING
        for (UINT id = (block - 1) * 16; id < block * 16; ++id) {
            const wchar_t* text = nullptr;
            // With a buffer length of 0, LoadStringW stores a pointer to the text inside the
            // resource and returns its length. An empty slot returns 0 and its id is left out.
            if (LoadStringW(module, id, reinterpret_cast<LPWSTR>(&text), 0) > 0)
                ids.push_back(id);
        }
    }
    return ids;
}

// Copies the text with its counted length, because the resource text the pointer reaches is not
// null-terminated; a missing id yields an empty string.
std::wstring loadString(HMODULE module, UINT id) {
    const wchar_t* text = nullptr;
    const int length = LoadStringW(module, id, reinterpret_cast<LPWSTR>(&text), 0);
    return length > 0 ? std::wstring(text, static_cast<size_t>(length)) : std::wstring();
}

std::string narrow(const std::wstring& text) {
    // Converts to UTF-8 for gtest messages. One UTF-16 unit never needs more than 3 UTF-8 bytes,
    // so size * 4 + 1 leaves room for the text and the terminator.
    std::string utf8(text.size() * 4 + 1, '\0');
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, utf8.data(),
                                           static_cast<int>(utf8.size()), nullptr, nullptr);
    // A source length of -1 makes the returned count include the terminator, which is dropped
    // here; a failed conversion leaves an empty string.
    utf8.resize(length > 0 ? static_cast<size_t>(length - 1) : 0);
    return utf8;
}

// The conversions of a format text in their order ("%d %s"), which the code fills in.
std::wstring conversionsOf(const std::wstring& text) {
    std::wstring found;
    // Each '%' starts a conversion. Flags, width and precision (any non-letters) are skipped, then
    // any l or h modifiers, and the letter that ends it is kept with them. "%5.2lf" yields "%5.2lf
    // ", "%%" yields "%% ", and a '%' as the last character yields nothing.
    for (size_t at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != L'%')
            continue;
        size_t end = at + 1;
        while (end < text.size() && !iswalpha(text[end]) && text[end] != L'%')
            ++end;
        while (end < text.size() && (text[end] == L'l' || text[end] == L'h'))
            ++end;
        // A '%' whose conversion runs off the end adds nothing; at then jumps past what was read,
        // so those characters are not scanned again.
        if (end < text.size())
            found += text.substr(at, end - at + 1) + L' ';
        at = end;
    }
    return found;
}

// The mnemonic of a control's text: the letter after a single '&', upper-cased; 0 for none.
wchar_t mnemonicOf(const std::wstring& text) {
    for (size_t at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != L'&')
            continue;
        // "&&" is an escaped ampersand shown as '&', so both characters are stepped over and the
        // search goes on: "Save && E&xit" gives 'X'.
        if (text[at + 1] == L'&') {
            ++at;
            continue;
        }
        // CharUpperW, given a character in the low word of its argument instead of a pointer,
        // returns that character upper-cased in the same form, so no buffer is needed.
        return static_cast<wchar_t>(reinterpret_cast<ULONG_PTR>(
            CharUpperW(reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(text[at + 1])))));
    }
    return 0;
}

// GetClassNameW fills at most 32 characters; the class names the tests compare all fit.
std::wstring classOf(HWND window) {
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    return name;
}

std::wstring textOf(HWND window) {
    // Reserves the reported length plus one for the terminator GetWindowTextW writes, then trims
    // to the count actually copied; a failure leaves an empty string.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(std::max(GetWindowTextW(window, text.data(),
                                                            static_cast<int>(text.size())),
                                             0)));
    return text;
}

// Direct children only, in z-order. A dialog created from a template has its controls in template
// order, which is the order the tests compare.
std::vector<HWND> childrenOf(HWND dialog) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

// Runs once per language module named by the parameter, with English as the reference every module
// is held against. English is also a parameter, so it is checked against itself.
class LanguageModule : public ::testing::TestWithParam<const char*> {
protected:
    // English is loaded once for the whole suite and shared by every test through english().
    static void SetUpTestSuite() { s_english.reset(LoadLibraryA("vqtrqorr.dll")); }
    static void TearDownTestSuite() { s_english.reset(); }

    void SetUp() override {
        ASSERT_NE(english(), nullptr) << "vqtrqorr.dll did not load";
        // Each test loads its own module; for the English parameter this is a second load of the
        // same file, which only adds a reference.
        m_module.reset(LoadLibraryA(GetParam()));
        ASSERT_NE(module(), nullptr) << GetParam() << " did not load";
        // An invisible popup that owns the created dialogs, so each dialog has a top-level owner
        // without anything being shown. Members are destroyed in reverse order, so it goes before
        // m_module.
        m_owner.reset(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 800, 600, nullptr,
                                      nullptr, nullptr, nullptr));
    }

    static HMODULE english() { return s_english.get(); }
    HMODULE module() const { return m_module.get(); }

    // Creates a modeless dialog from the given module's template; it returns null when the module
    // has no such template, and the tests assert against that.
    UniqueWindow createDialog(HMODULE from, UINT id) const {
        return UniqueWindow(
            CreateDialogParamW(from, MAKEINTRESOURCEW(id), m_owner.get(), IdleDialogProc, 0));
    }

private:
    static UniqueLibrary s_english;
    UniqueLibrary m_module;
    UniqueWindow m_owner;
};

UniqueLibrary LanguageModule::s_english;

// Every id English holds must have text in this module with the same conversions. For example,
// English "%d pages" against "%s Seiten" fails, while "Seiten: %d" passes.
TEST_P(LanguageModule, HoldsEveryStringOfTheEnglishModuleWithItsConversions) {
    const std::vector<UINT> ids = stringIds(english());
    ASSERT_FALSE(ids.empty());
    for (UINT id : ids) {
        SCOPED_TRACE("string " + std::to_string(id));
        const std::wstring own = loadString(module(), id);
        EXPECT_FALSE(own.empty());
        EXPECT_EQ(narrow(conversionsOf(own)), narrow(conversionsOf(loadString(english(), id))))
            << narrow(own);
    }
}

// A dialog missing from the module fails at the assertion. One present must have the same control
// ids in the same order, since the code binds controls by id and dialog Tab order follows that
// order.
TEST_P(LanguageModule, HoldsEveryDialogWithTheControlsTheCodeBinds) {
    for (UINT id : resourceIds(english(), MAKEINTRESOURCEW(5))) { // RT_DIALOG
        SCOPED_TRACE("dialog " + std::to_string(id));
        UniqueWindow theirs = createDialog(english(), id);
        UniqueWindow own = createDialog(module(), id);
        ASSERT_NE(own, nullptr);
        std::vector<int> expected;
        std::vector<int> found;
        for (HWND child : childrenOf(theirs.get()))
            expected.push_back(GetDlgCtrlID(child));
        for (HWND child : childrenOf(own.get()))
            found.push_back(GetDlgCtrlID(child));
        EXPECT_EQ(found, expected);
    }
}

// A text a control shows itself (not one the code draws) fits it: on one line where the control
// keeps to one line, within its height where it wraps. Measured with the dialog's own font.
TEST_P(LanguageModule, TextsFitTheirControls) {
    // The screen DC is borrowed to measure texts; each control's font is selected into it and the
    // previous font is put back before the next control.
    HDC screen = GetDC(nullptr);
    // These dialog ids come from the tested module, not from English.
    for (UINT id : resourceIds(module(), MAKEINTRESOURCEW(5))) {
        SCOPED_TRACE("dialog " + std::to_string(id));
        UniqueWindow dialog = createDialog(module(), id);
        ASSERT_NE(dialog, nullptr);
        for (HWND child : childrenOf(dialog.get())) {
            const std::wstring text = textOf(child);
            const std::wstring kind = classOf(child);
            const LONG style = GetWindowLongW(child, GWL_STYLE);
            RECT box = {};
            GetClientRect(child, &box);
            // DT_CALCRECT makes DrawTextW only measure. Given a width, it widens the rectangle for
            // a word longer than that width and sets the bottom to the height of all lines; room
            // starts as the client width.
            UINT format = DT_CALCRECT | DT_EXPANDTABS;
            int room = box.right;
            if (kind == L"Static") {
                const LONG type = style & SS_TYPEMASK;
                // Only plain text statics show their text; icon, bitmap, frame and owner-drawn
                // statics are skipped.
                if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT &&
                    type != SS_LEFTNOWORDWRAP)
                    continue;
                format |= type == SS_LEFTNOWORDWRAP ? DT_SINGLELINE : DT_WORDBREAK;
                // With SS_NOPREFIX the control shows '&' as it stands, so the text is measured the
                // same way.
                if (style & SS_NOPREFIX)
                    format |= DT_NOPREFIX;
            } else if (kind == L"Button") {
                const LONG type = style & BS_TYPEMASK;
                // Owner-drawn buttons are painted by the code, and group boxes put their text on
                // the frame, so neither is measured.
                if (type == BS_OWNERDRAW || type == BS_GROUPBOX)
                    continue;
                const bool pushed = type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
                // A push button's frame, a box's or a round's mark beside the text.
                room -= pushed ? 6 : GetSystemMetrics(SM_CXMENUCHECK) + 4;
                // For example, a check box 120 pixels wide with a check mark metric of 15 leaves
                // 120 - 19 = 101 pixels for its text.
                format |= (style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
            } else {
                continue;
            }
            if (text.empty())
                continue;
            // WM_GETFONT gives the font the dialog manager set from the template; measuring in
            // another font would give other widths.
            HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageW(child, WM_GETFONT, 0, 0));
            HGDIOBJ old = SelectObject(screen, font);
            RECT needed = {0, 0, room, 0};
            DrawTextW(screen, text.c_str(), static_cast<int>(text.size()), &needed, format);
            SelectObject(screen, old);
            // For a single-line text needed.right is its full width; for a wrapped one it exceeds
            // room only when a word cannot be broken.
            EXPECT_LE(needed.right, room) << narrow(text) << " is wider than control "
                                          << GetDlgCtrlID(child);
            EXPECT_LE(needed.bottom, box.bottom) << narrow(text) << " is taller than control "
                                                 << GetDlgCtrlID(child);
        }
    }
    ReleaseDC(nullptr, screen);
}

TEST_P(LanguageModule, NoTwoControlsOfAWindowShareAMnemonic) {
    const std::vector<UINT> dialogs = resourceIds(module(), MAKEINTRESOURCEW(5));
    ASSERT_FALSE(dialogs.empty());
    // The walk reads the controls' texts: windows with keys to press are found.
    size_t windowsWithMnemonics = 0;
    for (UINT id : dialogs) {
        SCOPED_TRACE("dialog " + std::to_string(id));
        UniqueWindow dialog = createDialog(module(), id);
        ASSERT_NE(dialog, nullptr);
        // The mnemonics found so far in this dialog, with their texts for the failure message;
        // each new one is compared with every earlier one.
        std::vector<std::pair<wchar_t, std::wstring>> seen;
        for (HWND child : childrenOf(dialog.get())) {
            const std::wstring text = textOf(child);
            // In an SS_NOPREFIX static the '&' is shown as a character and gives no key, so it
            // cannot clash.
            if (classOf(child) == L"Static" && (GetWindowLongW(child, GWL_STYLE) & SS_NOPREFIX))
                continue;
            const wchar_t letter = mnemonicOf(text);
            if (!letter)
                continue;
            for (const auto& [other, otherText] : seen)
                EXPECT_NE(other, letter)
                    << "\"" << narrow(otherText) << "\" and \"" << narrow(text) << "\"";
            seen.emplace_back(letter, text);
        }
        windowsWithMnemonics += !seen.empty();
    }
    // Requires more than half: with 8 dialogs at least 5 must show a mnemonic, and with 7 at least
    // 4, as integer division rounds the half down.
    EXPECT_GT(windowsWithMnemonics, dialogs.size() / 2);
}

// Every control that acts is reached by keys alone: Tab from stop to stop, and the arrow keys
// inside each stop's group, as the dialog manager moves the focus on each key.
TEST_P(LanguageModule, TabAndArrowsReachEveryControlThatActs) {
    // A control counts only when the template shows it enabled. Group boxes are frames and statics
    // are not listed, so only controls a user can operate must be reached.
    const auto acts = [](HWND control) {
        const std::wstring kind = classOf(control);
        const LONG style = GetWindowLongW(control, GWL_STYLE);
        if ((style & (WS_VISIBLE | WS_DISABLED)) != WS_VISIBLE)
            return false; // the code shows and enables it when it has a use
        if (kind == L"Button")
            return (style & BS_TYPEMASK) != BS_GROUPBOX;
        return kind == L"Edit" || kind == L"ComboBox" || kind == L"ListBox" ||
               kind == L"SysListView32" || kind == L"SysTreeView32" ||
               kind == L"msctls_trackbar32";
    };
    // Builds a key-down message aimed at the focused control and hands it to IsDialogMessageW,
    // which moves the focus as the dialog manager would; it returns the new focus.
    const auto press = [](HWND dialog, UINT key) {
        MSG message = {GetFocus(), WM_KEYDOWN, key, 0, 0, {0, 0}};
        IsDialogMessageW(dialog, &message);
        return GetFocus();
    };
    for (UINT id : resourceIds(module(), MAKEINTRESOURCEW(5))) {
        SCOPED_TRACE("dialog " + std::to_string(id));
        UniqueWindow dialog = createDialog(module(), id);
        ASSERT_NE(dialog, nullptr);
        HWND shown = dialog.get();
        // A page is a child dialog: it stands in a window of its own for the walk.
        UniqueWindow frame;
        if (GetWindowLongW(shown, GWL_STYLE) & WS_CHILD) {
            frame.reset(CreateWindowExW(WS_EX_CONTROLPARENT, L"STATIC", L"", WS_POPUP, 0, 0, 800,
                                        600, nullptr, nullptr, nullptr, nullptr));
            // The page keeps its own dialog handle for IsDialogMessageW and the tab walk; only
            // showing and bringing to the foreground go through the frame.
            SetParent(shown, frame.get());
            ShowWindow(shown, SW_SHOWNA);
            shown = frame.get();
        }
        ShowWindow(shown, SW_SHOW);
        // Showing the window and bringing it to the foreground come before any focus is set.
        SetForegroundWindow(shown);
        std::vector<HWND> waiting;
        for (HWND child : childrenOf(dialog.get()))
            if (acts(child))
                waiting.push_back(child);
        // The first Tab stop is where the walk starts, and Tab landing on it again marks one full
        // round.
        HWND first = GetNextDlgTabItem(dialog.get(), nullptr, FALSE);
        if (!first) {
            EXPECT_TRUE(waiting.empty()) << "no Tab stop, yet controls that act";
            continue;
        }
        SetFocus(first);
        // Removes the focus and all its ancestors from waiting, so a control whose inner child
        // takes the focus, such as a combo box's edit, counts as reached.
        const auto reached = [&waiting](HWND focus) {
            for (HWND at = focus; at; at = GetParent(at))
                waiting.erase(std::remove(waiting.begin(), waiting.end(), at), waiting.end());
        };
        // Each stop once round, and within it its group once round.
        for (size_t stop = 0; stop <= waiting.size() + 64 && !waiting.empty(); ++stop) {
            // The bound is re-read each pass: the controls still waiting plus 64, so a Tab cycle
            // that never returns to the first stop cannot run forever.
            const HWND stopFocus = GetFocus();
            reached(stopFocus);
            HWND inGroup = stopFocus;
            // At most 32 Down presses per group; the group is done when the focus comes back to
            // the stop or the presses run out.
            for (int step = 0; step < 32; ++step) {
                inGroup = press(dialog.get(), VK_DOWN);
                reached(inGroup);
                if (inGroup == stopFocus)
                    break;
            }
            // The focus returns to the stop so that Tab moves on from it rather than from wherever
            // the arrows left it.
            SetFocus(stopFocus);
            if (press(dialog.get(), VK_TAB) == first)
                break;
        }
        // What is left in waiting was never reached by Tab or an arrow; each such control fails
        // the test with its id and text.
        for (HWND missed : waiting)
            ADD_FAILURE() << "control " << GetDlgCtrlID(missed) << " (\"" << narrow(textOf(missed))
                          << "\") is reached by no key";
        ShowWindow(shown, SW_HIDE);
    }
}

// Runs every test once per language module; the lambda turns each file name into a readable test
// name.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageModule,
                         ::testing::Values("vqtrqorr.dll", "vqtrqorr_de.dll", "vqtrqorr_ar.dll"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             const std::string file = info.param;
                             return file == "vqtrqorr.dll" ? std::string("English")
                                    : file == "vqtrqorr_de.dll" ? std::string("German")
                                                                : std::string("Arabic");
                         });

} // namespace
