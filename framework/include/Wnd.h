// Windows: CWindow is a copyable, non-owning HWND with the thin Win32 calls; CWnd binds a window
// to an object whose static message map handles its messages.
#pragma once

#include "CString.h"
#include "FrameworkApi.h"
#include "Module.h"

#include <windows.h>

// Holds only the handle: copies share it, and nothing here ever destroys the window when a CWindow
// goes away. The inline calls pass m_hWnd straight to the system. Only IsWindow and InvalidateRect
// test the handle before calling.
class VQTRG_API CWindow {
public:
    // Not explicit, so an HWND converts to a CWindow wherever one is expected. GetParent,
    // GetDlgItem and SetFocus rely on this to wrap the handle the system returns.
    CWindow(HWND hwnd = nullptr) : m_hWnd(hwnd) {}
    operator HWND() const { return m_hWnd; }
    HWND GetSafeHwnd() const { return m_hWnd; }

    // The null test comes first, so a null handle gives FALSE without a call to the system.
    BOOL IsWindow() const { return m_hWnd && ::IsWindow(m_hWnd); }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
    BOOL ShowWindow(int command) const;
    // Shows or hides by the style alone, as the system itself does inside a window not shown:
    // only for a window that does not hold the focus.
    BOOL SetVisibleStyle(bool show) const {
        // Hiding gives ModifyStyle(WS_VISIBLE, 0), which clears the bit and adds nothing. Showing
        // gives ModifyStyle(0, WS_VISIBLE). Both pass swpFlags 0, and the result is ModifyStyle's.
        return ModifyStyle(show ? 0 : WS_VISIBLE, show ? WS_VISIBLE : 0);
    }
    BOOL EnableWindow(BOOL enable = TRUE) const { return ::EnableWindow(m_hWnd, enable); }
    // Non-const, unlike the thin calls around it, so it cannot be called through a const CWindow.
    BOOL DestroyWindow();
    // A window without a parent gives a CWindow holding null.
    CWindow GetParent() const { return ::GetParent(m_hWnd); }
    // Goes through FindDlgItem rather than ::GetDlgItem, so GetDlgItem and GetDlgItemText both see
    // a dialog's own record of its controls.
    CWindow GetDlgItem(int id) const { return FindDlgItem(m_hWnd, id); }
    // The control of parent with this id, as GetDlgItem finds it; a dialog of ours answers
    // from the controls it made.
    static HWND FindDlgItem(HWND parent, int id);
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    // The result is the window that held the focus before, wrapped. It is null when none did.
    CWindow SetFocus() const { return ::SetFocus(m_hWnd); }

