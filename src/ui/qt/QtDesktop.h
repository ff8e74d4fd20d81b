#pragma once
// The desktop of the running program: Qt's message boxes and file dialog (Qt's own, not
// the platform's, so that they behave the same everywhere), the font chooser of
// QtFontChooser, and modal dialogs in a nested event loop.

#include "ui/Desktop.h"

namespace ui {

class QtDesktop : public Desktop {
public:
    int MessageBox(CWnd* owner, const MessageBoxRequest& request) override;
    std::optional<std::string> GetOpenFileName(CWnd* owner, const OpenFileRequest& request) override;
    std::optional<FontChoice> ChooseFont(CWnd* owner, const FontRequest& request) override;
    int RunModal(CDialog& dialog) override;
    bool OpenHelp(const std::string& path, std::function<void()> failedLater) override;
};

} // namespace ui
