#pragma once
// Helpers of the ui tests on the Qt back end: those of support/DialogTestSupport.h (a
// scripted desktop whose failures fail the test, a resource table registered for one
// scope, a dialog run without a modal loop), and a dialog's widgets, its Tab order and
// where on a scroll bar its parts are drawn.

#include "support/DialogTestSupport.h"

#include "ui/AppTitle.h"
#include "ui/CDialog.h"
#include "ui/qt/QtWindow.h"
#include "ui/qt/ScrollBarWidget.h"
#include "ui/qt/WidgetProperties.h"

#include <QApplication>
#include <QDialog>
#include <QPoint>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace uitest {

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
    return ui::ScrollBarWidget::PartRect(*bar, part).center();
}

} // namespace uitest