    // The A calls take and give text in the process's ANSI code page.
    void SetWindowText(const char* text) const { ::SetWindowTextA(m_hWnd, text); }
    CString GetWindowText() const;
    void GetWindowText(CString& text) const { text = GetWindowText(); }
    // The system finds the control here by its id. FindDlgItem is not used, unlike GetDlgItemText
    // below.
    void SetDlgItemText(int id, const char* text) const { ::SetDlgItemTextA(m_hWnd, id, text); }
    // When no control has this id, GetWindowText is asked of a CWindow holding null.
    CString GetDlgItemText(int id) const { return GetDlgItem(id).GetWindowText(); }
    // Returns the button's check state (BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE), not a
    // plain boolean.
    UINT IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }
    void CheckDlgButton(int id, UINT check) const { ::CheckDlgButton(m_hWnd, id, check); }

    // Styles are read with the A call as a LONG_PTR. Callers compare them against WS_ bits.
    LONG_PTR GetStyle() const { return ::GetWindowLongPtrA(m_hWnd, GWL_STYLE); }
    LONG_PTR GetExStyle() const { return ::GetWindowLongPtrA(m_hWnd, GWL_EXSTYLE); }
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT swpFlags = 0) const;
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT swpFlags = 0) const;

    RECT GetWindowRect() const;
    RECT GetClientRect() const;
    void GetWindowRect(RECT* rect) const { ::GetWindowRect(m_hWnd, rect); }
    void GetClientRect(RECT* rect) const { ::GetClientRect(m_hWnd, rect); }
    void ScreenToClient(RECT* rect) const;
    void ClientToScreen(RECT* rect) const;
    void ScreenToClient(POINT* point) const { ::ScreenToClient(m_hWnd, point); }
    void ClientToScreen(POINT* point) const { ::ClientToScreen(m_hWnd, point); }
    BOOL MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE) const {
        return ::MoveWindow(m_hWnd, x, y, width, height, repaint);
    }
    // Turns the rectangle's edges into a size. For example, {10, 20, 110, 70} moves the window to
    // (10, 20) with width 100 and height 50.
    BOOL MoveWindow(const RECT& rect, BOOL repaint = TRUE) const {
        return MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                          repaint);
    }
    BOOL SetWindowPos(HWND after, int x, int y, int cx, int cy, UINT flags) const {
        return ::SetWindowPos(m_hWnd, after, x, y, cx, cy, flags);
    }
    // A window not on screen is skipped: it is painted whole when it is shown, and marking it
    // is a request to the window system.
    void Invalidate(BOOL erase = TRUE) const { InvalidateRect(nullptr, erase); }
    void InvalidateRect(const RECT* rect, BOOL erase = TRUE) const {
        // IsWindowVisible is false when the window or any of its ancestors lacks WS_VISIBLE. A
        // visible child inside a hidden parent is therefore skipped too.
        if (::IsWindowVisible(m_hWnd))
            ::InvalidateRect(m_hWnd, rect, erase);
    }
    BOOL UpdateWindow() const { return ::UpdateWindow(m_hWnd); }
    // Does not test visibility, unlike InvalidateRect. The default flags mark the area, erase it
    // and paint it before returning.
    BOOL RedrawWindow(const RECT* rect = nullptr, HRGN region = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE) const {
        return ::RedrawWindow(m_hWnd, rect, region, flags);
    }

    // Waits until the window's procedure has answered, and returns that answer.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendMessageA(m_hWnd, message, wParam, lParam);
    }
    // Only queues the message and returns at once. Anything lParam points to must still exist when
    // the message is handled.
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::PostMessageA(m_hWnd, message, wParam, lParam);
    }
    // With proc null, the window receives WM_TIMER every elapse milliseconds. Calling again with
    // the same id replaces that timer. The result is 0 on failure.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc = nullptr) const {
        return ::SetTimer(m_hWnd, id, elapse, proc);
    }
    BOOL KillTimer(UINT_PTR id) const { return ::KillTimer(m_hWnd, id); }
    // The font arrives as the message's LRESULT. Null means the window draws with the system font.
    HFONT GetFont() const { return reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)); }
    // The window uses the font but does not take it over, so the caller must keep it alive while
    // the window uses it. redraw travels in lParam.
    void SetFont(HFONT font, BOOL redraw = TRUE) const {
        SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
    }
    // With revert FALSE this gives the menu to change. With TRUE the window's menu is reset to the
    // default.
    HMENU GetSystemMenu(BOOL revert = FALSE) const { return ::GetSystemMenu(m_hWnd, revert); }
    // big chooses ICON_BIG or ICON_SMALL. The result is the icon of that size the window had
    // before.
    HICON SetIcon(HICON icon, BOOL big) const {
        return reinterpret_cast<HICON>(
            SendMessage(WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
    }

    // Public, so derived classes and callers read the handle directly.
    HWND m_hWnd;
};

// Declared ahead so MessageHandler can name it. A handler returns true when it took the message,
// and writes the window's answer through result.
class CWnd;
using MessageHandler = bool (*)(CWnd* self, WPARAM wParam, LPARAM lParam, LRESULT& result);

// One row of a message map: a message (or a range of messages), and for WM_COMMAND and
// WM_NOTIFY the notification code and a range of control ids.
// The messages by which a parent chooses a control's colours (WM_CTLCOLORMSGBOX to
// WM_CTLCOLORSTATIC, in that order).
constexpr UINT kFirstCtlColorMessage = WM_CTLCOLORMSGBOX;
constexpr UINT kLastCtlColorMessage = WM_CTLCOLORSTATIC;
// Tests a range rather than each message, which holds only because the WM_CTLCOLOR values are
// consecutive. ON_WM_CTLCOLOR subtracts WM_CTLCOLORMSGBOX from the same range to get the CTLCOLOR_
// index. For example, WM_CTLCOLORSTATIC minus WM_CTLCOLORMSGBOX gives 6, CTLCOLOR_STATIC.
constexpr bool IsCtlColorMessage(UINT message) {
    return message >= kFirstCtlColorMessage && message <= kLastCtlColorMessage;
}

// One row of a message map. Most rows name a single message, giving message and messageLast the
// same value. ON_WM_CTLCOLOR's row spans the whole WM_CTLCOLOR range.
struct MessageMapEntry {
    UINT message;
    UINT messageLast;
    // The notification code for WM_COMMAND and WM_NOTIFY rows, and 0 in every other row.
    // ON_COMMAND also writes 0, which is the value of BN_CLICKED, so ON_COMMAND(id, f) and
    // ON_BN_CLICKED(id, f) make rows with the same fields.
    UINT code;
    // ON_COMMAND_RANGE sets these two to different ids. Every other macro gives both the same id,
    // or 0 for messages that carry no control id.
    UINT idFirst;
    UINT idLast;
    // END_MESSAGE_MAP writes the closing row with this null, so a map's rows must come before it.
    MessageHandler handler;
};

struct MessageMap {
    // A function, not the map itself. Each map is a function-local static, built on its function's
    // first call. The chain runs through the base classes' GetThisMessageMap.
    const MessageMap* (*base)();
    const MessageMapEntry* entries; // ended by a row with a null handler
};

// Copying is deleted because the object is what a bound window's messages reach. A copy would hold
// the same handle without being bound, and would share the same dispatch state.
class VQTRG_API CWnd : public CWindow {
public:
    CWnd() = default;
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // The object bound to a window of ours, or null.
    static CWnd* FromHandlePermanent(HWND hwnd);

    // Binds this object to an existing window (a dialog's control) and routes its messages
    // through the message map first, then to the window's own procedure.
    BOOL SubclassWindow(HWND hwnd);
    // parent is taken as a CWindow, so a dialog's HWND can be passed through the implicit
    // constructor.
    BOOL SubclassDlgItem(UINT id, const CWindow& parent);
    HWND UnsubclassWindow();

    // Offers a message of the host's or a modal loop to this window before dispatch.
    virtual BOOL PreTranslateMessage(MSG* msg);
    // Offers msg to every bound window from msg->hwnd up to the top-level window.
    static BOOL WalkPreTranslateTree(MSG* msg);

    // Runs a message through this object's own handlers without the window system: for a
    // message sent inside the module whose answer only the sender reads (a drawn control asking
    // its parent for the background under it). false: no handler took it; send it then.
    bool HandleInPlace(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    // The message's default handling, from inside a handler ("pass the message on").
    LRESULT Default();
    // The message being handled (an empty one outside any handler).
    const MSG* GetCurrentMessage() const;
    // The control with this id that the window made itself and still holds; null otherwise.
    virtual HWND FindTemplateControl(LONG_PTR) const { return nullptr; }

protected:
    // Every message of a bound window comes here: reflection to child controls, then the
    // message map. false: not handled, the window's default handling follows.
    virtual bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // A notification of the parent about this control (WM_DRAWITEM, WM_CTLCOLOR..., WM_COMMAND
    // from this control): handled here when the control draws itself.
    virtual bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // Called after the window is gone (WM_NCDESTROY) and the binding is dropped.
    virtual void PostNcDestroy() {}

    void Attach(HWND hwnd);
    HWND Detach();

    // Each class's own map. DECLARE_MESSAGE_MAP hides this one with the class's own and overrides
    // GetMessageMap to return it.
    static const MessageMap* GetThisMessageMap();
    // Virtual, so lookup starts at the map of the object's most derived class that declares one,
    // even when called through a CWnd pointer.
    virtual const MessageMap* GetMessageMap() const { return GetThisMessageMap(); }

    bool RouteMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    // One message being handled by this object. Frames chain outwards for nested messages; the
    // destructor marks them all, so a handler may delete its own object (a window that closes
    // the module) and the dispatch code touches nothing of it afterwards.
    struct DispatchFrame {
        // Pushing and popping the frame, and unmarking it, happen in these two members'
        // out-of-line bodies. Copying is deleted because the object's frames and the dispatch code
        // point at this one.
        explicit DispatchFrame(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam);
        ~DispatchFrame();
        DispatchFrame(const DispatchFrame&) = delete;
        DispatchFrame& operator=(const DispatchFrame&) = delete;
        // The object this message was sent to. It must not be used once alive is false.
        CWnd* wnd;
        // The frame of the message that was being handled when this one arrived, or null for the
        // outermost.
        DispatchFrame* outer;
        // Cleared when the object is destroyed during the handler. Dispatch hands it out through
        // its alive parameter, so the caller can tell before touching the object again.
        bool alive = true;
        // A copy of the message being handled, which GetCurrentMessage can give to handlers such
        // as ON_WM_CTLCOLOR's.
        MSG message{};
        bool passOn = false;    // Default() asked for the default handling
        bool defaulted = false; // Default() already ran it (subclassed windows)
        // The answer of the default handling Default() ran, kept for when defaulted is true.
        LRESULT defaultResult = 0;
    };
    // Runs WindowProc inside a frame; exceptions stop here. Returns false when not handled.
    static bool Dispatch(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                         bool& alive);

private:
    friend class CDialog;
    // The window procedure installed on a subclassed window. It reaches the bound object and its
    // message map, and m_superProc takes what the map does not handle.
    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    WNDPROC m_superProc = nullptr; // the window's own procedure when subclassed
    // The frame of the innermost message being handled, or null outside any handler.
    DispatchFrame* m_frame = nullptr;
    // The module state in force when the window was bound: its messages are handled in it, so
    // that a message from the host's loop loads resources from the right module.
    CModuleState* m_moduleState = nullptr;
};

// Message maps, in the style of the class library they stand in for.
#define DECLARE_MESSAGE_MAP()                                                                      \
protected:                                                                                         \
    static const ::MessageMap* GetThisMessageMap();                                                \
    const ::MessageMap* GetMessageMap() const override {                                           \
        return GetThisMessageMap();                                                                \
    }

// Opens the class's GetThisMessageMap and its row array. ThisClass and TheBaseClass are the
// aliases VQTR_SELF and END_MESSAGE_MAP need, so the ON_ macros compile only between this and
// END_MESSAGE_MAP. Each ON_ macro ends its row with a comma.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const ::MessageMap* theClass::GetThisMessageMap() {                                            \
        using ThisClass = theClass;                                                                \
        using TheBaseClass = baseClass;                                                            \
        static const ::MessageMapEntry entries[] = {

// Adds the closing row and closes the array. It builds the map once as a function-local static
// pointing at the base class's map, and closes the function.
#define END_MESSAGE_MAP()                                                                          \
    { 0, 0, 0, 0, 0, nullptr }                                                                     \
    }                                                                                              \
    ;                                                                                              \
    static const ::MessageMap map{&TheBaseClass::GetThisMessageMap, entries};                      \
    return &map;                                                                                   \
    }

// A static_cast with no runtime check. It names the class whose map holds the row, and is defined
// only inside BEGIN_MESSAGE_MAP.
#define VQTR_SELF static_cast<ThisClass*>(self)
// A lambda without captures, so it converts to a MessageHandler. Because it is written inside
// ThisClass's own member function, it may call private and protected handlers. The casts to void
// quiet unused-parameter warnings. Every row made this way returns true once body has run, so its
// message counts as handled, and result keeps its value unless body sets it.
#define VQTR_HANDLER(body)                                                                         \
    [](CWnd* self, WPARAM wParam, LPARAM lParam, LRESULT& result) -> bool {                        \
        (void)self;                                                                                \
        (void)wParam;                                                                              \
        (void)lParam;                                                                              \
        (void)result;                                                                              \
        body;                                                                                      \
        return true;                                                                               \
    }

// Commands and control notifications, bound by control id.
#define ON_COMMAND(id, fn) {WM_COMMAND, WM_COMMAND, 0, id, id, VQTR_HANDLER(VQTR_SELF->fn())},
// The handler gets LOWORD(wParam), the id of the control that sent the command, so one method can
// serve the whole range.
#define ON_COMMAND_RANGE(first, last, fn)                                                          \
    {WM_COMMAND, WM_COMMAND, 0, first, last, VQTR_HANDLER(VQTR_SELF->fn(LOWORD(wParam)))},
// code is compared with the notification code that WM_COMMAND carries in HIWORD(wParam). The
// handler takes no arguments.
#define ON_CONTROL(code, id, fn)                                                                   \
    {WM_COMMAND, WM_COMMAND, code, id, id, VQTR_HANDLER(VQTR_SELF->fn())},
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_DROPDOWN(id, fn) ON_CONTROL(CBN_DROPDOWN, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
// The cast keeps the row's field a UINT, since WM_NOTIFY codes are defined as negative offsets.
// The handler gets the notification header and may write its answer through the result pointer.
#define ON_NOTIFY(code, id, fn)                                                                    \
    {                                                                                              \
        WM_NOTIFY,                                                                                 \
        WM_NOTIFY,                                                                                 \
        static_cast<UINT>(code),                                                                   \
        id,                                                                                        \
        id,                                                                                        \
        VQTR_HANDLER(VQTR_SELF->fn(reinterpret_cast<NMHDR*>(lParam), &result))},
// Any message: LRESULT fn(WPARAM, LPARAM).
#define ON_MESSAGE(message, fn)                                                                    \
    {message, message, 0, 0, 0, VQTR_HANDLER(result = VQTR_SELF->fn(wParam, lParam))},

// Window messages with their parameters unpacked.
#define ON_WM_CLOSE() {WM_CLOSE, WM_CLOSE, 0, 0, 0, VQTR_HANDLER(VQTR_SELF->OnClose())},
// Handlers like this return nothing, so result keeps the value it had before the row ran.
#define ON_WM_DESTROY() {WM_DESTROY, WM_DESTROY, 0, 0, 0, VQTR_HANDLER(VQTR_SELF->OnDestroy())},
#define ON_WM_PAINT() {WM_PAINT, WM_PAINT, 0, 0, 0, VQTR_HANDLER(VQTR_SELF->OnPaint())},
// wParam is the id given to SetTimer.
#define ON_WM_TIMER()                                                                              \
    {WM_TIMER, WM_TIMER, 0, 0, 0, VQTR_HANDLER(VQTR_SELF->OnTimer(static_cast<UINT_PTR>(wParam)))},
// LOWORD(wParam) is WA_INACTIVE, WA_ACTIVE or WA_CLICKACTIVE. lParam is the other window in the
// change. A nonzero HIWORD(wParam) means the window is minimized.
#define ON_WM_ACTIVATE()                                                                           \
    {WM_ACTIVATE,                                                                                  \
     WM_ACTIVATE,                                                                                  \
     0,                                                                                            \
     0,                                                                                            \
     0,                                                                                            \
     VQTR_HANDLER(VQTR_SELF->OnActivate(LOWORD(wParam), reinterpret_cast<HWND>(lParam),            \
                                        HIWORD(wParam) != 0))},
// wParam is the kind of change (SIZE_RESTORED, SIZE_MINIMIZED and so on). The new client width and
// height come from the two halves of lParam.
#define ON_WM_SIZE()                                                                               \
    {WM_SIZE,                                                                                      \
     WM_SIZE,                                                                                      \
     0,                                                                                            \
     0,                                                                                            \
     0,                                                                                            \
     VQTR_HANDLER(VQTR_SELF->OnSize(static_cast<UINT>(wParam), static_cast<short>(LOWORD(lParam)), \
                                    static_cast<short>(HIWORD(lParam))))},
// Goes through short so positions left of or above the origin keep their sign. For example, a
// LOWORD of 0xFFF6 becomes -10, not 65526.
#define ON_WM_MOVE()                                                                               \
    {WM_MOVE,                                                                                      \
     WM_MOVE,                                                                                      \
     0,                                                                                            \
     0,                                                                                            \
     0,                                                                                            \
     VQTR_HANDLER(VQTR_SELF->OnMove(static_cast<short>(LOWORD(lParam)),                            \
                                    static_cast<short>(HIWORD(lParam))))},
// Sign-extends both halves of lParam, as OnMove does, so points on monitors left of or above the
// primary one come out negative.
#define VQTR_POINT_OF(lParam)                                                                      \
    POINT {                                                                                        \
        static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))                     \
    }
