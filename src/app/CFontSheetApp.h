#pragma once
// The application object: InitInstance runs the main dialog modally and returns false,
// so the process ends when the dialog does.

#include "ui/CWinApp.h"

class CFontSheetApp : public ui::CWinApp {
public:
    bool InitInstance() override;

    DECLARE_MESSAGE_MAP()
};
