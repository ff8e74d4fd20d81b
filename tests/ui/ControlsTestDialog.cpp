/*
 * Routes clicks on two radios and text changes in two edits to handlers that log the control's id.
 */
#include "ControlsTestDialog.h"

namespace controlstest {

BEGIN_MESSAGE_MAP(ControlsDialog, CDialog)
    ON_BN_CLICKED(kRadioA, &ControlsDialog::OnRadioA)
    ON_BN_CLICKED(kRadioB, &ControlsDialog::OnRadioB)
    ON_EN_CHANGE(kShadow, &ControlsDialog::OnShadowChanged)
    ON_EN_CHANGE(kWidth, &ControlsDialog::OnWidthChanged)
END_MESSAGE_MAP()

} // namespace controlstest
