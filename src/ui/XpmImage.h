#pragma once
// Reading the resources' XPM pictures into pixels, for a back end whose toolkit reads no
// XPM itself.

#include "ui/CIcon.h"

#include <optional>

namespace ui {

// The picture of XPM data (the strings of an XPM file: values, colours, rows). Colours are
// "c #RRGGBB" or "c None" (transparent); empty when the data is null or malformed.
std::optional<IconImage> ReadXpm(const char* const* data);

// The picture scaled to width x height by repeating or dropping whole source pixels, never
// by blending.
IconImage ScaleNearest(const IconImage& image, int width, int height);

} // namespace ui
