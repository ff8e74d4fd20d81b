/*
 * Scroll codes are dropped by default; a derived bar overrides the handler for its direction.
 */
#include "ui/CScrollBar.h"

namespace ui {

void CScrollBar::HScroll(UINT, UINT)
{
}

void CScrollBar::VScroll(UINT, UINT)
{
}

} // namespace ui
