/*
 * Binds native windows to CWnd objects through a process-wide table and routes their messages to
 * those objects. SubclassWindow puts SubclassProc in place as the window procedure; SubclassProc
 * looks up the object and calls Dispatch. Dispatch sets the object's module state, pushes a
 * DispatchFrame on the object's chain of frames and calls WindowProc, which first offers a
 * notification to the child control that sent it and then walks the message maps. Handlers call
 * Default either to run the earlier procedure at once or to ask that the message pass on. A
 * frame's alive flag tells every level whether a handler deleted the object.
 */
#include "Wnd.h"

#include <exception>
#include <mutex>
#include <unordered_map>

namespace {
// Which object each bound window belongs to. Every message looks its object up, so the table is
// the process's own rather than a window property, which is a request to the window system.
class BindingTable {
public:
    static BindingTable& Instance() {
        static BindingTable table;
        return table;
    }

    CWnd* Find(HWND hwnd) {
        std::lock_guard lock(m_mutex);
        auto found = m_bindings.find(hwnd);
        return found == m_bindings.end() ? nullptr : found->second;
    }

    void Bind(HWND hwnd, CWnd* wnd) {
        std::lock_guard lock(m_mutex);
        // This overwrites any object already bound to hwnd.
        m_bindings[hwnd] = wnd;
    }

    // Drops the binding of hwnd when it is wnd's.
    void Unbind(HWND hwnd, const CWnd* wnd) {
        // Checking the owner stops an object from removing a binding that another object made for
        // the same handle later.
        std::lock_guard lock(m_mutex);
        auto found = m_bindings.find(hwnd);
        if (found != m_bindings.end() && found->second == wnd)
            m_bindings.erase(found);
    }

private:
    std::mutex m_mutex;
    std::unordered_map<HWND, CWnd*> m_bindings;
};

void LogEscapedException(const char* what) {
    CString text("VQTRG: exception stopped at the window procedure: ");
    text += what;
    text += "\n";
    ::OutputDebugStringA(text);
}
} // namespace

BOOL CWindow::DestroyWindow() {
    if (!m_hWnd)
        return FALSE;
    return ::DestroyWindow(m_hWnd);
}

CString CWindow::GetWindowText() const {
    CString text;
    int length = ::GetWindowTextLengthA(m_hWnd);
    if (length > 0) {
        // The extra character is for the terminating null; ReleaseBuffer trims the string to the
        // characters actually copied.
        int copied = ::GetWindowTextA(m_hWnd, text.GetBuffer(length + 1), length + 1);
        text.ReleaseBuffer(copied);
    }
    return text;
}

BOOL CWindow::ModifyStyle(DWORD remove, DWORD add, UINT swpFlags) const {
    LONG_PTR style = GetStyle();
    // For example, a style of WS_CHILD|WS_VISIBLE with remove WS_VISIBLE and add WS_BORDER becomes
    // WS_CHILD|WS_BORDER. When no bit changes, FALSE comes back and neither call below is made.
    LONG_PTR changed = (style & ~static_cast<LONG_PTR>(remove)) | add;
    if (changed == style)
        return FALSE;
    ::SetWindowLongPtrA(m_hWnd, GWL_STYLE, changed);
    // The fixed flags keep position, size, Z order and activation, so only what the caller's flags
    // ask for, such as a frame change, takes effect.
    if (swpFlags)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | swpFlags);
    return TRUE;
}

BOOL CWindow::ModifyStyleEx(DWORD remove, DWORD add, UINT swpFlags) const {
    LONG_PTR style = GetExStyle();
    LONG_PTR changed = (style & ~static_cast<LONG_PTR>(remove)) | add;
    if (changed == style)
        return FALSE;
    ::SetWindowLongPtrA(m_hWnd, GWL_EXSTYLE, changed);
    if (swpFlags)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | swpFlags);
    return TRUE;
}

RECT CWindow::GetWindowRect() const {
    RECT rect{};
    ::GetWindowRect(m_hWnd, &rect);
    return rect;
}

RECT CWindow::GetClientRect() const {
    RECT rect{};
    ::GetClientRect(m_hWnd, &rect);
    return rect;
}

void CWindow::ScreenToClient(RECT* rect) const {
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(rect), 2);
}

void CWindow::ClientToScreen(RECT* rect) const {
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(rect), 2);
}

CWnd::DispatchFrame::DispatchFrame(CWnd* owner, UINT msg, WPARAM wParam, LPARAM lParam)
    : wnd(owner), outer(owner->m_frame) {
    message.hwnd = owner->m_hWnd;
    message.message = msg;
    message.wParam = wParam;
    message.lParam = lParam;
    // The frame becomes the innermost one; outer restores the previous one when this message's
    // dispatch ends.
    owner->m_frame = this;
}

