#pragma once
// The window of a CDialog on Windows: the in-memory dialog template built from the
// framework's template, the dialog procedure that hands the dialog manager's messages to
// the dialog object, and the window class of the custom-painted statics.

#include "ui/CDialog.h"
#include "ui/win32/Win32Api.h"

#include <cstdint>
#include <vector>

namespace ui {

class DialogWindow {
public:
    // The dialog manager's template of tmpl (DLGTEMPLATEEX and its items), DWORD-aligned.
    static std::vector<std::uint32_t> BuildTemplate(const DialogTemplate& tmpl);

    // Runs dialog with the dialog manager's modal loop; its EndDialog result, or -1 when the
    // window cannot be made.
    static int RunModal(CDialog& dialog);
    // Makes the dialog's window hidden, for a run that the caller drives; false when it
    // cannot be made.
    static bool Create(CDialog& dialog);

    // Registers the window class of plain statics (once).
    static const wchar_t* PaintedStaticClass();

    // Adds the items appended to the dialog's system menu to the window's system menu.
    static void AppendSystemMenu(CDialog& dialog);

    // True while the dialog manager's own modal loop runs the dialog (RunModal), which
    // ends it and destroys its window itself.
    static bool RunsSystemModal(const CDialog& dialog);

    // The dialog procedure of every dialog's window.
    static INT_PTR CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

} // namespace ui
