#pragma once
// The desktop of the running program on Windows: the system's message boxes, open-file
// dialog and font chooser, and modal dialogs run by the dialog manager.

#include "ui/Desktop.h"

namespace ui {

class Win32Desktop : public Desktop {
public:
    int MessageBox(CWnd* owner, const MessageBoxRequest& request) override;
    std::optional<std::string> GetOpenFileName(CWnd* owner, const OpenFileRequest& request) override;
    std::optional<FontChoice> ChooseFont(CWnd* owner, const FontRequest& request) override;
    int RunModal(CDialog& dialog) override;
    bool OpenHelp(const std::string& path, std::function<void()> failedLater) override;
};

} // namespace ui
