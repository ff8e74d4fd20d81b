#pragma once

#include "gdi/GdiTypes.h"

#include <cstdint>

namespace gdi {

// A solid pen: outlines are stroked centred on the glyph contours with this width.
// A width below 1 draws as 1 pixel.
struct Pen {
    std::int32_t width = 1;
    COLORREF color = 0;
};

} // namespace gdi
