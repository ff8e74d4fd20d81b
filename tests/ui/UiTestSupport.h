#pragma once
// Helpers of the ui tests: a scripted desktop whose failures fail the test, and a dialog
// run without a modal loop.

#include "ui/AppTitle.h"
#include "ui/CDialog.h"
#include "ui/ScriptedDesktop.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

#include <gtest/gtest.h>

namespace uitest {

// A scripted desktop that reports script failures as test failures.
class TestDesktop : public ui::ScriptedDesktop {
public:
    TestDesktop() : ScriptedDesktop([](const std::string& m) { ADD_FAILURE() << m; }) {}
};

// Creates the dialog's window, runs OnInitDialog and shows it, as a modal run does
// before it waits.
inline void Open(ui::CDialog& dialog)
{
    ASSERT_TRUE(dialog.BeginModal());
    dialog.ShowModal();
    QApplication::processEvents();
}

inline QWidget* Widget(const ui::CDialog& dialog, int id)
{
    ui::CWnd* item = dialog.GetDlgItem(id);
    return item ? item->GetSafeWidget() : nullptr;
}

} // namespace uitest
