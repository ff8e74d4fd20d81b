// Generate: the engine's run with the dialog's controls around it, then the sheet viewer.

#include "app/CFontSheetDlg.h"

#include "settings/SettingsFile.h"
#include "sheet/SheetGenerator.h"
#include "viewer/CSheetViewerDlg.h"

void CFontSheetDlg::OnGenerate()
{
    SheetGenerationHooks hooks;
    hooks.readControls = [this] { UpdateData(true); };
    hooks.sizeFieldText = [this] { return SizeFieldText(); };
    hooks.refreshFields = [this] { UpdateData(false); };
    // An output that would replace the settings file is refused like one that would
    // replace the palette.
    hooks.settingsFile = std::string(kSettingsFileName);
    const GenerationResult result = GenerateSheet(*this, m_reporter, hooks);
    if (!result.Succeeded())
        return;
    // The written file as it loads back; freed with the result once the viewer is closed.
    CSheetViewerDlg viewer(result.bitmap.get(), this);
    viewer.DoModal();
}