// wParam is the hit-test code (HTCAPTION and the like). The point is in screen coordinates, not
// client coordinates.
#define ON_WM_NCLBUTTONDOWN()                                                                      \
    {WM_NCLBUTTONDOWN,                                                                             \
     WM_NCLBUTTONDOWN,                                                                             \
     0,                                                                                            \
     0,                                                                                            \
     0,                                                                                            \
     VQTR_HANDLER(VQTR_SELF->OnNcLButtonDown(static_cast<UINT>(wParam), VQTR_POINT_OF(lParam)))},
#define ON_WM_NCLBUTTONUP()                                                                        \
    {WM_NCLBUTTONUP,                                                                               \
     WM_NCLBUTTONUP,                                                                               \
     0,                                                                                            \
     0,                                                                                            \
     0,                                                                                            \
     VQTR_HANDLER(VQTR_SELF->OnNcLButtonUp(static_cast<UINT>(wParam), VQTR_POINT_OF(lParam)))},
// wParam holds the MK_ flags of the keys and buttons held down. The point is in client
// coordinates.
#define ON_WM_LBUTTONDOWN()                                                                        \
    {WM_LBUTTONDOWN,                                                                               \
     WM_LBUTTONDOWN,                                                                               \
     0,                                                                                            \
     0,                                                                                            \
     0,                                                                                            \
     VQTR_HANDLER(VQTR_SELF->OnLButtonDown(static_cast<UINT>(wParam), VQTR_POINT_OF(lParam)))},
