/*
 * Unpacks both limits with their signs: 0xFFFF000A sets the range -1 to 10.
 */
#include "ui/CSpinButtonCtrl.h"

namespace ui {

void CSpinButtonCtrl::SetRangePacked(std::uint32_t range)
{
    SetRange(std::int16_t(std::uint16_t(range >> 16)), std::int16_t(std::uint16_t(range & 0xFFFF)));
}

} // namespace ui
