/*
 * Maps selection and read-only calls onto the QLineEdit behind a window object. Each method looks
 * the widget up afresh and changes nothing, or reports an empty result, when it is missing or of
 * another kind.
 */
#include "ui/CEdit.h"

#include "ui/qt/DialogBuilder.h"
#include "ui/qt/QtWindow.h"

#include <QLineEdit>

#include <algorithm>

namespace ui {

void CEdit::SetSelOf(CWnd* wnd, int start, int end)
{
    auto* edit = qobject_cast<QLineEdit*>(WidgetOf(wnd));
    if (!edit)
        return;
    if (start < 0) {
        edit->deselect();
        return;
    }
    const int length = int(edit->text().size());
    // Both ends are cut to the text and a negative end means its end: with 5 characters, (2, -1)
    // selects 3 from position 2, and the reversed (4, 1) selects 3 from position 1.
    const int from = std::min(start, length);
    const int to = end < 0 ? length : std::min(end, length);
    edit->setSelection(std::min(from, to), std::abs(to - from));
}

void CEdit::GetSel(int& start, int& end) const
{
    start = end = 0;
    auto* edit = qobject_cast<QLineEdit*>(WidgetOf(*this));
    if (!edit)
        return;
    if (edit->hasSelectedText()) {
        start = edit->selectionStart();
        end = edit->selectionEnd();
    } else {
        // With nothing selected both ends are the cursor position.
        start = end = edit->cursorPosition();
    }
}

void CEdit::SetReadOnly(bool readOnly)
{
    if (auto* edit = qobject_cast<QLineEdit*>(WidgetOf(*this)))
        SetEditReadOnly(edit, readOnly);
}

bool CEdit::IsReadOnly() const
{
    auto* edit = qobject_cast<QLineEdit*>(WidgetOf(*this));
    return edit && edit->isReadOnly();
}

} // namespace ui
