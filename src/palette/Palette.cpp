/*
 * Swaps palette byte order in place; a second call restores it.
 */
#include "palette/Palette.h"

#include <utility>

void SwapRedBlue(Palette& palette)
{
    for (std::size_t i = 0; i < palette.size(); i += 3)
        std::swap(palette[i], palette[i + 2]);
}
