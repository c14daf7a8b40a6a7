// Dialogs from templates of the current resource module (or from a template in memory): modal,
// with a message loop of our own so that every message passes PreTranslateMessage, or modeless.
#pragma once

#include "TemplateControls.h"
#include "Wnd.h"

class VQTRG_API CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId = 0, CWnd* parent = nullptr);
    ~CDialog() override;

    // Modeless: the window lives on the caller's message loop until DestroyWindow.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    BOOL CreateIndirect(const DLGTEMPLATE* dialogTemplate, CWnd* parent = nullptr);
    // Modal: disables the owner, runs until EndDialog, and returns EndDialog's result
    // (-1 when the window could not be made).
    virtual INT_PTR DoModal();
    // Ends a modal run with a result; a modeless window is hidden only.
    void EndDialog(INT_PTR result);
    bool IsModal() const { return m_inModalLoop; }

    UINT GetTemplateId() const { return m_templateId; }
    void SetTemplate(const DLGTEMPLATE* dialogTemplate) { m_indirectTemplate = dialogTemplate; }
    const DLGTEMPLATE* GetTemplate() const { return m_indirectTemplate; }
    // Dialog units to pixels with this dialog's font.
    void MapDialogRect(RECT* rect) const { ::MapDialogRect(m_hWnd, rect); }
    void NextDlgCtrl() const { ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 0, FALSE); }
    void GotoDlgCtrl(HWND control) const {
        ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
    }

    BOOL PreTranslateMessage(MSG* msg) override;
    HWND FindTemplateControl(LONG_PTR id) const override;
    // Whether the dialog's template has a control of this id.
    bool TemplateDeclares(LONG_PTR id) const { return m_templateControls.Declares(id); }

protected:
    // The life cycle: virtual, everything else goes through the message map.
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // A window whose look is drawn for one direction keeps the left-to-right layout when the
    // module's resources read right to left; the dialogs made inside it are mirrored still.
    void KeepLeftToRightLayout() { m_keepsLeftToRight = true; }

    CWnd* m_pParentWnd;

private:
    HWND CreateWindowFromTemplate(HWND parent);

    // The template whose controls WM_INITDIALOG makes, while the window is being created.
    struct PendingControls {
        HINSTANCE instance = nullptr;
        const void* dialogTemplate = nullptr;
        size_t limit = 0;
    };

    UINT m_templateId;
    PendingControls m_pendingControls;
    CTemplateControls m_templateControls;
    bool m_controlsFailed = false;
    const DLGTEMPLATE* m_indirectTemplate = nullptr;
    bool m_keepsLeftToRight = false;
    bool m_inModalLoop = false;
    bool m_endModal = false;
    INT_PTR m_modalResult = -1;
};
