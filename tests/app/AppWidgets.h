#pragma once
// The Qt widgets of the main dialog, for the tests that look at what only the Qt back end
// has (repaints counted on a widget, its children, its up-down buttons).

#include "app/CFontSheetDlg.h"
#include "ui/qt/QtWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QToolButton>

namespace apptest {

inline QWidget* Widget(const CFontSheetDlg& dialog, int id)
{
    ui::CWnd* item = dialog.GetDlgItem(id);
    return item ? ui::WidgetOf(item) : nullptr;
}

} // namespace apptest
