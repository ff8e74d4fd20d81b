#pragma once
// The application object. The program defines one global instance of a class derived from
// CWinApp; AfxWinMain makes the Qt application and runs its InitInstance, which runs the
// main dialog. Commands that no window handles (ID_HELP) reach its handler table.

#include "ui/CCmdTarget.h"
#include "ui/FrameworkTypes.h"

#include <string>

namespace ui {

class CWnd;

class CWinApp : public CCmdTarget {
public:
    CWinApp();
    ~CWinApp() override;

    // Runs the program; the process ends when it returns false.
    virtual bool InitInstance();

    // The main window: owner of message boxes that name no owner.
    CWnd* m_pMainWnd = nullptr;

    // The executable's file name without its extension.
    const std::string& GetAppTitle() const;
    HICON LoadIcon(int id) const;

    // Opens the user's guide in the desktop's viewer (the default ID_HELP handler).
    void OnHelp();
};

// The application object; null when the program has none.
CWinApp* AfxGetApp();

// A message box owned by the main window, with the application title as caption.
int AfxMessageBox(const std::string& text, UINT type = MB_OK);

// The program's entry: makes the Qt application and runs the application object.
int AfxWinMain(int argc, char** argv);

// The message shown when the user's guide cannot be opened.
inline constexpr const char* kUserGuideMissing = "The user's guide, guide.md, could not be opened.";

} // namespace ui
