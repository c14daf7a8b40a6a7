#include "TemplateControls.h"

#include "CString.h"
#include "DialogTemplate.h"

#include <algorithm>
#include <string>

namespace {
// The predefined classes a template names by number (0x80 to 0x85, or 0 to 5).
const char* PredefinedClassName(WORD atom) {
    static const char* const kNames[] = {"Button",  "Edit",      "Static",
                                         "ListBox", "ScrollBar", "ComboBox"};
    if (atom >= 0x80 && atom <= 0x85)
        atom = static_cast<WORD>(atom - 0x80);
    return atom < 6 ? kNames[atom] : nullptr;
}

std::string Narrow(const WCHAR* text) {
    int length = ::WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return {};
    std::string narrow(static_cast<size_t>(length), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, text, -1, narrow.data(), length, nullptr, nullptr);
    narrow.resize(static_cast<size_t>(length - 1));
    return narrow;
}

// A control's text as an ANSI window is given it: a resource number (an icon's or a
// picture's) is 0xFF and the number's two bytes.
std::string ControlText(const vqtr::dlg::DialogControl& control) {
    if (control.text)
        return Narrow(control.text);
    return std::string{'\xFF', static_cast<char>(LOBYTE(control.textOrdinal)),
                       static_cast<char>(HIBYTE(control.textOrdinal))};
}
} // namespace

bool CTemplateControls::Create(HWND dialog, HINSTANCE instance, const void* dialogTemplate,
                               size_t limit) {
    m_controls.clear();
    std::vector<vqtr::dlg::DialogControl> controls;
    if (!vqtr::dlg::ReadControls(dialogTemplate, limit, controls))
        return false;
    const bool mayFail = (vqtr::dlg::TemplateStyle(dialogTemplate) & DS_NOFAILCREATE) != 0;
    // The dialog's units: four horizontal and eight vertical ones.
    RECT units{0, 0, 4, 8};
    ::MapDialogRect(dialog, &units);
    auto font = static_cast<WPARAM>(::SendMessageA(dialog, WM_GETFONT, 0, 0));
    HWND defaultButton = nullptr;
    LONG_PTR defaultId = 0;
    for (const vqtr::dlg::DialogControl& control : controls) {
        DWORD style = (control.style & ~static_cast<DWORD>(WS_POPUP)) | WS_CHILD;
        DWORD exStyle = control.exStyle | WS_EX_NOPARENTNOTIFY;
        // A plain border is drawn sunken in a dialog, as every dialog's controls are.
        if (style & WS_BORDER) {
            style &= ~static_cast<DWORD>(WS_BORDER);
            exStyle |= WS_EX_CLIENTEDGE;
        }
        std::string className = control.className ? Narrow(control.className) : std::string();
        const char* classArgument =
            control.className ? className.c_str() : PredefinedClassName(control.classAtom);
        std::string text = ControlText(control);
        HWND made = classArgument ? ::CreateWindowExA(exStyle, classArgument, text.c_str(), style,
                                                      ::MulDiv(control.x, units.right, 4),
                                                      ::MulDiv(control.y, units.bottom, 8),
                                                      ::MulDiv(control.cx, units.right, 4),
                                                      ::MulDiv(control.cy, units.bottom, 8), dialog,
                                                      reinterpret_cast<HMENU>(control.id), instance,
                                                      const_cast<void*>(control.creationData))
                                  : nullptr;
        if (!made) {
            CString line;
            line.Format("VQTRG: control %ld of a dialog could not be made (error %lu)\n",
                        static_cast<long>(control.id), ::GetLastError());
            ::OutputDebugStringA(line);
            if (mayFail)
                continue;
            return false;
        }
        if (font)
            ::SendMessageA(made, WM_SETFONT, font, 0);
        if (control.helpId)
            ::SetWindowContextHelpId(made, control.helpId);
        // The last default push button of the template is the dialog's default.
        if (::SendMessageA(made, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) {
            if (defaultButton)
                ::SendMessageA(defaultButton, BM_SETSTYLE, BS_PUSHBUTTON, FALSE);
            defaultButton = made;
            defaultId = control.id;
        }
        m_controls.emplace_back(control.id, made);
    }
    if (defaultButton)
        ::SendMessageA(dialog, DM_SETDEFID, static_cast<WPARAM>(defaultId), 0);
    // An id that more than one control has is kept without a window: it is left to the window
    // system, which finds the one first in the dialog's order.
    std::sort(m_controls.begin(), m_controls.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::pair<LONG_PTR, HWND>> unique;
    for (const auto& [id, control] : m_controls) {
        if (!unique.empty() && unique.back().first == id)
            unique.back().second = nullptr;
        else
            unique.emplace_back(id, control);
    }
    m_controls = std::move(unique);
    return true;
}

const std::pair<LONG_PTR, HWND>* CTemplateControls::Entry(LONG_PTR id) const {
    auto found =
        std::lower_bound(m_controls.begin(), m_controls.end(), id,
                         [](const auto& entry, LONG_PTR key) { return entry.first < key; });
    return found == m_controls.end() || found->first != id ? nullptr : &*found;
}

bool CTemplateControls::Declares(LONG_PTR id) const {
    return Entry(id) != nullptr;
}

HWND CTemplateControls::Find(HWND dialog, LONG_PTR id) const {
    const auto* found = Entry(id);
    if (!found || !found->second)
        return nullptr;
    // Controls are destroyed, moved and renumbered by their owners: only the same control in
    // the same place answers.
    HWND control = found->second;
    if (!::IsWindow(control) || ::GetParent(control) != dialog ||
        ::GetWindowLongPtrA(control, GWLP_ID) != id)
        return nullptr;
    return control;
}
