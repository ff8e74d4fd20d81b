/*
 * The member selection call passes its own object to the static one.
 */
#include "ui/CEdit.h"

namespace ui {

void CEdit::SetSel(int start, int end)
{
    SetSelOf(this, start, end);
}

} // namespace ui
