// Template 102: the main dialog.
//
// The order of the controls is the Tab order of those that take a Tab stop, so the Font
// group's name, size and style fields and the outline size come last although they sit
// elsewhere on the face. Labels, frames, swatches, up-downs, the preview and the format
// radios take no Tab stop.
//
// Sizes are chosen so that every text, and the 125 x 36 banner inside its sunken border, fits
// with dialog base units of 6 x 13 pixels (the template font as resolved here, measured by its
// average character width); wider base units only add room. An up-down stands flush against
// the right edge of its buddy edit.

#include "res/Resources.h"
#include "res/Templates.h"

namespace res {
namespace {

using namespace ui;

constexpr std::uint32_t kButton = WS_TABSTOP;
constexpr std::uint32_t kCheck = WS_TABSTOP;
constexpr std::uint32_t kEdit = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
constexpr std::uint32_t kReadOnlyEdit = kEdit | ES_READONLY;
constexpr std::uint32_t kSwatch = SS_SUNKEN;

constexpr ControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::Bitmap, "", 7, 7, 88, 26, SS_SUNKEN | WS_BORDER, IDB_BANNER},

    // Font group, top left under the banner.
    {IDC_STATIC, ControlKind::GroupBox, "Font", 7, 36, 155, 101, 0},
    {IDC_CHOOSE_FONT, ControlKind::PushButton, "( * ) Choose...", 14, 50, 64, 14, kButton | BS_LEFT},
    {IDC_FIXED_ONLY, ControlKind::CheckBox, "Fixed Width Fonts Only", 14, 72, 100, 10, kCheck},

    // Properties group, top right.
    {IDC_STATIC, ControlKind::GroupBox, "Properties", 168, 7, 191, 130, 0},
    {IDC_STATIC, ControlKind::Label, "( * ) Palette:", 175, 21, 46, 8, 0},
    {IDC_PALETTE_FILE, ControlKind::Edit, "", 223, 19, 112, 12, kReadOnlyEdit},
    {IDC_BROWSE_PALETTE, ControlKind::PushButton, "...", 337, 18, 15, 14, kButton},
    {IDC_FORE_LABEL, ControlKind::Label, "Foreground:", 175, 38, 45, 8, WS_DISABLED},
    {IDC_SWATCH_FORE, ControlKind::Static, "", 222, 36, 18, 12, kSwatch},
    {IDC_FORE_COLOR, ControlKind::PushButton, "...", 242, 35, 15, 14, kButton | WS_DISABLED},
    {IDC_BACK_LABEL, ControlKind::Label, "Background:", 268, 38, 47, 8, WS_DISABLED},
    {IDC_SWATCH_BACK, ControlKind::Static, "", 317, 36, 18, 12, kSwatch},
    {IDC_BACK_COLOR, ControlKind::PushButton, "...", 337, 35, 15, 14, kButton | WS_DISABLED},

    // Shadow group above the Outline group; each row: box, colour, size.
    {IDC_SHADOW_GROUP, ControlKind::GroupBox, "Shadow", 175, 52, 177, 30, WS_DISABLED},
    {IDC_USE_SHADOW, ControlKind::CheckBox, "Shadow?", 181, 65, 46, 10, kCheck | WS_DISABLED},
    {IDC_SHADOW_COLOR_LABEL, ControlKind::Label, "Color:", 231, 66, 22, 8, WS_DISABLED},
    {IDC_SWATCH_SHADOW, ControlKind::Static, "", 255, 64, 16, 12, kSwatch},
    {IDC_SHADOW_COLOR, ControlKind::PushButton, "...", 273, 63, 15, 14, kButton | WS_DISABLED},
    {IDC_SHADOW_SIZE_LABEL, ControlKind::Label, "Size:", 293, 66, 19, 8, WS_DISABLED},
    {IDC_SHADOW_SIZE, ControlKind::Edit, "", 314, 64, 21, 12, kReadOnlyEdit | WS_DISABLED},
    {IDC_SPIN_SHADOW_SIZE, ControlKind::UpDown, "", 335, 64, 11, 12, UDS_WRAP},

    {IDC_OUTLINE_GROUP, ControlKind::GroupBox, "Outline", 175, 84, 177, 30, WS_DISABLED},
    {IDC_USE_OUTLINE, ControlKind::CheckBox, "Outline?", 181, 97, 46, 10, kCheck | WS_DISABLED},
    {IDC_OUTLINE_COLOR_LABEL, ControlKind::Label, "Color:", 231, 98, 22, 8, WS_DISABLED},
    {IDC_SWATCH_OUTLINE, ControlKind::Static, "", 255, 96, 16, 12, kSwatch},
    {IDC_OUTLINE_COLOR, ControlKind::PushButton, "...", 273, 95, 15, 14, kButton | WS_DISABLED},
    {IDC_OUTLINE_SIZE_LABEL, ControlKind::Label, "Size:", 293, 98, 19, 8, WS_DISABLED},
    // The outline size edit and its up-down follow "Done" (Tab order).

