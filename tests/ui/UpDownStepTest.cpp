// How an up-down control steps, on both back ends: towards upper on the up arrow in a
// range of either order, wrapping or stopping at the ends, from a position outside the
// range as from its nearer end.

#include "ui/UpDownStep.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(UpDownStep, StepsWrapsAndStopsInRangesOfEitherOrder)
{
    const struct {
        int position;
        bool up;
        int lower, upper;
        bool wrap;
        int expected;
    } cases[] = {
        {5, true, 1, 15, true, 6},
        {5, false, 1, 15, true, 4},
        {15, true, 1, 15, true, 1},        // wraps past the top
        {1, false, 1, 15, true, 15},       // and past the bottom
        {3, true, 1, 3, true, 1},
        {1000, true, 1, 1000, false, 1000},  // stops at the top
        {1, false, 1, 1000, false, 1},       // and at the bottom
        // Reversed: up counts down, towards upper.
        {5, true, 15, 1, false, 4},
        {1, true, 15, 1, false, 1},
        {1, true, 15, 1, true, 15},
        {15, false, 15, 1, true, 1},
        // Outside the range: from the nearer end.
        {40, false, 1, 15, true, 14},
        {40, true, 1, 15, true, 1},
        {-7, true, 1, 15, false, 2},
        {-7, false, 1, 15, false, 1},
        // A range of one position.
        {4, true, 4, 4, true, 4},
        {4, false, 4, 4, false, 4},
        // The ends of int overflow nothing.
        {INT_MAX, true, 0, INT_MAX, false, INT_MAX},
        {INT_MAX, true, INT_MIN, INT_MAX, true, INT_MIN},
        {INT_MIN, false, INT_MIN, INT_MAX, true, INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position << (c.up ? " up in " : " down in ") << c.lower
                                        << "-" << c.upper << (c.wrap ? " wrapping" : " stopping"));
        EXPECT_EQ(ui::UpDownStep(c.position, ui::UpDownDelta(c.up, c.lower, c.upper), c.lower, c.upper,
                                 c.wrap),
                  c.expected);
    }
}

// A delta that the owner changed (Windows' UDN_DELTAPOS) moves that far, and past an end
// wraps to the other end or stops.
TEST(UpDownStep, AChangedDeltaMovesThatFar)
{
    EXPECT_EQ(ui::UpDownStep(5, 3, 1, 15, false), 8);
    EXPECT_EQ(ui::UpDownStep(14, 3, 1, 15, false), 15);
    EXPECT_EQ(ui::UpDownStep(14, 3, 1, 15, true), 1);
    EXPECT_EQ(ui::UpDownStep(2, -5, 1, 15, true), 15);
    EXPECT_EQ(ui::UpDownStep(7, 0, 1, 15, true), 7);
}

} // namespace
