#include "ui/UpDownStep.h"

#include <algorithm>

namespace ui {

int UpDownDelta(bool up, int lower, int upper)
{
    return up == (upper >= lower) ? 1 : -1;
}

int UpDownStep(int position, int delta, int lower, int upper, bool wrap)
{
    const int low = std::min(lower, upper);
    const int high = std::max(lower, upper);
    // In 64 bits: a range may reach either end of int.
    const long long next = static_cast<long long>(std::clamp(position, low, high)) + delta;
    if (next > high)
        return wrap ? low : high;
    if (next < low)
        return wrap ? high : low;
    return static_cast<int>(next);
}

} // namespace ui
