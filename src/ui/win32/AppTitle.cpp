/*
 * Finds the full path of the running executable, as narrow text.
 */
#include "ui/AppTitle.h"

#include "ui/win32/WideText.h"
#include "ui/win32/Win32Api.h"

namespace ui {

const char kPathSeparators[] = "\\/";

std::string ExecutablePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return Narrow(path);
        }
        // A length equal to the buffer size means the path was cut, so 260 characters become 520
        // and the call repeats.
        path.resize(path.size() * 2);
    }
}

} // namespace ui
