#pragma once
// The display check of the Qt back end: Qt aborts with a core dump when it finds no
// display, or when the one it is pointed at cannot be reached, so the window systems Qt
// would try are found from its variables and probed before it starts.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// True when DISPLAY or WAYLAND_DISPLAY is set and not empty, or QT_QPA_PLATFORM names a
// platform of its own (offscreen, vnc, ...). Each argument is the variable's value, null
// when it is unset.
bool HasDisplay(const char* display, const char* waylandDisplay, const char* qpaPlatform);

// The one line printed when there is none.
std::string NoDisplayMessage(const std::string& programName);

// The window systems Qt tries, in its order, for the platform variable and the session:
// QT_QPA_PLATFORM's list ("wayland;xcb", options after ':' ignored) when it is set, else
// Wayland first when WAYLAND_DISPLAY is set or the session is a Wayland one, then X11.
// Other names the list holds (offscreen, vnc, ...) come out as Other.
enum class WindowSystem { X11, Wayland, Other };
std::vector<WindowSystem> WindowSystemsToTry(const char* qpaPlatform, const char* waylandDisplay,
                                             const char* sessionType);

// Tries a connection to the window system: true when it is made, false when it is not,
// empty when its client library cannot be loaded (then Qt is left to decide).
using DisplayProbe = std::function<std::optional<bool>(WindowSystem)>;
std::optional<bool> ProbeWindowSystem(WindowSystem system);

// Empty when one of the window systems Qt would try can be reached (or cannot be probed);
// otherwise the one line that says so, its control characters written as \xNN. Arguments
// as for HasDisplay, then XDG_SESSION_TYPE.
std::optional<std::string> DisplayProblem(const std::string& programName, const char* display,
                                          const char* waylandDisplay, const char* qpaPlatform,
                                          const char* sessionType, const DisplayProbe& probe);

} // namespace ui
