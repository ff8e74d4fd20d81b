// Template 130: the colour picker. Only the label's and OK's sizes survive into the running
// dialog; the picker lays out everything else from the live window.

#include "res/Resources.h"
#include "res/Templates.h"

namespace res {
namespace {

using namespace ui;

constexpr ControlTemplate kControls[] = {
    {IDOK, ControlKind::PushButton, "OK", 152, 7, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {IDCANCEL, ControlKind::PushButton, "Cancel", 152, 24, 50, 14, WS_TABSTOP},
    {IDC_PICKER_LABEL, ControlKind::Label, "Palette:", 7, 7, 24, 8, WS_GROUP},
    {IDC_PICKER_GRID, ControlKind::Static, "", 7, 18, 140, 131,
     WS_BORDER | SS_SUNKEN | SS_NOTIFY | WS_GROUP},
};

} // namespace

const DialogTemplate kColorPickerTemplate{
    IDD_COLOR_PICKER, "Color Picker", 209, 156, "MS Sans Serif", 8,
    DS_MODALFRAME | WS_CAPTION | WS_SYSMENU, kControls};

} // namespace res
