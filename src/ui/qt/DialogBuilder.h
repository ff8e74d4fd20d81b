#pragma once
// Building a dialog's controls from its template: dialog units to pixels with the
// template font's base units, one widget per control with the template's styles, radio
// groups, and the Tab order of the controls that take a Tab stop.

#include "gdi/GdiTypes.h"
#include "ui/DialogTemplate.h"

#include <QFont>
#include <QRect>

#include <span>
#include <vector>

class QLineEdit;
class QWidget;

namespace ui {

// Horizontal base unit: the average width of the letters A-Z and a-z; vertical: the
// font's height. A dialog unit is a quarter of the one across and an eighth of the other.
struct DialogBaseUnits {
    int x = 0;
    int y = 0;
};

DialogBaseUnits MeasureBaseUnits(const QFont& font);
QRect DialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int cx, int cy);

// The template font as the font catalogue resolves it here: the face name is the face
// actually found, the height that of the template's point size, weight 0.
gdi::LOGFONT TemplateLogFont(const DialogTemplate& tmpl);

// The window flags of a dialog with the template style: a dialog window whose title bar
// holds only what the style names (caption; system menu and close button; minimize and
// maximize buttons only with their boxes). Message boxes take those of a captioned
// dialog with a system menu.
Qt::WindowFlags DialogWindowFlags(std::uint32_t style);

// Makes an edit read-only or editable. A read-only edit shows the window colour behind its
// text, as read-only fields do on desktops, and keeps its text selectable and copyable.
void SetEditReadOnly(QLineEdit* edit, bool readOnly);

// For each control, the number of the group it lies in: a group starts at a control with
// WS_GROUP and runs up to the next one.
std::vector<int> GroupNumbers(std::span<const ControlTemplate> controls);

struct BuiltControl {
    const ControlTemplate* tmpl;
    QWidget* widget;
    int group;
};

// Creates the controls of tmpl as children of dialog, in template order.
std::vector<BuiltControl> BuildControls(QWidget* dialog, const DialogTemplate& tmpl,
                                        const DialogBaseUnits& units);

} // namespace ui
