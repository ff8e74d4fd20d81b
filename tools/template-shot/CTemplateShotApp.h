#pragma once
// The application object of template-shot: builds one dialog template of the program's
// resources with the framework alone (no dialog class, no data exchange), shows it and
// saves a picture of its client area, as the framework's test view sees it, as a PNG file.

#include "ui/CWinApp.h"

#include <string>

class CTemplateShotApp : public ui::CWinApp {
public:
    CTemplateShotApp(int templateId, std::string outFile);

    bool InitInstance() override;

    // 0 when the picture was written, 1 when the template cannot be built, 2 when the
    // file cannot be written.
    int ExitStatus() const { return m_status; }

private:
    int m_templateId;
    std::string m_outFile;
    int m_status = 1;
};
