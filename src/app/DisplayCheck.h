#pragma once
// Whether the windowed program can start: Qt aborts with a core dump when it finds no
// display, so the program asks first and says what to do instead.

#include <string>

// True when DISPLAY or WAYLAND_DISPLAY is set and not empty, or QT_QPA_PLATFORM names a
// platform of its own (offscreen, vnc, ...). Each argument is the variable's value, null
// when it is unset.
bool HasDisplay(const char* display, const char* waylandDisplay, const char* qpaPlatform);

// The one line printed when there is none.
std::string NoDisplayMessage(const std::string& programName);
