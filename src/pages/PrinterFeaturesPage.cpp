/*
 * Builds and runs the printer features page: three drop-down lists of subjects, each with a show
 * button that opens the chosen subject's help topic, plus headings, a manual link, a rewards link
 * and the ink levels. The lists and headings depend on three product options read through the main
 * window object, so the work that reads them returns early while g_pQORTabDlg is null.
 * OnInitDialog dresses the controls, Refresh refills the lists once the page window exists, and
 * the main window's one-shot timer may later call OpenFeatureList to drop a list open.
 */
#include "PrinterFeaturesPage.h"

#include "CSpy.h"
#include "GuiFont.h"
#include "main/QORTabDlg.h"
#include "resource.h"

namespace {
constexpr COLORREF kHeadingColor = RGB(0, 0, 0);
// Indexed from zero, while lists are numbered 1 to 3 elsewhere; the three arrays line up entry for
// entry.
constexpr UINT kLists[] = {IDC_FEATURES_LIST1, IDC_FEATURES_LIST2, IDC_FEATURES_LIST3};
constexpr UINT kShowButtons[] = {IDC_FEATURES_SHOW1, IDC_FEATURES_SHOW2, IDC_FEATURES_SHOW3};
constexpr UINT kHeadings[] = {IDC_FEATURES_HEADING1, IDC_FEATURES_HEADING2, IDC_FEATURES_HEADING3};
// The manual link's text starts right of its badge.
constexpr int kManualTextLeft = 40;

const NvoProduct& Options() {
    return g_pQORTabDlg->m_Product;
}

// Maps a list number to its control: ListControl(2) is kLists[1], IDC_FEATURES_LIST2; list must be
// 1 to 3.
UINT ListControl(int list) {
    return kLists[list - 1];
}
} // namespace

BEGIN_MESSAGE_MAP(CQORPrinterFeaturesPage, CQORPage)
ON_COMMAND(IDC_FEATURES_SHOW1, OnShowList1)
ON_COMMAND(IDC_FEATURES_SHOW2, OnShowList2)
ON_COMMAND(IDC_FEATURES_SHOW3, OnShowList3)
ON_COMMAND(IDC_FEATURES_MANUAL_LINK, OpenUserGuide)
ON_COMMAND(IDC_PAGE_WEB_LINK, OnRewardsLink)
END_MESSAGE_MAP()

CQORPrinterFeaturesPage::CQORPrinterFeaturesPage()
    : CQORPage(IDD_PAGE_FEATURES, OrderButton::OrderDialog) {}

FeatureModel CQORPrinterFeaturesPage::Model() {
    // Each field is true when its option compares equal to 1, read afresh at every call.
    return {Options().CompareSetting("IDO_AIO_FAMILY", 1) != 0,
            Options().CompareSetting("IDO_FIND_PRINTABLE_USER_GUIDE", 1) != 0,
            Options().CompareSetting("IDO_PANEL_MENU", 1) != 0};
}

BOOL CQORPrinterFeaturesPage::OnInitDialog() {
    CSpy spy;
    spy.OutputData("CQORPrinterFeaturesPage::OnInitDialog()");
    CQORPage::OnInitDialog();
    m_Title.SetTextId(IDS_FEATURES_TITLE);
    // The two pictures are set up before the check below, so they are ready even with no main
    // window object.
    m_Pictures[0].Init(IDC_PAGE_PICTURE1, this, IDB_MAIN_LOGO, kKeyColor, BITMAP_TOPLEFT);
    m_Pictures[1].Init(IDC_PAGE_PICTURE2, this, IDB_HOME_PICTURE2, kKeyColor, BITMAP_STRETCHED);
    if (!g_pQORTabDlg)
        return TRUE;
    InitHeadings(Model().allInOne);
    InitLinks();
    // The ink display is handed the main window's ink record.
    m_InkLevels.Init(this, &g_pQORTabDlg->m_Records.ink);
    return TRUE;
}

void CQORPrinterFeaturesPage::InitHeadings(bool allInOne) {
    // One text per heading, in kHeadings order; the all-in-one wording replaces only the first
    // two.
    const UINT texts[] = {
        static_cast<UINT>(allInOne ? IDS_FEATURES_HEADING1_AIO : IDS_FEATURES_HEADING1),
        static_cast<UINT>(allInOne ? IDS_FEATURES_HEADING2_AIO : IDS_FEATURES_HEADING2),
        IDS_FEATURES_HEADING3};
    CString size;
    // The point size is read from a string resource, so each language's resources set it.
    size.LoadString(IDS_POINT_SIZE_SMALL);
    for (size_t index = 0; index < m_Headings.size(); ++index) {
        transbkstatic& heading = m_Headings[index];
        heading.Init(kHeadings[index], this);
        heading.SetTextId(texts[index]);
        heading.SetBold(TRUE);
        heading.SetTextColor(kHeadingColor);
        heading.SetPointSize(CGUIFont::PointTenthsFromText(size));
    }
}