CWnd::DispatchFrame::~DispatchFrame() {
    // When the owner was deleted during dispatch, the frame no longer touches it.
    if (alive)
        wnd->m_frame = outer;
}

CWnd::~CWnd() {
    // Marks every frame still on the stack dead, so that nested dispatches below this object stop
    // using it.
    for (DispatchFrame* frame = m_frame; frame; frame = frame->outer)
        frame->alive = false;
    // Only a binding that still maps this window to this object is undone; otherwise another
    // object owns the handle now.
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this) {
        if (m_superProc)
            UnsubclassWindow();
        else
            Detach();
    }
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
    return hwnd ? BindingTable::Instance().Find(hwnd) : nullptr;
}

void CWnd::Attach(HWND hwnd) {
    m_hWnd = hwnd;
    m_moduleState = AfxGetModuleState();
    BindingTable::Instance().Bind(hwnd, this);
}

HWND CWnd::Detach() {
    HWND hwnd = m_hWnd;
    if (hwnd)
        BindingTable::Instance().Unbind(hwnd, this);
    m_hWnd = nullptr;
    return hwnd;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
    // Fails when the window is already bound to any object, or when this object already holds a
    // window.
    if (!hwnd || m_hWnd || FromHandlePermanent(hwnd))
        return FALSE;
    // Binding comes before the procedure is replaced, so SubclassProc finds the object for the
    // first message it receives.
    Attach(hwnd);
    m_superProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::SubclassProc)));
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, const CWindow& parent) {
    return SubclassWindow(parent.GetDlgItem(static_cast<int>(id)));
}

BOOL CWindow::ShowWindow(int command) const {
    // A control that takes no focus, inside a window not shown, is shown or hidden by its style
    // alone, as the system itself does there; the system's way first asks the window server
    // whether the control holds the focus or is the active window: two requests per control,
    // while a window being built hides what its pages do not show.
    const LONG_PTR style = ::GetWindowLongPtrA(m_hWnd, GWL_STYLE);
    const bool quiet = command == SW_HIDE || command == SW_SHOW || command == SW_SHOWNA;
    if (quiet && (style & (WS_CHILD | WS_TABSTOP)) == WS_CHILD &&
        !(::GetWindowLongPtrA(m_hWnd, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) &&
        !::IsWindowVisible(::GetParent(m_hWnd))) {
        // The previous visibility is returned, as ShowWindow returns it.
        const bool visible = (style & WS_VISIBLE) != 0;
        SetVisibleStyle(command != SW_HIDE);
        return visible;
    }
    return ::ShowWindow(m_hWnd, command);
}

HWND CWindow::FindDlgItem(HWND parent, int id) {
    // Controls made from a template by the parent's object are looked up there first; any other id
    // falls back to the system lookup.
    if (const CWnd* owner = CWnd::FromHandlePermanent(parent)) {
        if (HWND control = owner->FindTemplateControl(id))
            return control;
    }
    return ::GetDlgItem(parent, id);
}

HWND CWnd::UnsubclassWindow() {
    if (!m_hWnd || !m_superProc)
        return nullptr;
    ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_superProc));
    m_superProc = nullptr;
    return Detach();
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

BOOL CWnd::WalkPreTranslateTree(MSG* msg) {
    // Walks from the message's window up through its parents and stops after the first window that
    // is not a child, so no ancestor beyond a top-level window is asked.
    for (HWND hwnd = msg->hwnd; hwnd; hwnd = ::GetParent(hwnd)) {
        CWnd* wnd = FromHandlePermanent(hwnd);
        if (wnd && wnd->PreTranslateMessage(msg))
            return TRUE;
        if (!(::GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_CHILD))
            break;
    }
    return FALSE;
}

const MSG* CWnd::GetCurrentMessage() const {
    static const MSG none{};
    // With no message being dispatched, a static all-zero MSG is returned instead of null.
    return m_frame ? &m_frame->message : &none;
}

LRESULT CWnd::Default() {
    if (!m_frame)
        return 0;
    // When subclassed, the earlier procedure runs now and its result is kept in the frame.
    // Otherwise passOn marks the message unhandled, so that the caller's default processing runs
    // it after the handler returns.
    if (m_superProc) {
        const MSG& msg = m_frame->message;
        m_frame->defaulted = true;
        m_frame->defaultResult =
            ::CallWindowProcA(m_superProc, m_hWnd, msg.message, msg.wParam, msg.lParam);
        return m_frame->defaultResult;
    }
    m_frame->passOn = true;
    return 0;
}

bool CWnd::HandleInPlace(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    bool alive = true;
    return m_hWnd && Dispatch(this, message, wParam, lParam, result, alive);
}

bool CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT&) {
    return false;
}

