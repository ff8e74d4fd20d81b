#pragma once
// The preview line of the main dialog (control 1033): the preview text drawn by the glyph
// renderer with the current settings, centred in the control, exactly as the sheet holds
// each character.

#include "ui/CStatic.h"

struct FontSheetSettings;
class KeptFont;

class CFontPreview : public ui::CStatic {
public:
    CFontPreview() = default;
    ~CFontPreview() override;

    // The settings painted; not owned. The main dialog sets it to itself.
    FontSheetSettings* m_pOwner = nullptr;
    // The font and glyphs kept between paints; not owned. The main dialog sets it to its
    // own; without one, each paint makes its font anew.
    KeptFont* m_pKeptFont = nullptr;

    void OnPaint();

    DECLARE_MESSAGE_MAP()
};
