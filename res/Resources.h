#pragma once
// The program's resources: dialog templates, icons, the banner bitmap and the string table.
// Pictures are XPM text, 16 colours.

#include "ui/DialogTemplate.h"
#include "ui/ResourceTable.h"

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

// Control identifiers of the main dialog (template 102).
enum : int {
    IDC_CHOOSE_FONT = 1000,
    IDC_FIXED_ONLY = 1001,
    IDC_FACE_NAME = 1002,
    IDC_BOLD = 1003,
    IDC_POINT_SIZE = 1005,
    IDC_ITALIC = 1006,
    IDC_FORMAT_128 = 1007,
    IDC_FORMAT_DIGITS = 1008,
    IDC_OUTPUT_FILE = 1010,
    IDC_BROWSE_OUTPUT = 1011,
    IDC_PALETTE_FILE = 1012,
    IDC_BROWSE_PALETTE = 1013,
    IDC_FORE_COLOR = 1014,
    IDC_BACK_COLOR = 1015,
    IDC_OUTLINE_COLOR = 1016,
    IDC_USE_OUTLINE = 1017,
    IDC_SHADOW_COLOR = 1018,
    IDC_USE_SHADOW = 1019,
    IDC_GENERATE = 1020,
    IDC_GENERATE_WDL = 1022,
    IDC_WDL_FILE = 1023,
    IDC_BROWSE_WDL = 1024,
    IDC_WDL_FILE_LABEL = 1025,
    IDC_SWATCH_FORE = 1026,
    IDC_SWATCH_BACK = 1027,
    IDC_SWATCH_OUTLINE = 1028,
    IDC_OUTLINE_COLOR_LABEL = 1029,
    IDC_SHADOW_COLOR_LABEL = 1030,
    IDC_SWATCH_SHADOW = 1031,
    IDC_ABOUT = 1032,
    IDC_PREVIEW = 1033,
    IDC_OUTLINE_GROUP = 1034,
    IDC_SHADOW_GROUP = 1035,
    IDC_FORE_LABEL = 1036,
    IDC_BACK_LABEL = 1037,
    IDC_SHADOW_SIZE_LABEL = 1038,
    IDC_OUTLINE_SIZE_LABEL = 1039,
    IDC_SHADOW_SIZE = 1040,
    IDC_OUTLINE_SIZE = 1041,
    IDC_WDL_LINE = 1042,
    IDC_SPIN_SHADOW_SIZE = 1044,
    IDC_SPIN_OUTLINE_SIZE = 1045,
    IDC_CHAR_WIDTH = 1047,
    IDC_SPIN_CHAR_WIDTH = 1048,
    IDC_CHAR_WIDTH_LABEL = 1049,
    IDC_PREVIEW_TEXT = 1050,
    IDC_FORMAT_256 = 1052,
};

// Control identifiers of the colour picker (template 130).
enum : int {
    IDC_PICKER_GRID = 1038,
    IDC_PICKER_LABEL = 1039,
};

// Control identifiers of the sheet viewer (template 131).
enum : int {
    IDC_VIEWER_VSCROLL = 1031,
    IDC_VIEWER_HSCROLL = 1032,
};

// Null when there is no such template.
const ui::DialogTemplate* FindDialogTemplate(int id);
// XPM data of an icon at 32 or 16 pixels; null when there is none.
const char* const* FindIconXpm(int id, int size);
// XPM data of a bitmap; null when there is none.
const char* const* FindBitmapXpm(int id);
// The string resource; "" when there is none.
const char* LoadStringResource(int id);

// The four lookups above as one table, for ui::RegisterResources at start.
const ui::ResourceTable& ProgramResources();

} // namespace res