bool CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // Notifications go to the control that sent them first, so that drawn controls draw
    // themselves whichever dialog holds them.
    HWND control = nullptr;
    switch (message) {
    case WM_DRAWITEM: {
        auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        if (item && item->CtlType != ODT_MENU)
            control = item->hwndItem;
        break;
    }
    case WM_MEASUREITEM: {
        auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        // WM_MEASUREITEM carries no window handle, so the control is found by its id.
        if (item && item->CtlType != ODT_MENU)
            control = GetDlgItem(static_cast<int>(item->CtlID));
        break;
    }
    case WM_COMMAND:
        control = reinterpret_cast<HWND>(lParam);
        break;
    case WM_NOTIFY:
        if (lParam)
            control = reinterpret_cast<NMHDR*>(lParam)->hwndFrom;
        break;
    default:
        if (IsCtlColorMessage(message))
            control = reinterpret_cast<HWND>(lParam);
        break;
    }
    // A message that names this window itself is not offered to it twice.
    if (control && control != m_hWnd) {
        CWnd* child = FromHandlePermanent(control);
        if (child && child->OnChildNotify(message, wParam, lParam, result))
            return true;
    }
    return RouteMessage(message, wParam, lParam, result);
}

namespace {
bool Matches(const MessageMapEntry& entry, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message < entry.message || message > entry.messageLast)
        return false;
    if (message == WM_COMMAND) {
        UINT code = HIWORD(wParam);
        UINT id = LOWORD(wParam);
        // An entry whose code is 0 takes both menu commands (code 0) and accelerator commands
        // (code 1).
        bool codeMatches = entry.code == code || (entry.code == 0 && code == 1);
        return codeMatches && id >= entry.idFirst && id <= entry.idLast;
    }
    if (message == WM_NOTIFY) {
        auto* header = reinterpret_cast<const NMHDR*>(lParam);
        return header && header->code == entry.code && header->idFrom >= entry.idFirst &&
               header->idFrom <= entry.idLast;
    }
    return true;
}
} // namespace

bool CWnd::RouteMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // Walks the class's own map first and then each base map.
    for (const MessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
        // Each map ends with an entry whose handler is null; only the first matching entry runs.
        for (const MessageMapEntry* entry = map->entries; entry->handler; ++entry) {
            if (!Matches(*entry, message, wParam, lParam))
                continue;
            DispatchFrame* frame = m_frame;
            if (frame) {
                // Reset so that only this handler's calls to Default count.
                frame->passOn = false;
                frame->defaulted = false;
            }
            result = 0;
            entry->handler(this, wParam, lParam, result);
            // The handler may have deleted this object: the frame says whether it still lives.
            if (!frame || !frame->alive)
                return true;
            // When the handler called Default but left the result at 0, the earlier procedure's
            // result is used.
            if (frame->defaulted && result == 0)
                result = frame->defaultResult;
            // The message counts as handled unless the handler asked it to pass on without running
            // the earlier procedure.
            return frame->defaulted || !frame->passOn;
        }
        if (!map->base)
            break;
    }
    return false;
}

const MessageMap* CWnd::GetThisMessageMap() {
    // An empty map with no base ends every walk up the chain of maps.
    static const MessageMapEntry entries[] = {{0, 0, 0, 0, 0, nullptr}};
    static const MessageMap map{nullptr, entries};
    return &map;
}

bool CWnd::Dispatch(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                    bool& alive) {
    // The module state of the object's binding is in force for the whole dispatch and is restored
    // on return.
    CModuleStateScope state(wnd->m_moduleState);
    DispatchFrame frame(wnd, message, wParam, lParam);
    bool handled = false;
    try {
        handled = wnd->WindowProc(message, wParam, lParam, result);
    } catch (const std::exception& error) {
        LogEscapedException(error.what());
    } catch (...) {
        LogEscapedException("unknown");
    }
    alive = frame.alive;
    // Even when an exception ended the handler, a Default call already made counts as handled, so
    // the earlier procedure does not run twice.
    if (alive && frame.defaulted)
        handled = true;
    return handled;
}

LRESULT CALLBACK CWnd::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* wnd = FromHandlePermanent(hwnd);
    // A window with no bound object gets only default processing.
    if (!wnd)
        return ::DefWindowProcA(hwnd, message, wParam, lParam);
    // Copied before dispatch, because a handler may delete the object.
    WNDPROC super = wnd->m_superProc;
    LRESULT result = 0;
    bool alive = true;
    bool handled = Dispatch(wnd, message, wParam, lParam, result, alive);
    if (!handled)
        result = ::CallWindowProcA(super, hwnd, message, wParam, lParam);
    // After the earlier procedure has seen WM_NCDESTROY, the object is unbound and told, but only
    // if it still lives and still holds this handle.
    if (message == WM_NCDESTROY && alive && wnd->m_hWnd == hwnd) {
        // The window is gone: its own procedure need not be put back.
        wnd->m_superProc = nullptr;
        wnd->Detach();
        wnd->PostNcDestroy();
    }
    return result;
}
