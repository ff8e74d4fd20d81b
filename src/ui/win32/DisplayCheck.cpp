// On Windows the program always runs on the user's desktop: there is no display to find
// and nothing to probe before the window opens.

#include "ui/DisplayCheck.h"

namespace ui {

std::optional<std::string> DisplayProblem(const std::string&)
{
    return std::nullopt;
}

} // namespace ui
