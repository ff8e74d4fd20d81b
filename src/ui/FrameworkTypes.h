#pragma once
// Plain types and constants of the dialog framework: handler argument types, window,
// system-command, message-box, file-dialog, scroll and up-down codes.

#include "gdi/GdiTypes.h"
#include "ui/DialogTemplate.h"

#include <cstdint>

// A window of the back end: a widget on Linux, a window handle on Windows. Nothing above
// the back end looks inside.
struct HWND__;

namespace ui {

using HWND = ::HWND__*;

using UINT = unsigned int;
using LPARAM = std::intptr_t;
using CPoint = gdi::POINT;
using CRect = gdi::RECT;

class CIcon;
// Icons are loaded once and kept for the life of the process.
using HICON = const CIcon*;

// ShowWindow commands.
enum : int {
    SW_HIDE = 0,
    SW_SHOWNORMAL = 1,
    SW_SHOWMINIMIZED = 2,
    SW_SHOWMAXIMIZED = 3,
    SW_SHOW = 5,
    SW_MINIMIZE = 6,
    SW_RESTORE = 9,
};

// System commands; the low four bits of a command are the platform's own.
enum : UINT {
    SC_SIZE = 0xF000,
    SC_MOVE = 0xF010,
    SC_MINIMIZE = 0xF020,
    SC_MAXIMIZE = 0xF030,
    SC_CLOSE = 0xF060,
    SC_RESTORE = 0xF120,
};

// Size notification types.
enum : UINT {
    SIZE_RESTORED = 0,
    SIZE_MINIMIZED = 1,
    SIZE_MAXIMIZED = 2,
};

// Command of the Help key (F1).
constexpr int ID_HELP = 0xE146;

// Message-box types: buttons, icon and default button, or-ed together.
enum : UINT {
    MB_OK = 0x0,
    MB_YESNO = 0x4,
    MB_ICONWARNING = 0x30,
    MB_ICONEXCLAMATION = 0x30,
    MB_DEFBUTTON1 = 0x0,
    MB_DEFBUTTON2 = 0x100,
};

// Open-file dialog flags; the others are accepted and have no effect here.
enum : std::uint32_t {
    OFN_OVERWRITEPROMPT = 0x2,   // no effect on an Open dialog
    OFN_HIDEREADONLY = 0x4,
    OFN_NOCHANGEDIR = 0x8,       // the working directory never changes here anyway
    OFN_FILEMUSTEXIST = 0x1000,
    OFN_LONGNAMES = 0x200000,
};

// Font chooser flags.
enum : std::uint32_t {
    CF_SCREENFONTS = 0x1,
    CF_FIXEDPITCHONLY = 0x4000,
    CF_FORCEFONTEXIST = 0x10000,
};

// Scroll codes delivered to a scroll bar's own HScroll / VScroll.
enum : UINT {
    SB_LINEUP = 0,
    SB_LINELEFT = 0,
    SB_LINEDOWN = 1,
    SB_LINERIGHT = 1,
    SB_PAGEUP = 2,
    SB_PAGELEFT = 2,
    SB_PAGEDOWN = 3,
    SB_PAGERIGHT = 3,
    SB_THUMBPOSITION = 4,
    SB_THUMBTRACK = 5,
    SB_TOP = 6,
    SB_LEFT = 6,
    SB_BOTTOM = 7,
    SB_RIGHT = 7,
    SB_ENDSCROLL = 8,
};

// EnableScrollBar arguments.
enum : UINT {
    ESB_ENABLE_BOTH = 0,
    ESB_DISABLE_BOTH = 3,
};

// Menu item flags of AppendMenu.
enum : UINT {
    MF_STRING = 0x0,
    MF_GRAYED = 0x1,
    MF_SEPARATOR = 0x800,
};

// GetSystemMetrics indexes.
enum : int {
    SM_CXICON = 11,
    SM_CYICON = 12,
    SM_CXFULLSCREEN = 16,
    SM_CYFULLSCREEN = 17,
};

} // namespace ui