#define ON_WM_LBUTTONUP()                                                                          \
    {WM_LBUTTONUP,                                                                                 \
     WM_LBUTTONUP,                                                                                 \
     0,                                                                                            \
     0,                                                                                            \
     0,                                                                                            \
     VQTR_HANDLER(VQTR_SELF->OnLButtonUp(static_cast<UINT>(wParam), VQTR_POINT_OF(lParam)))},
#define ON_WM_MOUSEMOVE()                                                                          \
    {WM_MOUSEMOVE,                                                                                 \
     WM_MOUSEMOVE,                                                                                 \
     0,                                                                                            \
     0,                                                                                            \
     0,                                                                                            \
     VQTR_HANDLER(VQTR_SELF->OnMouseMove(static_cast<UINT>(wParam), VQTR_POINT_OF(lParam)))},
// Sent only after the window has asked for it with TrackMouseEvent, and only once per request.
#define ON_WM_MOUSELEAVE()                                                                         \
    {WM_MOUSELEAVE, WM_MOUSELEAVE, 0, 0, 0, VQTR_HANDLER(VQTR_SELF->OnMouseLeave())},
// wParam is the window under the cursor, LOWORD(lParam) the hit-test code and HIWORD(lParam) the
// mouse message. A nonzero result tells the system the cursor has been set.
#define ON_WM_SETCURSOR()                                                                          \
    {WM_SETCURSOR,                                                                                 \
     WM_SETCURSOR,                                                                                 \
     0,                                                                                            \
     0,                                                                                            \
     0,                                                                                            \
     VQTR_HANDLER(result = VQTR_SELF->OnSetCursor(reinterpret_cast<HWND>(wParam), LOWORD(lParam),  \
                                                  HIWORD(lParam)))},
