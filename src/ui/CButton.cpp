/*
 * Passes the check state on to the static functions for this window.
 */
#include "ui/CButton.h"

namespace ui {

void CButton::SetCheck(int state)
{
    SetCheckOf(this, state);
}

int CButton::GetCheck() const
{
    return GetCheckOf(this);
}

} // namespace ui
