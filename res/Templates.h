#pragma once
// The dialog templates of the program, one definition file each; Resources.cpp finds them by id.

#include "ui/DialogTemplate.h"

namespace res {

extern const ui::DialogTemplate kAboutBoxTemplate;
extern const ui::DialogTemplate kMainDialogTemplate;
extern const ui::DialogTemplate kColorPickerTemplate;
extern const ui::DialogTemplate kSheetViewerTemplate;

} // namespace res
