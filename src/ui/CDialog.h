#pragma once
// Dialogs built from templates. DoModal runs the dialog through the desktop: its window
// and controls are made from the template, OnInitDialog runs, and the dialog stays until
// EndDialog. Enter presses the default button (the IDOK command when there is none),
// Escape sends the IDCANCEL command, the close box and the system menu's Close send
// SC_CLOSE, which ends as IDCANCEL; IDOK and IDCANCEL reach OnOK and OnCancel unless
// the handler table takes them first. F1 sends ID_HELP, which the application handles.
// Alt+Space opens the system menu, and so do a right click on the dialog's background, the
// Menu key and Shift+F10 where the control with the focus has no context menu of its
// own (a window manager may keep Alt+Space for its own window menu).

#include "ui/CMenu.h"
#include "ui/CWnd.h"
#include "ui/DialogTemplate.h"

#include <memory>
#include <optional>
#include <vector>

namespace ui {

class CDialog : public CWnd {
public:
    // The registered resources' template with this id (none: DoModal returns -1).
    explicit CDialog(int templateId, CWnd* parent = nullptr);
    // A template given directly; it must outlive the dialog.
    explicit CDialog(const DialogTemplate* tmpl, CWnd* parent = nullptr);
    ~CDialog() override;

    // Runs the dialog modally; the result of EndDialog, or -1 when it has no template.
    virtual int DoModal();
    // Binds and writes the controls (UpdateData(false)). True: the focus goes to the first
    // control with a Tab stop.
    virtual bool OnInitDialog();
    // Reads the controls and ends with IDOK; a field that fails to read keeps it open.
    virtual void OnOK();
    // Ends with IDCANCEL.
    virtual void OnCancel();
    void EndDialog(int result);

    CWnd* GetDlgItem(int id) const override;
    std::optional<gdi::LOGFONT> GetFont() const override;
    // The items appended to the system menu; revert drops them (and returns null).
    CMenu* GetSystemMenu(bool revert);
    // The whole system menu: the window commands its styles allow, Close, then the
    // appended items.
    std::vector<CMenu::Item> SystemMenuItems() const;

    // The steps of a modal run, for the desktops.
    // Makes the window and controls and runs OnInitDialog; false without a template.
    bool BeginModal();
    // Shows the window and gives the focus as OnInitDialog asked.
    void ShowModal();
    bool IsEnded() const { return m_ended; }
    int GetModalResult() const { return m_result; }
    void DestroyWindow();

    const DialogTemplate* GetTemplate() const { return m_template; }
    int GetTemplateId() const { return m_template ? m_template->id : 0; }
    // True while UpdateData runs: notifications of the controls are then dropped.
    bool InDataExchange() const { return m_exchangeDepth > 0; }

    // The back end's side of the dialog's window, where the window system runs it: defined
    // by a back end whose window code lives outside CDialog's members.
    struct BackEnd;

    // Delivery from the controls and the window.
    void NotifyCommand(int id);
    void NotifyEditChange(int id);
    void SendSysCommand(UINT command);
    void PressEnter();
    // Opens the system menu at a point on the screen; at the window's top-left corner
    // without one.
    void TrackSystemMenu(std::optional<CPoint> at = std::nullopt);

protected:
    bool OnMessage(Message& msg) override;
    void DefaultMessage(const Message& msg) override;

private:
    struct ControlSite {
        int id;
        ControlKind kind;
        std::uint32_t style;
        int group;
        HWND window;
        std::unique_ptr<CWnd> wrapper;  // made on demand for GetDlgItem
    };

    bool CreateWindowFromTemplate();
    void ConnectControl(std::size_t index);
    void SelectRadioInGroup(std::size_t index);
    CWnd* SiteWnd(std::size_t index) const;
    void FocusFirstTabStop();

    const DialogTemplate* m_template = nullptr;
    mutable std::vector<ControlSite> m_sites;
    CMenu m_systemMenu;
    gdi::LOGFONT m_font{};
    bool m_ended = false;
    bool m_focusFirst = true;
    int m_result = -1;
};

} // namespace ui
