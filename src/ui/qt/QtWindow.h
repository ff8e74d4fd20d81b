#pragma once
// The Qt back end's windows: a window handle is the QWidget itself. For the back end and
// for the tests that look at the widgets.

#include "ui/CDialog.h"
#include "ui/CWnd.h"

#include <QDialog>
#include <QPoint>
#include <QWidget>

namespace ui {

inline QWidget* ToWidget(HWND window) { return reinterpret_cast<QWidget*>(window); }
inline HWND ToHandle(const QWidget* widget)
{
    return reinterpret_cast<HWND>(const_cast<QWidget*>(widget));
}

// The widget attached to wnd; null when none is.
inline QWidget* WidgetOf(const CWnd& wnd) { return ToWidget(wnd.GetSafeHwnd()); }
inline QWidget* WidgetOf(const CWnd* wnd) { return wnd ? WidgetOf(*wnd) : nullptr; }
// The window of a dialog; null outside a run.
inline QDialog* DialogWidgetOf(const CDialog& dialog)
{
    return static_cast<QDialog*>(WidgetOf(dialog));
}

// Where the client area starts inside the widget: a framed static's frame lies outside it.
QPoint ClientOrigin(const CWnd& wnd);

} // namespace ui
