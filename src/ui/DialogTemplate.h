#pragma once
// Dialog templates as data: a dialog's caption, size in dialog units, template font and
// styles, and its controls in template order (which is also the Tab order of the controls
// that take a Tab stop). The program registers its templates (ResourceTable.h); the
// framework builds widgets from them.

#include <cstdint>
#include <span>

namespace ui {

// Control identifier of labels and frames that the code never addresses.
constexpr int IDC_STATIC = -1;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

enum class ControlKind : std::uint8_t {
    PushButton,
    CheckBox,
    RadioButton,
    GroupBox,
    Label,        // static text
    Edit,
    Static,       // plain static frame: custom-painted controls, swatches, preview
    Bitmap,       // static showing a bitmap resource
    Icon,         // static showing an icon resource
    HScrollBar,
    VScrollBar,
    UpDown,       // up-down control; its buddy is set by code
};

// Control styles.
enum ControlStyle : std::uint32_t {
    WS_DISABLED = 1u << 0,
    WS_HIDDEN = 1u << 1,      // not visible
    WS_TABSTOP = 1u << 2,
    WS_GROUP = 1u << 3,       // starts a group (radio buttons, arrow-key groups)
    BS_DEFPUSHBUTTON = 1u << 4,
    BS_LEFT = 1u << 5,        // button text left-aligned
    ES_READONLY = 1u << 6,
    SS_SUNKEN = 1u << 7,      // sunken edge
    WS_BORDER = 1u << 8,
    SS_NOTIFY = 1u << 9,      // static receives mouse input
    ES_AUTOHSCROLL = 1u << 10,
    SS_CENTER = 1u << 11,
    SS_RIGHT = 1u << 12,
    UDS_WRAP = 1u << 13,      // up-down wraps around past either end of its range
};

// Dialog styles.
enum DialogStyle : std::uint32_t {
    DS_MODALFRAME = 1u << 0,
    WS_CAPTION = 1u << 1,
    WS_SYSMENU = 1u << 2,
    WS_MINIMIZEBOX = 1u << 3,
    WS_MAXIMIZEBOX = 1u << 4,
    WS_EX_APPWINDOW = 1u << 5,  // has a task-bar button of its own
};

struct ControlTemplate {
    int id;
    ControlKind kind;
    const char* text;     // UTF-8; "" for none
    int x, y, cx, cy;     // dialog units
    std::uint32_t style;  // ControlStyle bits
    int resource = 0;     // icon or bitmap resource of Icon and Bitmap statics
};

struct DialogTemplate {
    int id;
    const char* caption;
    int cx, cy;                // dialog units
    const char* fontFace;      // template font
    int fontPoints;
    std::uint32_t style;       // DialogStyle bits
    std::span<const ControlTemplate> controls;
};

} // namespace ui
