#pragma once
// A window or control of the framework: a window of the back end addressed by numeric id,
// with the window operations the dialogs use. Text is UTF-8; rectangles are pixels with
// the right and bottom edges excluded. Every operation is a no-op (or returns an empty
// value) while no window is attached, so a control member outliving its dialog window is
// harmless.

#include "ui/CCmdTarget.h"
#include "ui/FrameworkTypes.h"

#include <optional>
#include <string>

namespace ui {

class CDataExchange;

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    ~CWnd() override;

    // The attached window; null before attaching and once the window is destroyed.
    HWND GetSafeHwnd() const { return m_hWnd; }
    int GetDlgCtrlID() const { return m_id; }
    // A control's dialog, or a dialog's parent window.
    CWnd* GetParent() const { return m_parent; }
    // The control with this id; null on windows that hold no controls.
    virtual CWnd* GetDlgItem(int id) const;

    void SetWindowText(const std::string& text);
    std::string GetWindowText() const;
    void EnableWindow(bool enable = true);
    bool IsWindowEnabled() const;
    // SW_HIDE, SW_SHOW, SW_MINIMIZE, SW_RESTORE, ...
    void ShowWindow(int command);
    // Shown, and every window it lies in shown too.
    bool IsWindowVisible() const;
    bool IsIconic() const;
    bool IsZoomed() const;

    // Outer bounds in screen coordinates (a top-level window's frame included).
    void GetWindowRect(CRect* rect) const;
    // The client area: (0, 0) to its size. A framed static's client area excludes its frame.
    void GetClientRect(CRect* rect) const;
    void ScreenToClient(CRect* rect) const;
    void ScreenToClient(CPoint* point) const;
    void ClientToScreen(CRect* rect) const;
    void ClientToScreen(CPoint* point) const;
    // Moves and sizes in one step: a control in its parent's client coordinates, a
    // top-level window's outer bounds in screen coordinates.
    void MoveWindow(int x, int y, int width, int height, bool repaint = true);
    // Marks the whole window for repainting; erase is always done.
    void Invalidate(bool erase = true);
    // Repaints at once what is marked.
    void UpdateWindow();
    void SetFocus();
    // The control or window holding the keyboard focus; null when it is none of ours.
    static CWnd* GetFocus();

    // Window icons of a top-level window.
    HICON SetIcon(HICON icon, bool bigIcon);
    HICON GetIcon(bool bigIcon) const;
    // The icon shown while the window is dragged minimized: the query-drag-icon handler's
    // answer, else the big icon.
    HICON QueryDragIcon();

    // The font description of the font the window uses (a dialog's template font).
    virtual std::optional<gdi::LOGFONT> GetFont() const;

    // Runs DoDataExchange in one direction; false when a field failed to read.
    bool UpdateData(bool saveAndValidate = true);
    virtual void DoDataExchange(CDataExchange* pDX);

    // A message box owned by this window; an empty caption means the application title.
    int MessageBox(const std::string& text, const std::string& caption = {}, UINT type = MB_OK);

    // Default processing of the message being handled (or of the last one).
    void Default();

    // Attaches the object to a window (and the window's events to the object).
    void Attach(HWND window, int id, CWnd* parent);
    void Detach();
    // The object attached to window; null when none is.
    static CWnd* FromHandle(HWND window);
    // The text a window shows for text: the windows hold Unicode, so bytes that are not
    // UTF-8 come back as the replacement characters the window system puts in their place.
    static std::string TextAsShown(const std::string& text);

    // Delivery from the back end's windows: runs the handler table, remembering the
    // message for Default(). False when no handler took it.
    bool DeliverMessage(Message& msg);
    // Paint delivery: CPaintDC objects made while it runs draw on the window.
    bool DeliverPaint();
    bool IsPainting() const { return m_painting; }

protected:
    // Default handlers, for tables and for derived handlers that pass a message on.
    void OnPaint();
    void OnSize(UINT type, int cx, int cy);
    void OnSysCommand(UINT id, LPARAM lParam);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    HICON OnQueryDragIcon();

    // What default processing does for this kind of window.
    virtual void DefaultMessage(const Message& msg);
    // Default processing of a mouse message at a client point.
    void DefaultMouseMessage(MessageKind kind, UINT flags, CPoint point);
    // The back end's side of SetIcon: shows the icons on the window.
    void ShowWindowIcons();

    CWnd* m_parent = nullptr;

private:
    HWND m_hWnd = nullptr;
    int m_id = 0;
    Message m_lastMessage{};
    bool m_painting = false;
    int m_exchangeDepth = 0;
    HICON m_bigIcon = nullptr;
    HICON m_smallIcon = nullptr;

    friend class CDialog;
};

} // namespace ui
