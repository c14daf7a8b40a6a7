// The resource module of the user's language: chosen by the locale's primary language, with
// English when the language's module is not installed.
#include "MainWindowFixture.h"
#include "TestEnvironment.h"
#include "host/ResourceLanguage.h"
#include "resource.h"

#include <string>

TEST(ResourceLanguage, TheLocalesLanguageNamesItsModuleAndEnglishIsTheBase) {
    const std::pair<const char*, std::string> cases[] = {
        {"00000409", "vqtrqorr.dll"},
        {"00000809", "vqtrqorr.dll"},
        {"00000407", "vqtrqorr_de.dll"},
        {"00000c07", "vqtrqorr_de.dll"},
        {"00000401", "vqtrqorr_ar.dll"},
        {"00000c01", "vqtrqorr_ar.dll"},
        {"0000040d", "vqtrqorr_he.dll"},
        {"0000040c", "vqtrqorr_fr.dll"},
        {"0000xyz9", "vqtrqorr.dll"},
        {"409", "vqtrqorr.dll"},
        {"", "vqtrqorr.dll"},
    };
    for (const auto& [locale, module] : cases)
        EXPECT_EQ(ResourceModuleFor(locale), module) << locale;
    EXPECT_EQ(ResourceModuleFor(nullptr), "vqtrqorr.dll");
}

class ResourceLanguageTest : public MainWindowTest {
protected:
    ResourceLanguageTest() { LeaveModuleState(); }
    // The file the module's texts come from.
    // How many pixels of the current page's icon colour the button shows at its left end (cx)
    // and at its right end (cy), as drawn on the screen.
    static SIZE IconPixelsAtEachEnd(HWND button) {
        constexpr COLORREF kCurrentIcon = RGB(14, 92, 140);
        constexpr int kIconEnd = 48;
        Pump();
        ::UpdateWindow(button);
        RECT box{};
        ::GetWindowRect(button, &box);
        HDC screen = ::GetDC(nullptr);
        SIZE found{0, 0};
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = 0; x < kIconEnd; ++x) {
                found.cx += ::GetPixel(screen, box.left + x, y) == kCurrentIcon;
                found.cy += ::GetPixel(screen, box.right - 1 - x, y) == kCurrentIcon;
            }
        ::ReleaseDC(nullptr, screen);
        return found;
    }
    static std::string LoadedResourceModule() {
        char path[MAX_PATH] = {};
        ::GetModuleFileNameA(g_hQORResModule, path, MAX_PATH);
        const std::string file(path);
        return file.substr(file.find_last_of('\\') + 1);
    }
    // Home's descriptions of the other pages, however long in the language, stay over the
    // buttons' column and off the page beside it.
    void ExpectDescriptionsWithinTheButtonColumn() const {
        RECT column{};
        ::GetWindowRect(::GetDlgItem(*Main(), IDC_NAV_HOME), &column);
        int descriptions = 0;
        for (HWND child = ::GetWindow(*Main(), GW_CHILD); child;
             child = ::GetWindow(child, GW_HWNDNEXT)) {
            char name[16] = {};
            ::GetClassNameA(child, name, sizeof name);
            if (::lstrcmpiA(name, "Static") != 0 || ::GetDlgCtrlID(child) != 0 ||
                !::IsWindowVisible(child))
                continue;
            ++descriptions;
            RECT box{};
            ::GetWindowRect(child, &box);
            EXPECT_GE(box.left, column.left);
            EXPECT_LE(box.right, column.right);
        }
        EXPECT_GT(descriptions, 0);
    }
};

TEST_F(ResourceLanguageTest, ALanguageWithoutItsModuleGetsEnglishAndALogLine) {
    testing_support::ScopedEnvironment french("VQTR_LOCALE", "0000040c");
    ASSERT_EQ(Open(kTopicHome), 1);
    EXPECT_EQ(LoadedResourceModule(), "vqtrqorr.dll");
    EXPECT_TRUE(log.Contains("No resource module for the user's language: English stands"));
    EXPECT_TRUE(log.Contains("vqtrqorr_fr.dll"));
}

