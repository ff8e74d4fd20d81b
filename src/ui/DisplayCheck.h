#pragma once
// Whether the windowed program can open its window, asked before the back end starts: a
// toolkit may abort when it finds no display, or when the one it is pointed at cannot be
// reached, so the program asks first and says what to do instead.

#include <optional>
#include <string>

namespace ui {

// Empty when the program's window can be opened (or the back end cannot tell); otherwise
// the one line that says why not and what to do, naming the program.
std::optional<std::string> DisplayProblem(const std::string& programName);

} // namespace ui
