#pragma once
// The Win32 back end's pictures of an icon: the pixels of each size and the system's icons
// made from them.

#include "ui/CIcon.h"

#include <optional>

struct HICON__;
struct HBITMAP__;

namespace ui {

struct CIcon::Pictures {
    std::optional<IconImage> big;    // 32 x 32
    std::optional<IconImage> small;  // 16 x 16
    HICON__* bigIcon = nullptr;
    HICON__* smallIcon = nullptr;
};

// The system's icon of the size (32 or 16); the other size stands in when one is missing.
HICON__* NativeIcon(HICON icon, int size);

// The bitmap resource as a system bitmap, made once and kept for the process; null when
// there is none.
HBITMAP__* LoadBitmapResource(int id);

} // namespace ui
