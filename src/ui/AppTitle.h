#pragma once
// The application title (the executable's file name without its extension) and the
// user's guide that the Help command opens.

#include <string>
#include <string_view>

namespace ui {

// The file name of path without its last extension: "/opt/bin/Letterkiln.exe" gives
// "Letterkiln", "/usr/bin/letterkiln" gives "letterkiln"; on Windows a backslash separates
// too.
std::string AppTitleFromPath(std::string_view path);

// The running executable's full path, as the system names it (UTF-8).
std::string ExecutablePath();

// The characters that separate directories in a path here: "/" on Linux, "\\" and "/" on
// Windows.
extern const char kPathSeparators[];

// The title of the running program.
const std::string& AfxGetAppTitle();

// The user's guide, one HTML page: the one installed with the program
// (share/doc/letterkiln/guide.html of its installation prefix on Linux, doc\guide.html
// beside it on Windows), else the one its build tree wrote; empty when there is none.
std::string FindUserGuide();

// The same search for the executable at executablePath.
std::string FindUserGuideFor(const std::string& executablePath);

} // namespace ui