// wParam is the device context to erase. A nonzero result tells the system the background has been
// erased.
#define ON_WM_ERASEBKGND()                                                                         \
    {WM_ERASEBKGND,                                                                                \
     WM_ERASEBKGND,                                                                                \
     0,                                                                                            \
     0,                                                                                            \
     0,                                                                                            \
     VQTR_HANDLER(result = VQTR_SELF->OnEraseBkgnd(reinterpret_cast<HDC>(wParam)))},
// HBRUSH OnCtlColor(HDC dc, HWND control, UINT ctlColor): ctlColor is CTLCOLOR_STATIC and the like.
#define ON_WM_CTLCOLOR()                                                                           \
    {kFirstCtlColorMessage,                                                                        \
     kLastCtlColorMessage,                                                                         \
     0,                                                                                            \
     0,                                                                                            \
     0,                                                                                            \
     VQTR_HANDLER(result = reinterpret_cast<LRESULT>(VQTR_SELF->OnCtlColor(                        \
                      reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam),               \
                      self->GetCurrentMessage()->message - WM_CTLCOLORMSGBOX)))},
// wParam is the id of the control to draw (0 for a menu). The row sets result to TRUE after the
// handler, as WM_DRAWITEM expects when it is handled. Its closing comma sits outside the braces.
#define ON_WM_DRAWITEM()                                                                           \
    {                                                                                              \
        WM_DRAWITEM, WM_DRAWITEM, 0, 0, 0,                                                         \
            VQTR_HANDLER(VQTR_SELF->OnDrawItem(static_cast<int>(wParam),                           \
                                               reinterpret_cast<DRAWITEMSTRUCT*>(lParam));         \
                         result = TRUE)                                                            \
    }                                                                                              \
    ,
