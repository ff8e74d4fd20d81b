/*
 * Resolves numeric resource ids to data built into the program: dialog templates, XPM pictures and
 * strings. The lookups keep no changing state and hand out pointers to static data, so callers
 * free nothing. ProgramResources bundles their addresses for the UI layer.
 */
#include "res/Resources.h"

#include "res/Templates.h"

namespace res {
namespace {

// XPM sources, one picture per file.
#include "res/bitmaps/banner.xpm"
#include "res/icons/browse16.xpm"
#include "res/icons/browse32.xpm"
#include "res/icons/color16.xpm"
#include "res/icons/color32.xpm"
#include "res/icons/mainframe16.xpm"
#include "res/icons/mainframe32.xpm"

struct IconImages {
    int id;
    const char* const* large;  // 32 x 32
    const char* const* small;  // 16 x 16
};

constexpr IconImages kIcons[] = {
    {IDR_MAINFRAME, mainframe32_xpm, mainframe16_xpm},
    {IDI_BROWSE, browse32_xpm, browse16_xpm},
    {IDI_COLOR, color32_xpm, color16_xpm},
};

} // namespace

// Ids are unique only within a kind: 131 is both IDD_SHEET_VIEWER and IDB_BANNER, so each kind
// needs its own lookup.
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

const char* const* FindIconXpm(int id, int size)
{
    for (const IconImages& icon : kIcons) {
        if (icon.id != id)
            continue;
        if (size == 32)
            return icon.large;
        if (size == 16)
            return icon.small;
        // A known icon at another size, say 24, yields null; nothing is scaled here.
        return nullptr;
    }
    return nullptr;
}

const char* const* FindBitmapXpm(int id)
{
    return id == IDB_BANNER ? banner_xpm : nullptr;
}

const char* LoadStringResource(int id)
{
    switch (id) {
    case IDS_ABOUTBOX: return "&About Quillet...";
    default: return "";
    }
}

const ui::ResourceTable& ProgramResources()
{
    // Static storage keeps the returned reference valid after the call.
    static constexpr ui::ResourceTable kTable{&FindDialogTemplate, &FindIconXpm, &FindBitmapXpm,
                                              &LoadStringResource};
    return kTable;
}

} // namespace res
