#pragma once
// The application object. The program defines one global instance of a class derived from
// CWinApp; AfxWinMain starts the back end's application and runs its InitInstance, which
// runs the main dialog. Commands that no window handles (ID_HELP) reach its handler table.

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

    // Registers the application's id with the window system, so that the desktop matches
    // the program's windows to its entry and icon (the desktop entry's name on Linux, the
    // application user model id on Windows).
    void SetAppID(const std::string& appId);
    const std::string& GetAppID() const { return m_appId; }

    // The executable's file name without its extension.
    const std::string& GetAppTitle() const;
    HICON LoadIcon(int id) const;

    // Opens the user's guide in the desktop's viewer (the default ID_HELP handler).
    void OnHelp();

private:
    // The back end's side of SetAppID.
    static void RegisterAppID(const std::string& appId);

    std::string m_appId;
};

// The application object; null when the program has none.
CWinApp* AfxGetApp();

// A message box owned by the main window, with the application title as caption.
int AfxMessageBox(const std::string& text, UINT type = MB_OK);

// The program's entry: starts the back end's application and runs the application object.
int AfxWinMain(int argc, char** argv);

// The message shown when the user's guide cannot be opened.
inline constexpr const char* kUserGuideMissing = "The user's guide could not be opened.";

} // namespace ui