#define ON_WM_SYSCOLORCHANGE()                                                                     \
    {WM_SYSCOLORCHANGE, WM_SYSCOLORCHANGE, 0, 0, 0, VQTR_HANDLER(VQTR_SELF->OnSysColorChange())},
// The handler's value becomes the answer: TRUE when it realized a palette.
#define ON_WM_QUERYNEWPALETTE()                                                                    \
    {WM_QUERYNEWPALETTE,                                                                           \
     WM_QUERYNEWPALETTE,                                                                           \
     0,                                                                                            \
     0,                                                                                            \
     0,                                                                                            \
     VQTR_HANDLER(result = VQTR_SELF->OnQueryNewPalette())},
// wParam is the window whose palette change caused the message. It may be this window itself.
#define ON_WM_PALETTECHANGED()                                                                     \
    {WM_PALETTECHANGED,                                                                            \
     WM_PALETTECHANGED,                                                                            \
     0,                                                                                            \
     0,                                                                                            \
     0,                                                                                            \
     VQTR_HANDLER(VQTR_SELF->OnPaletteChanged(reinterpret_cast<HWND>(wParam)))},
// The handler's value becomes the answer, TRUE when it gave help.
#define ON_WM_HELPINFO()                                                                           \
    {WM_HELP, WM_HELP,                                                                             \
     0,       0,                                                                                   \
     0,       VQTR_HANDLER(result = VQTR_SELF->OnHelpInfo(reinterpret_cast<HELPINFO*>(lParam)))},
