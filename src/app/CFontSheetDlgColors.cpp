// The four colour commands.

#include "app/CFontSheetDlg.h"

void CFontSheetDlg::OnBackColor() {}
void CFontSheetDlg::OnForeColor() {}
void CFontSheetDlg::OnOutlineColor() {}
void CFontSheetDlg::OnShadowColor() {}
