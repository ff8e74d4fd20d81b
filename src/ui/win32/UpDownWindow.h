#pragma once
// The native up-down control of the framework's dialogs. Windows' own control takes no
// click while its buddy is disabled, though it is enabled itself; the framework's up-downs
// step their buddy's number whenever they are enabled, as the dialogs rely on (a size
// that can be set while its row is switched off).

#include "ui/FrameworkTypes.h"
#include "ui/win32/Win32Api.h"

namespace ui {

class UpDownWindow {
public:
    // Makes the up-down control window step on a click while its buddy is disabled.
    static void StepWhileBuddyDisabled(HWND window);

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                 UINT_PTR id, DWORD_PTR data);
    // One step of the up (true) or down arrow as the control makes it: the owner may
    // refuse it or change its delta (UDN_DELTAPOS), the position wraps or stops at the
    // range's ends (UpDownStep), the buddy shows it and the owner hears of it as a scroll.
    static void Step(HWND window, bool up);
};

} // namespace ui
