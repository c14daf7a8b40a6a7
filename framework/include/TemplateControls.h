// The controls of a dialog made from its template by the dialog itself, the way the system's
// dialog manager makes them, so that each control's window is known by its id without asking
// the window system for it (under some systems every such question is a request to a server).
#pragma once

#include "FrameworkApi.h"

#include <utility>
#include <vector>
#include <windows.h>

class VQTRG_API CTemplateControls {
public:
    // Makes the controls of dialogTemplate in dialog, in order, with the dialog's font and
    // dialog units; instance is the module their pictures and icons come from. False when a
    // control could not be made and the template does not allow that (DS_NOFAILCREATE).
    bool Create(HWND dialog, HINSTANCE instance, const void* dialogTemplate, size_t limit);
    // The control made for id while it is still dialog's control of that id; null otherwise,
    // and for ids that more than one control of the template share.
    HWND Find(HWND dialog, LONG_PTR id) const;
    // Whether a control of this id was made from the template: a question about the dialog's
    // design, answered without the window system.
    bool Declares(LONG_PTR id) const;

private:
    const std::pair<LONG_PTR, HWND>* Entry(LONG_PTR id) const;

    // By id; an id that several controls share has no window of its own here.
    std::vector<std::pair<LONG_PTR, HWND>> m_controls;
};
