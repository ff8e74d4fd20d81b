// Font selection: the chooser, measuring the font, and the file names that follow it.

#include "app/CFontSheetDlg.h"

#include "sheet/DefaultFileNames.h"
#include "sheet/FontChoice.h"
#include "sheet/FontMetrics.h"
#include "ui/Desktop.h"

using namespace ui;

void CFontSheetDlg::OnChooseFont()
{
    UpdateData(true);
    Desktop::FontRequest request;
    if (m_pLogFont)
        request.initial = *m_pLogFont;
    request.fixedPitchOnly = m_bFixedOnly != 0;
    const std::optional<Desktop::FontChoice> choice = Desktop::Current().ChooseFont(this, request);
    if (!choice)
        return;
    // Tenths of a point, truncated: 10.5 points shows 10.
    TakeChosenFont(*this, choice->logFont, choice->pointSizeTenths / 10);
    UpdateFontMetrics(true);
    // The new font values must reach the controls before UpdateDefaultFileNames, which starts by
    // reading the controls back and would otherwise overwrite them with the old ones.
    UpdateData(false);
    UpdateDefaultFileNames();
    RepaintPreview();
}

// True sets the cell width by the Widest rule, as after choosing a font; false applies Keep.
// Either way the preview font is passed along to be updated.
void CFontSheetDlg::UpdateFontMetrics(bool setWidth)
{
    ::UpdateFontMetrics(*this, setWidth ? CellWidthRule::Widest : CellWidthRule::Keep,
                        &m_previewFont);
}

void CFontSheetDlg::UpdateDefaultFileNames()
{
    UpdateData(true);
    ::UpdateDefaultFileNames(*this, SizeFieldText(), CurrentWorkingDirectory());
    UpdateData(false);
}
