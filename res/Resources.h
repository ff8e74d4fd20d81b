#pragma once
// The program's resources: dialog templates, icons, the banner bitmap and the string table.
// Pictures are XPM text, 16 colours.

#include "ui/DialogTemplate.h"

namespace res {

enum : int {
    IDD_ABOUTBOX = 100,
    IDD_FONTSHEET_DIALOG = 102,
    IDD_COLOR_PICKER = 130,
    IDD_SHEET_VIEWER = 131,
    IDR_MAINFRAME = 128,   // icon: red and blue F with a double arrow
    IDI_BROWSE = 133,      // icon: binoculars
    IDI_COLOR = 134,       // icon: paint brush
    IDB_BANNER = 131,      // bitmap: 125 x 36 logo banner
    IDS_ABOUTBOX = 101,    // string: the system-menu About item
};

// Null when there is no such template.
const ui::DialogTemplate* FindDialogTemplate(int id);
// XPM data of an icon at 32 or 16 pixels; null when there is none.
const char* const* FindIconXpm(int id, int size);
// XPM data of a bitmap; null when there is none.
const char* const* FindBitmapXpm(int id);
// The string resource; "" when there is none.
const char* LoadStringResource(int id);

} // namespace res
