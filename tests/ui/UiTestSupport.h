#pragma once
// Helpers of the ui tests: a scripted desktop whose failures fail the test, a resource
// table registered for one scope, a dialog run without a modal loop and its Tab order, and
// where on a scroll bar its parts are drawn.

#include "ui/AppTitle.h"
#include "ui/CDialog.h"
#include "ui/ResourceTable.h"
#include "ui/qt/QtWindow.h"
#include "support/ScriptedDesktop.h"
#include "ui/qt/WidgetProperties.h"

#include <QApplication>
#include <QDialog>
#include <QPoint>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWidget>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace uitest {

// A scripted desktop that reports script failures as test failures.
class TestDesktop : public ui::ScriptedDesktop {
public:
    TestDesktop() : ScriptedDesktop([](const std::string& m) { ADD_FAILURE() << m; }) {}
};

// Registers a table for one scope and gives the one it replaced back at the end.
class ScopedResources {
public:
    explicit ScopedResources(const ui::ResourceTable& table) : m_previous(ui::RegisterResources(table)) {}
    ~ScopedResources() { ui::RegisterResources(m_previous); }
    ScopedResources(const ScopedResources&) = delete;
    ScopedResources& operator=(const ScopedResources&) = delete;

private:
    ui::ResourceTable m_previous;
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
    return item ? ui::WidgetOf(item) : nullptr;
}

// Ids of the dialog's Tab chain, in order, starting at the first widget.
inline std::vector<int> TabOrder(const ui::CDialog& dialog)
{
    std::vector<int> ids;
    QWidget* root = ui::DialogWidgetOf(dialog);
    std::set<QWidget*> seen;
    for (QWidget* w = root->nextInFocusChain(); w != root && !seen.count(w); w = w->nextInFocusChain()) {
        seen.insert(w);
        if ((w->focusPolicy() & Qt::TabFocus) && w->parentWidget() == root)
            ids.push_back(w->property(ui::kControlIdProperty).toInt());
    }
    return ids;
}

// The centre of a part of the bar (an arrow, a page area, the thumb) as its style draws it,
// to aim mouse input at.
inline QPoint CentreOf(QScrollBar* bar, QStyle::SubControl part)
{
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.activeSubControls = QStyle::SC_None;
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal)
        opt.state |= QStyle::State_Horizontal;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar).center();
}

} // namespace uitest
