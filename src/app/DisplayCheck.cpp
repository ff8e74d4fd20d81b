/*
 * Judges by three environment values whether a window can be opened: one that is neither null nor
 * empty is enough, and no connection to a display is tried.
 */
#include "app/DisplayCheck.h"

namespace {

bool IsSet(const char* value)
{
    return value && *value;
}

} // namespace

bool HasDisplay(const char* display, const char* waylandDisplay, const char* qpaPlatform)
{
    return IsSet(display) || IsSet(waylandDisplay) || IsSet(qpaPlatform);
}

std::string NoDisplayMessage(const std::string& programName)
{
    return programName +
           ": no X11 or Wayland display to open the window on (DISPLAY and WAYLAND_DISPLAY are "
           "not set); start it from a desktop session, or use letterkiln-cli to make sheets "
           "from the command line.";
}
