/*
 * These tests check that CDialog makes the same child controls from a dialog template as the
 * system dialog manager does. Both dialogs are built from one template, and their controls are
 * compared by index: class, text, id, styles, dialog-relative rectangle, font presence and
 * Unicode-ness, then the default button id. One test covers every integer-named dialog resource of
 * the resource module, each forced into a hidden popup; another covers a built template with two
 * default buttons, a border and an odd position. The rest check id lookup after controls change
 * and creation failure on an unknown class.
 */
#include "Dialog.h"
#include "DialogTemplate.h"
#include "Handles.h"
#include "Module.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {
// Returning TRUE only for WM_INITDIALOG lets the dialog manager set the default focus. Every other
// message gets its default handling.
INT_PTR CALLBACK PlainDialog(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG;
}

// What a control looks like to its users, relative to its dialog.
struct ControlFace {
    std::string className;
    std::string text;
    LONG_PTR id = 0;
    LONG_PTR style = 0;
    LONG_PTR exStyle = 0;
    RECT rect{};
    HFONT font = nullptr;
    BOOL unicode = FALSE;
};

// Children are walked in z-order from GW_CHILD, which is the order the dialog made them, because
// the two lists are compared index by index. The buffer keeps at most 255 characters of class name
// and text. GetWindowRect gives screen coordinates, which are mapped as two points into the
// dialog's client coordinates.
std::vector<ControlFace> FacesOf(HWND dialog) {
    std::vector<ControlFace> faces;
    for (HWND control = ::GetWindow(dialog, GW_CHILD); control;
         control = ::GetWindow(control, GW_HWNDNEXT)) {
        ControlFace face;
        char buffer[256] = {};
        ::GetClassNameA(control, buffer, sizeof buffer);
        face.className = buffer;
        ::GetWindowTextA(control, buffer, sizeof buffer);
        face.text = buffer;
        face.id = ::GetWindowLongPtrA(control, GWLP_ID);
        face.style = ::GetWindowLongPtrA(control, GWL_STYLE);
        face.exStyle = ::GetWindowLongPtrA(control, GWL_EXSTYLE);
        ::GetWindowRect(control, &face.rect);
        ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&face.rect), 2);
        face.font = reinterpret_cast<HFONT>(::SendMessageA(control, WM_GETFONT, 0, 0));
        face.unicode = ::IsWindowUnicode(control);
        faces.push_back(face);
    }
    return faces;
}

// Compares the controls the framework makes from a template with those the system's dialog
// manager makes from it.
void ExpectSameControls(const void* dialogTemplate, HINSTANCE instance, const char* name) {
    HWND system = ::CreateDialogIndirectParamA(
        instance, static_cast<const DLGTEMPLATE*>(dialogTemplate), nullptr, PlainDialog, 0);
    // The template's own instance is passed so that resource-named parts resolve in the same
    // module for the system dialog.
    ASSERT_NE(system, nullptr) << name;
    CDialog ours;
    ASSERT_TRUE(ours.CreateIndirect(static_cast<const DLGTEMPLATE*>(dialogTemplate))) << name;
    std::vector<ControlFace> expected = FacesOf(system);
    std::vector<ControlFace> made = FacesOf(ours);
    // Counts must match before the index-by-index loop, or indexing the shorter list would run
    // past its end.
    ASSERT_EQ(made.size(), expected.size()) << name;
    // Each dialog makes its own font, so handles are never compared across dialogs. A control that
    // has a font must use its own dialog's font, in both dialogs.
    HFONT systemFont = reinterpret_cast<HFONT>(::SendMessageA(system, WM_GETFONT, 0, 0));
    HFONT ourFont = ours.GetFont();
    for (size_t index = 0; index < made.size(); ++index) {
        const ControlFace& a = made[index];
        const ControlFace& b = expected[index];
        EXPECT_EQ(a.className, b.className) << name << " control " << index;
        EXPECT_EQ(a.text, b.text) << name << " control " << b.id;
        EXPECT_EQ(a.id, b.id) << name << " control " << index;
        EXPECT_EQ(a.style, b.style) << name << " control " << b.id;
        EXPECT_EQ(a.exStyle, b.exStyle) << name << " control " << b.id;
        EXPECT_TRUE(::EqualRect(&a.rect, &b.rect)) << name << " control " << b.id;
        EXPECT_EQ(a.font != nullptr, b.font != nullptr) << name << " control " << b.id;
        EXPECT_EQ(a.unicode, b.unicode) << name << " control " << b.id;
        if (b.font) {
            EXPECT_EQ(b.font, systemFont) << name << " control " << b.id;
            EXPECT_EQ(a.font, ourFont) << name << " control " << b.id;
        }
    }
    // Compares DM_GETDEFID between the two dialogs, which covers which of several BS_DEFPUSHBUTTON
    // controls ends up as the default.
    EXPECT_EQ(ours.SendMessage(DM_GETDEFID), ::SendMessageA(system, DM_GETDEFID, 0, 0)) << name;
    ::DestroyWindow(system);
}