void CQORPrinterFeaturesPage::InitLinks() {
    // A button's pictures are set only when it was bound to its control.
    for (size_t index = 0; index < m_ShowButtons.size(); ++index)
        if (m_ShowButtons[index].Init(kShowButtons[index], this))
            m_ShowButtons[index].SetBitmaps(IDB_FEATURES_SHOW, IDB_FEATURES_SHOW_HOVER,
                                            IDB_FEATURES_SHOW_PRESSED, kKeyColor);
    if (m_ManualLink.Init(IDC_FEATURES_MANUAL_LINK, this)) {
        // The link has no pressed picture (0); its text starts kManualTextLeft right of the badge
        // and wraps at word breaks.
        m_ManualLink.SetBitmaps(IDB_FEATURES_MANUAL_LINK, IDB_FEATURES_MANUAL_LINK_HOVER, 0,
                                kKeyColor);
        m_ManualLink.SetTextId(IDS_FEATURES_MANUAL_LINK);
        m_ManualLink.SetTextOffset(kManualTextLeft, 0);
        m_ManualLink.SetAlignment(DT_WORDBREAK);
    }
    InitWebLink(m_RewardsCaption, IDS_FEATURES_REWARD_CAPTION, m_RewardsLink,
                IDS_FEATURES_REWARD_LINK, "IDO_REWARD_URL_OVERRIDE");
}

void CQORPrinterFeaturesPage::FillLists() {
    const FeatureModel model = Model();
    for (int list = 1; list <= 3; ++list) {
        CWindow combo = GetDlgItem(static_cast<int>(ListControl(list)));
        // Filled without drawing each item as it comes, then drawn once.
        combo.SendMessage(WM_SETREDRAW, FALSE);
        combo.SendMessage(CB_RESETCONTENT);
        for (const FeatureSubject& subject : FeatureSubjects(list, model)) {
            CString text;
            text.LoadString(subject.textId);
            combo.SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        // Selects the first subject, so a show press right after filling has one; turning redraw
        // back on does not itself repaint, hence the Invalidate.
        combo.SendMessage(CB_SETCURSEL, 0);
        combo.SendMessage(WM_SETREDRAW, TRUE);
        combo.Invalidate();
    }
}

void CQORPrinterFeaturesPage::ShowSubject(int list) {
    if (!g_pQORTabDlg)
        return;
    // CB_GETCURSEL gives CB_ERR (-1) when nothing is selected; that goes to FeatureTopic as it is,
    // and a topic of 0 opens nothing.
    const LRESULT index = GetDlgItem(static_cast<int>(ListControl(list))).SendMessage(CB_GETCURSEL);
    const DWORD topic = FeatureTopic(list, static_cast<int>(index), Model());
    CSpy().OutputEach("CQORPrinterFeaturesPage::ShowSubject()", list, static_cast<int>(index),
                      static_cast<int>(topic));
    if (topic)
        g_pQORTabDlg->ShowHelpTopic(topic, Owner());
}

void CQORPrinterFeaturesPage::OnRewardsLink() {
    m_RewardsLink.FollowLink("IDO_REWARD_SUBURL", TRUE);
}

void CQORPrinterFeaturesPage::Refresh() {
    // Before the page window exists this does nothing, and the lists stay unfilled until a later
    // call.
    if (!g_pQORTabDlg || !IsWindow())
        return;
    FillLists();
    UpdateClosingButtons();
    Invalidate();
}

void CQORPrinterFeaturesPage::UpdateInkLevels(INKINFO* ink) {
    if (IsWindow())
        m_InkLevels.Update(ink);
}

void CQORPrinterFeaturesPage::PaintContent(HDC dc) {
    // Each paint draws the ink levels and brings the closing buttons up to date.
    m_InkLevels.Draw(dc);
    UpdateClosingButtons();
}

void CQORPrinterFeaturesPage::OpenFeatureList(int list) {
    // Called from the main window's one-shot timer with the list number the sheet kept; a number
    // outside 1..3, or a missing page or combo window, does nothing.
    if (list < 1 || list > 3 || !IsWindow())
        return;
    CWindow combo = GetDlgItem(static_cast<int>(ListControl(list)));
    if (!combo.IsWindow())
        return;
    combo.SetFocus();
    // Takes the focus first, then drops the list only when it is not already down.
    if (!combo.SendMessage(CB_GETDROPPEDSTATE))
        combo.SendMessage(CB_SHOWDROPDOWN, TRUE);
}
