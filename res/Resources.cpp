#include "res/Resources.h"

#include "res/Templates.h"

namespace res {

const ui::DialogTemplate* FindDialogTemplate(int id)
{
    switch (id) {
    case IDD_ABOUTBOX: return &kAboutBoxTemplate;
    case IDD_FONTSHEET_DIALOG: return &kMainDialogTemplate;
    case IDD_COLOR_PICKER: return &kColorPickerTemplate;
    case IDD_SHEET_VIEWER: return &kSheetViewerTemplate;
    default: return nullptr;
    }
}

const char* const* FindIconXpm(int, int)
{
    return nullptr;
}

const char* const* FindBitmapXpm(int)
{
    return nullptr;
}

const char* LoadStringResource(int id)
{
    switch (id) {
    case IDS_ABOUTBOX: return "&About Quillet...";
    default: return "";
    }
}

} // namespace res