// The handler gets the virtual key, then the repeat count from LOWORD(lParam) and the scan code
// and flags from HIWORD(lParam).
#define ON_WM_KEYDOWN()                                                                            \
    {WM_KEYDOWN,                                                                                   \
     WM_KEYDOWN,                                                                                   \
     0,                                                                                            \
     0,                                                                                            \
     0,                                                                                            \
     VQTR_HANDLER(                                                                                 \
         VQTR_SELF->OnKeyDown(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)))},
// The answer is the DLGC_ flags that tell the dialog manager which keys the control wants.
#define ON_WM_GETDLGCODE()                                                                         \
    {WM_GETDLGCODE, WM_GETDLGCODE, 0, 0, 0, VQTR_HANDLER(result = VQTR_SELF->OnGetDlgCode())},
// wParam is the window that lost the focus, and may be null.
#define ON_WM_SETFOCUS()                                                                           \
    {                                                                                              \
        WM_SETFOCUS, WM_SETFOCUS,                                                                  \
        0,           0,                                                                            \
        0,           VQTR_HANDLER(VQTR_SELF->OnSetFocus(reinterpret_cast<HWND>(wParam)))},
// wParam is the window gaining the focus, and may be null.
#define ON_WM_KILLFOCUS()                                                                          \
    {WM_KILLFOCUS,                                                                                 \
     WM_KILLFOCUS,                                                                                 \
     0,                                                                                            \
     0,                                                                                            \
     0,                                                                                            \
     VQTR_HANDLER(VQTR_SELF->OnKillFocus(reinterpret_cast<HWND>(wParam)))},
// wParam is nonzero when the window is being shown. lParam is 0 when ShowWindow caused the change,
// or a status such as SW_PARENTCLOSING otherwise.
#define ON_WM_SHOWWINDOW()                                                                         \
    {WM_SHOWWINDOW,                                                                                \
     WM_SHOWWINDOW,                                                                                \
     0,                                                                                            \
     0,                                                                                            \
     0,                                                                                            \
     VQTR_HANDLER(VQTR_SELF->OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam)))},
