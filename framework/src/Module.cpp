/*
 * Keeps a pointer to the current module state, which starts as a process-wide state. The resource
 * handle, the application object and the missing-dialog hook are all read from and written to
 * whichever state is current. CModuleStateScope switches that pointer for the length of a call and
 * counts nested calls. When the outermost call ends, it runs the state's after-outermost-call
 * routine. CWinApp registers itself in the state it is given.
 */
#include "Module.h"

#include "Wnd.h"

namespace {
CModuleState g_processState;
CModuleState* g_current = &g_processState;
} // namespace

CModuleState* AfxGetModuleState() {
    return g_current;
}

HINSTANCE AfxGetResourceHandle() {
    return g_current->hResource;
}

void AfxSetResourceHandle(HINSTANCE resource) {
    g_current->hResource = resource;
}

// Falls back to the state's missing-resource routine only when the dialog template is absent from
// the resource module. A null answer from that routine keeps the resource module.
HINSTANCE AfxFindDialogResourceHandle(UINT templateId) {
    HINSTANCE resources = g_current->hResource;
    if (!resources || !g_current->pfnMissingResource ||
        ::FindResourceA(resources, MAKEINTRESOURCEA(templateId), MAKEINTRESOURCEA(5))) // RT_DIALOG
        return resources;
    HINSTANCE other = g_current->pfnMissingResource("dialog", templateId);
    return other ? other : resources;
}

CWinApp* AfxGetApp() {
    return g_current->pApp;
}

// A null state means the process-wide one. Scopes must end in reverse order, because each one
// restores the pointer it found.
CModuleStateScope::CModuleStateScope(CModuleState* state)
    : m_state(state ? state : &g_processState), m_previous(g_current) {
    g_current = m_state;
    ++m_state->callDepth;
}

CModuleStateScope::~CModuleStateScope() {
    // The routine runs as one more call of the module: what it deletes may dispatch messages to
    // the module's windows, whose scopes then never reach the outermost return again.
    if (m_state->callDepth == 1 && m_state->pfnAfterOutermostCall) {
        try {
            m_state->pfnAfterOutermostCall();
        } catch (...) {
            ::OutputDebugStringA("VQTRG: exception stopped after a module's outermost call\n");
        }
    }
    --m_state->callDepth;
    g_current = m_previous;
}

CWinApp::CWinApp(CModuleState* state) : m_state(state) {
    if (m_state)
        m_state->pApp = this;
}

CWinApp::~CWinApp() {
    if (m_state && m_state->pApp == this)
        m_state->pApp = nullptr;
}

BOOL CWinApp::PreTranslateMessage(MSG* msg) {
    return msg ? CWnd::WalkPreTranslateTree(msg) : FALSE;
}

FARPROC AfxLoadSystemFunction(const char* library, const char* name) {
    HMODULE loaded = ::LoadLibraryA(library);
    return loaded ? ::GetProcAddress(loaded, name) : nullptr;
}