// The build's languages: each speaks from its own module; the right-to-left one mirrors the pages
// and turns the main window's skin round, its button column on the right.
TEST_F(ResourceLanguageTest, EachLanguagesModuleIsTheOneLoadedAndArabicReadsRightToLeft) {
    const struct {
        const char* locale;
        const char* module;
        const char* languageName;
        bool rightToLeft;
        const char* heldJobTexts;
    } cases[] = {{"00000409", "vqtrqorr.dll", "english", false, "vqtrjswr.dll"},
                 {"00000407", "vqtrqorr_de.dll", "german", false, "vqtrjswr_de.dll"},
                 {"00000401", "vqtrqorr_ar.dll", "arabic", true, "vqtrjswr_ar.dll"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        testing_support::ScopedEnvironment locale("VQTR_LOCALE", c.locale);
        ASSERT_EQ(Open(kTopicHome), 1);
        EXPECT_EQ(LoadedResourceModule(), c.module);
        char name[32] = {};
        ::LoadStringA(g_hQORResModule, IDS_LANGUAGE_NAME, name, sizeof name);
        EXPECT_STREQ(name, c.languageName);
        EXPECT_EQ(QorModuleState()->bRightToLeft, c.rightToLeft);
        EXPECT_EQ(InResourcesLanguage("vqtrjswr.dll"), c.heldJobTexts);
        const auto mirrored = [](HWND window) {
            return (::GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
        };
        ASSERT_NE(Main(), nullptr);
        EXPECT_FALSE(mirrored(Main()->m_hWnd));
        CQORPageSheet* sheet = Main()->GetPageSheet();
        ASSERT_NE(sheet, nullptr);
        ASSERT_NE(sheet->GetActivePage(), nullptr);
        EXPECT_EQ(mirrored(sheet->GetActivePage()->m_hWnd), c.rightToLeft);
        // The button column stands before the page in the reading direction.
        RECT column{};
        RECT page{};
        ::GetWindowRect(::GetDlgItem(*Main(), IDC_NAV_HOME), &column);
        ::GetWindowRect(sheet->GetActivePage()->m_hWnd, &page);
        EXPECT_EQ(column.left > page.right, c.rightToLeft);
        EXPECT_EQ(column.right < page.left, !c.rightToLeft);
        // The current page's button shows its icon at the end the text starts from.
        const SIZE iconSides = IconPixelsAtEachEnd(::GetDlgItem(*Main(), IDC_NAV_HOME));
        EXPECT_GT(c.rightToLeft ? iconSides.cy : iconSides.cx, 0);
        EXPECT_EQ(c.rightToLeft ? iconSides.cx : iconSides.cy, 0);
        ExpectDescriptionsWithinTheButtonColumn();
        EntryTerminateNow();
        EXPECT_EQ(g_hQORResModule, nullptr);
    }
}

namespace {
// A file put beside the module under another name for as long as it lives.
class CopyBesideTheModule {
public:
    CopyBesideTheModule(const char* file, const char* name) : m_path(ModuleFolder() + name) {
        m_copied = ::CopyFileA((ModuleFolder() + file).c_str(), m_path.c_str(), FALSE) != FALSE;
    }
    ~CopyBesideTheModule() {
        if (m_copied)
            ::DeleteFileA(m_path.c_str());
    }
    CopyBesideTheModule(const CopyBesideTheModule&) = delete;
    CopyBesideTheModule& operator=(const CopyBesideTheModule&) = delete;
    bool Copied() const { return m_copied; }

private:
    std::string m_path;
    bool m_copied;
};

CString Text(UINT id) {
    CModuleStateScope scope(QorModuleState());
    CString text;
    text.LoadString(id);
    return text;
}
} // namespace

// A language's module made before the texts and dialogs it lacks: the window still opens whole,
// its own texts in the language and the rest in English, with a log line for each gap.
TEST_F(ResourceLanguageTest, WhatALanguagesModuleLacksComesInEnglishWithALogLine) {
    CopyBesideTheModule italian("partial_language_resources.dll", "vqtrqorr_it.dll");
    ASSERT_TRUE(italian.Copied());
    testing_support::ScopedEnvironment locale("VQTR_LOCALE", "00000410");
    ASSERT_EQ(Open(kTopicHome), 1);
    EXPECT_EQ(LoadedResourceModule(), "vqtrqorr_it.dll");
    EXPECT_STREQ(Text(IDS_MAIN_TITLE), "Assistente stampante");
    EXPECT_STREQ(Text(IDS_HOME_TITLE), "Home");
    EXPECT_TRUE(log.Contains("The language's resource module lacks a resource: English stands"));
    // Every page comes from the English dialogs.
    ASSERT_NE(Main(), nullptr);
    EXPECT_TRUE(::IsWindowVisible(*Main()));
    for (int topic : {101, 225, 105, 204, 104, 100}) {
        SCOPED_TRACE(topic);
        ASSERT_EQ(EntryDisplayTopic(topic, &host.status), 1);
        CPropertyPage* page = Main()->GetPageSheet()->GetActivePage();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(::IsWindowVisible(page->m_hWnd));
        EXPECT_NE(::GetWindow(page->m_hWnd, GW_CHILD), nullptr);
    }
    EntryTerminateNow();
}
