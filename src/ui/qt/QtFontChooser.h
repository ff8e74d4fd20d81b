#pragma once
// The font chooser of the Qt desktop. It offers the families the font catalogue lists,
// each once under the name a description carries (the fixed-pitch ones only when asked),
// the styles of the family, whole-point sizes and a sample; no effects. Typing a family
// name selects the family of that name, or the first that starts with it, and leaves the
// typed text as it is.

#include "ui/Desktop.h"

#include <optional>

class QWidget;

namespace ui {

// Runs the chooser modally over parent, opened on request.initial. OK on what it opened on hands the description
// back unchanged; a new size hands back the height of whole points at 96 pixels per inch.
// Empty when the chooser was cancelled.
std::optional<Desktop::FontChoice> RunQtFontChooser(QWidget* parent,
                                                    const Desktop::FontRequest& request);

} // namespace ui