// This is the EnumResourceNamesA callback. Only integer ids are collected, string-named dialogs
// are skipped, and TRUE keeps the enumeration going. The vector travels through the LONG_PTR
// argument.
BOOL CALLBACK CollectDialogIds(HMODULE, LPCSTR, LPSTR name, LONG_PTR list) {
    if (IS_INTRESOURCE(name))
        reinterpret_cast<std::vector<UINT>*>(list)->push_back(
            static_cast<UINT>(reinterpret_cast<UINT_PTR>(name)));
    return TRUE;
}
} // namespace

TEST(TemplateControls, EveryDialogOfTheResourceModuleGetsTheControlsTheSystemWouldMake) {
    CModule resources(::LoadLibraryA("vqtrqorr.dll"));
    ASSERT_TRUE(resources.IsValid());
    HINSTANCE previous = AfxGetResourceHandle();
    AfxSetResourceHandle(resources);
    std::vector<UINT> ids;
    ::EnumResourceNamesA(resources, MAKEINTRESOURCEA(5), CollectDialogIds,
                         reinterpret_cast<LONG_PTR>(&ids));
    // More than 40 ids are required, so an enumeration that finds few or none fails instead of
    // passing with nothing compared.
    EXPECT_GT(ids.size(), 40u);
    for (UINT id : ids) {
        size_t limit = 0;
        // limit receives the template's size in bytes, which bounds the copy so the style can be
        // edited without touching the module's data.
        const void* dialogTemplate = vqtr::dlg::FindTemplateResource(resources, id, limit);
        ASSERT_NE(dialogTemplate, nullptr) << id;
        // Made hidden and without owner, as a top-level dialog, whatever the template is.
        std::vector<BYTE> copy(static_cast<const BYTE*>(dialogTemplate),
                               static_cast<const BYTE*>(dialogTemplate) + limit);
        DWORD style = vqtr::dlg::TemplateStyle(copy.data());
        style = (style & ~static_cast<DWORD>(WS_CHILD | WS_VISIBLE)) | WS_POPUP;
        // An extended template starts with a version WORD and a 0xFFFF signature, then helpID and
        // exStyle DWORDs, so its style is at byte 12. A plain DLGTEMPLATE has its style at byte 0.
        // For example, bytes 01 00 FF FF mean the new style is written at offset 12.
        std::memcpy(copy.data() + (copy[2] == 0xFF && copy[3] == 0xFF ? 12 : 0), &style,
                    sizeof style);
        ExpectSameControls(copy.data(), resources, std::to_string(id).c_str());
    }
    AfxSetResourceHandle(previous);
}

TEST(TemplateControls, ADefaultButtonABorderAndCreationDataAreMadeAsTheSystemMakesThem) {
    // Two BS_DEFPUSHBUTTON buttons, a WS_BORDER edit and a static at an uneven position check
    // cases where the two dialogs could differ. The null instance means no resource module is
    // involved.
    CDialogTemplate dialogTemplate(WS_POPUP | DS_MODALFRAME, RECT{0, 0, 160, 80}, "Fixture");
    dialogTemplate.AddControl("BUTTON", "First", 10, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON,
                              RECT{5, 5, 55, 19});
    dialogTemplate.AddControl("BUTTON", "Second", 11, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON,
                              RECT{60, 5, 110, 19});
    dialogTemplate.AddControl("EDIT", "text", 12, WS_CHILD | WS_VISIBLE | WS_BORDER,
                              RECT{5, 25, 155, 37});
    dialogTemplate.AddControl("STATIC", "Odd place", 13, WS_CHILD | WS_VISIBLE,
                              RECT{3, 41, 80, 53});
    ExpectSameControls(dialogTemplate.Get(), nullptr, "fixture");
}

