// Template 100: the About box.

#include "res/Resources.h"
#include "res/Templates.h"

namespace res {
namespace {

using namespace ui;

// Coordinates are dialog units with a margin of 7: OK ends at 215 + 50 = 265 and the wide texts at
// 7 + 258 = 265, in a box 272 wide. The two notices are 16 high, room for two lines of 8, so
// longer text needs more height and the rows below moved down.
constexpr ControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::Icon, "", 7, 7, 21, 20, 0, IDR_MAINFRAME},
    {IDC_STATIC, ControlKind::Label, "Letterkiln - Version 1.0", 40, 12, 120, 8, 0},
    {IDOK, ControlKind::PushButton, "OK", 215, 7, 50, 14, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
    {IDC_STATIC, ControlKind::Label,
     "Free software under the MIT licence. Its terms, and the notices of the components "
     "it uses, are in LICENSE and THIRD-PARTY-NOTICES.", 7, 30, 258, 16, 0},
    {IDC_STATIC, ControlKind::Label,
     "Portions of this software are copyright (c) 2022 The FreeType Project "
     "(www.freetype.org). All rights reserved.", 7, 49, 258, 16, 0},
    {IDC_STATIC, ControlKind::Label,
     "Press F1 for the user's guide and frequently asked questions.", 7, 68, 258, 8, 0},
};

} // namespace

// The extern declaration in Templates.h gives this constant external linkage; without that include
// it would be local to this file.
const DialogTemplate kAboutBoxTemplate{
    IDD_ABOUTBOX, "About Letterkiln", 272, 86, "MS Sans Serif", 8,
    DS_MODALFRAME | WS_CAPTION | WS_SYSMENU, kControls};

} // namespace res
