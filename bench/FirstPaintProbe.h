#pragma once
// For the start-up benchmarks: ends the process as soon as the first paint of a chosen
// widget has been done (and flushed to the screen), so that a whole-process timer
// measures the way from exec to the first picture and nothing after it.

#include <functional>

class QWidget;

namespace benchprobe {

// Call once the QApplication exists (from a Q_COREAPP_STARTUP_FUNCTION). The first paint
// event of a widget for which isTarget answers true ends the process with status 0 when
// the event loop next runs, after that paint has reached the window.
void ExitAfterFirstPaint(std::function<bool(const QWidget*)> isTarget);

} // namespace benchprobe