TEST(TemplateControls, ControlsAreFoundByIdOnlyWhileTheyStillAnswerToIt) {
    CDialogTemplate dialogTemplate(WS_POPUP, RECT{0, 0, 160, 80});
    for (WORD id : {20, 21, 22, 23})
        dialogTemplate.AddControl("STATIC", "x", id, WS_CHILD, RECT{5, 5, 50, 15});
    // A second control reuses id 23, so the template declares that id twice.
    dialogTemplate.AddControl("STATIC", "twin", 23, WS_CHILD, RECT{5, 20, 50, 30});
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(dialogTemplate.Get()));
    HWND first = ::GetWindow(dialog, GW_CHILD);
    EXPECT_EQ(dialog.GetDlgItem(20).GetSafeHwnd(), first);
    // FindTemplateControl returns the control the template made for an id, matching GetDlgItem
    // while that control is untouched.
    EXPECT_EQ(dialog.FindTemplateControl(20), first);

    // Destroyed, renumbered, moved to another parent: the system's answer stands.
    CWindow destroyed = dialog.GetDlgItem(21);
    destroyed.DestroyWindow();
    // Once the control is destroyed, neither lookup returns anything.
    EXPECT_EQ(dialog.FindTemplateControl(21), nullptr);
    EXPECT_EQ(dialog.GetDlgItem(21).GetSafeHwnd(), nullptr);

    CWindow renumbered = dialog.GetDlgItem(22);
    ::SetWindowLongPtrA(renumbered, GWLP_ID, 99);
    // GetDlgItem follows the control's current id, so the old id finds nothing and 99 finds the
    // renumbered control.
    EXPECT_EQ(dialog.GetDlgItem(22).GetSafeHwnd(), nullptr);
    EXPECT_EQ(dialog.GetDlgItem(99).GetSafeHwnd(), renumbered.GetSafeHwnd());

    CDialog other;
    ASSERT_TRUE(other.CreateIndirect(dialogTemplate.Get()));
    ::SetParent(first, other);
    // After reparenting into the other dialog, the moved control is no longer found from this
    // dialog by either lookup.
    EXPECT_EQ(dialog.FindTemplateControl(20), nullptr);
    EXPECT_EQ(dialog.GetDlgItem(20).GetSafeHwnd(), nullptr);

    // Two controls of one id: the first in the dialog's order, as the system finds it.
    EXPECT_EQ(dialog.FindTemplateControl(23), nullptr);
    // For a twice-declared id FindTemplateControl gives nothing, while GetDlgItem returns the
    // first control in dialog order, whose text is "x".
    EXPECT_EQ(dialog.GetDlgItem(23).GetWindowText(), "x");

    // What the design holds does not change with what became of its controls.
    for (WORD id : {20, 21, 22, 23})
        EXPECT_TRUE(dialog.TemplateDeclares(id)) << id;
    // TemplateDeclares answers from the template alone: 99 is not declared even though a control
    // now carries it, and 19 and 24 were never added.
    for (WORD id : {19, 24, 99})
        EXPECT_FALSE(dialog.TemplateDeclares(id)) << id;
}

TEST(TemplateControls, AControlOfNoKnownClassFailsTheDialogUnlessItsTemplateAllowsThat) {
    // Runs once with no flag and once with DS_NOFAILCREATE. Only the flagged template may create
    // the dialog despite the unknown class.
    for (DWORD allow : {0ul, static_cast<unsigned long>(DS_NOFAILCREATE)}) {
        CDialogTemplate dialogTemplate(WS_POPUP | allow, RECT{0, 0, 100, 40});
        dialogTemplate.AddControl("STATIC", "kept", 30, WS_CHILD, RECT{5, 5, 50, 15});
        dialogTemplate.AddControl("NoSuchClassAnywhere", "", 31, WS_CHILD, RECT{5, 20, 50, 30});
        CDialog dialog;
        BOOL created = dialog.CreateIndirect(dialogTemplate.Get());
        EXPECT_EQ(created != FALSE, allow != 0) << allow;
        EXPECT_EQ(dialog.GetSafeHwnd() != nullptr, allow != 0) << allow;
        if (created) {
            // When creation succeeds, the known control exists and the one of the unknown class
            // was left out.
            EXPECT_TRUE(dialog.GetDlgItem(30).IsWindow());
            EXPECT_FALSE(dialog.GetDlgItem(31).IsWindow());
        }
    }
}
