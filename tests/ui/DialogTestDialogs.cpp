/*
 * Routes paint, mouse, system-command and size messages, and the Go button's click, to Swatch's
 * and WindowDialog's handlers.
 */
#include "DialogTestDialogs.h"

namespace dialogtest {

BEGIN_MESSAGE_MAP(Swatch, CStatic)
    ON_WM_PAINT()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(WindowDialog, CDialog)
    ON_WM_SYSCOMMAND()
    ON_WM_SIZE()
    ON_BN_CLICKED(kGo, &WindowDialog::OnGo)
END_MESSAGE_MAP()

} // namespace dialogtest