    {IDC_CHAR_WIDTH_LABEL, ControlKind::Label, "Space Between Characters:", 175, 121, 103, 8, WS_DISABLED},
    // Wide enough for "1000" beside its up-down: on Windows the up-down takes its width
    // out of the edit's, which leaves 25 dialog units for the text, its margins and the
    // edit's borders (30 left too little at 6 pixels a digit in an 8-point dialog font).
    {IDC_CHAR_WIDTH, ControlKind::Edit, "", 280, 119, 36, 12, kEdit | WS_DISABLED},
    {IDC_SPIN_CHAR_WIDTH, ControlKind::UpDown, "", 316, 119, 11, 12, WS_DISABLED},

    // Preview line across the dialog, between the upper groups and the Generation group.
    {IDC_STATIC, ControlKind::Label, "Font Preview:", 7, 145, 50, 8, 0},
    {IDC_PREVIEW_TEXT, ControlKind::Edit, "", 59, 143, 300, 12, kEdit},
    {IDC_PREVIEW, ControlKind::Static, "", 7, 158, 352, 26, SS_SUNKEN | WS_BORDER},

    // Generation group at the bottom.
    {IDC_STATIC, ControlKind::GroupBox, "Generation", 7, 188, 352, 91, 0},
    {IDC_STATIC, ControlKind::Label, "( * ) Output File:", 14, 202, 60, 8, 0},
    {IDC_OUTPUT_FILE, ControlKind::Edit, "", 76, 200, 259, 12, kReadOnlyEdit},
    {IDC_BROWSE_OUTPUT, ControlKind::PushButton, "...", 337, 199, 15, 14, kButton},

    {IDC_STATIC, ControlKind::GroupBox, "WDL", 14, 216, 250, 58, 0},
    {IDC_GENERATE_WDL, ControlKind::CheckBox, "Generate WDL for Font?", 21, 228, 102, 10, kCheck},
    {IDC_WDL_FILE_LABEL, ControlKind::Label, "WDL File:", 21, 244, 35, 8, 0},
    {IDC_WDL_FILE, ControlKind::Edit, "", 58, 242, 183, 12, kReadOnlyEdit},
    {IDC_BROWSE_WDL, ControlKind::PushButton, "...", 243, 241, 15, 14, kButton},
    {IDC_STATIC, ControlKind::Label, "Preview:", 21, 260, 35, 8, 0},
    {IDC_WDL_LINE, ControlKind::Edit, "", 58, 258, 200, 12, kEdit},

    // The format radios form one group without Tab stops; the digit format is reachable only
    // through the settings file, so its radio stays hidden.
    {IDC_STATIC, ControlKind::GroupBox, "A4 Format", 270, 216, 82, 58, 0},
    {IDC_FORMAT_128, ControlKind::RadioButton, "128 Characters", 277, 229, 70, 10, WS_GROUP},
    {IDC_FORMAT_256, ControlKind::RadioButton, "256 Characters", 277, 243, 70, 10, 0},
    {IDC_FORMAT_DIGITS, ControlKind::RadioButton, "11 Digit", 277, 257, 70, 10, WS_HIDDEN},

    // Commands below the groups; WS_GROUP ends the radio group.
    {IDC_GENERATE, ControlKind::PushButton, "Generate", 199, 285, 50, 14,
     kButton | WS_GROUP | BS_DEFPUSHBUTTON},
    {IDC_ABOUT, ControlKind::PushButton, "About...", 254, 285, 50, 14, kButton},
    {IDCANCEL, ControlKind::PushButton, "Done", 309, 285, 50, 14, kButton},

    // Tab stops that come last: the outline size, then the Font group's fields.
    {IDC_OUTLINE_SIZE, ControlKind::Edit, "", 314, 96, 21, 12, kReadOnlyEdit | WS_DISABLED},
    {IDC_SPIN_OUTLINE_SIZE, ControlKind::UpDown, "", 335, 96, 11, 12, UDS_WRAP},
    {IDC_STATIC, ControlKind::Label, "Name:", 14, 90, 24, 8, 0},
    {IDC_FACE_NAME, ControlKind::Edit, "", 40, 88, 115, 12, kReadOnlyEdit},
    {IDC_STATIC, ControlKind::Label, "Size:", 14, 110, 24, 8, 0},
    {IDC_POINT_SIZE, ControlKind::Edit, "", 40, 108, 24, 12, kReadOnlyEdit},
    {IDC_BOLD, ControlKind::CheckBox, "", 72, 109, 10, 10, kCheck | WS_DISABLED},
    {IDC_STATIC, ControlKind::Label, "Bold", 84, 110, 20, 8, 0},
    {IDC_ITALIC, ControlKind::CheckBox, "", 110, 109, 10, 10, kCheck | WS_DISABLED},
    {IDC_STATIC, ControlKind::Label, "Italic", 122, 110, 22, 8, 0},
};

} // namespace

const DialogTemplate kMainDialogTemplate{
    IDD_FONTSHEET_DIALOG, "Letterkiln", 366, 306, "MS Sans Serif", 8,
    DS_MODALFRAME | WS_CAPTION | WS_SYSMENU | WS_EX_APPWINDOW, kControls};

} // namespace res
