#pragma once
// How an up-down control steps its position, on every back end.

namespace ui {

// The change of position one click on an arrow makes: +1 for the up arrow, -1 for the
// down arrow, each reversed when the range is (lower above upper), so that up always
// moves towards upper.
int UpDownDelta(bool up, int lower, int upper);

// The position after delta from position, within the range lower-upper in either order.
// A position outside the range counts from its nearer end; past an end the position
// wraps to the other end, or stops at the end it passed.
int UpDownStep(int position, int delta, int lower, int upper, bool wrap);

} // namespace ui
