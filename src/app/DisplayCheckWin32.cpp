// On Windows the program always runs on the user's desktop: there is no display to find
// and nothing to probe before the window opens.

#include "app/DisplayCheck.h"

std::optional<bool> ProbeWindowSystem(WindowSystem)
{
    return true;
}

std::optional<std::string> DisplayProblem(const std::string&, const char*, const char*,
                                          const char*, const char*, const DisplayProbe&)
{
    return std::nullopt;
}
