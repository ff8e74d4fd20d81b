#pragma once
// Font descriptions at the Win32 calls: the face name in UTF-16 there, UTF-8 inside.

#include "gdi/GdiTypes.h"

struct tagLOGFONTW;

namespace ui {

// The face name is cut to 31 bytes at a character boundary.
gdi::LOGFONT FromLogFontW(const tagLOGFONTW& font);
tagLOGFONTW ToLogFontW(const gdi::LOGFONT& font);

} // namespace ui
