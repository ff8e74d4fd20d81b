// Template 131: the sheet viewer. It sizes itself to the bitmap; only OK's size, the vertical
// bar's width and the horizontal bar's height survive into the running dialog.

#include "res/Resources.h"
#include "res/Templates.h"

namespace res {
namespace {

using namespace ui;

constexpr ControlTemplate kControls[] = {
    {IDOK, ControlKind::PushButton, "OK", 343, 7, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {IDC_VIEWER_VSCROLL, ControlKind::VScrollBar, "", 328, 7, 10, 251, 0},
    {IDC_VIEWER_HSCROLL, ControlKind::HScrollBar, "", 7, 259, 321, 11, 0},
};

} // namespace

// Caption and system menu, no modal frame.
const DialogTemplate kSheetViewerTemplate{
    IDD_SHEET_VIEWER, "Generated Font Bitmap", 400, 277, "MS Sans Serif", 8,
    WS_CAPTION | WS_SYSMENU, kControls};

} // namespace res
