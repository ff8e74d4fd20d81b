#pragma once
// The preview line of the main dialog (control 1033): the preview text drawn by the glyph
// renderer with the current settings, centred in the control, exactly as the sheet holds
// each character.

#include "ui/CStatic.h"

struct FontSheetSettings;

class CFontPreview : public ui::CStatic {
public:
    CFontPreview() = default;
    ~CFontPreview() override;

    // The settings painted; not owned. The main dialog sets it to itself.
    FontSheetSettings* m_pOwner = nullptr;

    void OnPaint();

    DECLARE_MESSAGE_MAP()
};
