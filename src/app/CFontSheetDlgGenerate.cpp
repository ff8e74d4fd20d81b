// Generate: the engine's run with the dialog's controls around it, then the sheet viewer.

#include "app/CFontSheetDlg.h"

#include "sheet/SheetGenerator.h"

void CFontSheetDlg::OnGenerate()
{
    SheetGenerationHooks hooks;
    hooks.readControls = [this] { UpdateData(true); };
    hooks.sizeFieldText = [this] { return SizeFieldText(); };
    hooks.refreshFields = [this] { UpdateData(false); };
    GenerationResult result = GenerateSheet(*this, m_reporter, hooks);
    if (!result.Succeeded())
        return;
}
