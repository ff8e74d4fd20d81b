#pragma once
// The main dialog (template 102): every control bound to the settings record it derives
// from, the enable rules, the browse, colour, format and font commands, Generate, the
// About box and the confirmed quit that saves the settings.

#include "app/CFontPreview.h"
#include "base/MessageReporter.h"
#include "picker/CColorSwatch.h"
#include "sheet/FontSheetSettings.h"
#include "sheet/KeptFont.h"
#include "ui/CButton.h"
#include "ui/CDialog.h"
#include "ui/CSpinButtonCtrl.h"
#include "ui/CStatic.h"

#include <cstdint>
#include <string>

class CFontSheetDlg : public ui::CDialog, public FontSheetSettings {
public:
    explicit CFontSheetDlg(ui::CWnd* pParent = nullptr);
    ~CFontSheetDlg() override;

    // Operations the start-up, the settings and the commands share.
    void EnablePaletteControls(bool enable);
    void SetFormat(int format);
    void UpdateFontMetrics(bool setWidth);
    void UpdateDefaultFileNames();
    // Start-up from the settings file: the record, the remembered palette, the font, its
    // measures and the default names, each shown in the controls.
    void StartFromSettings();
    void SaveSettings();

    // Handlers.
    void OnChooseFont();
    void OnToggleOutline();
    void OnToggleShadow();
    void OnToggleWdl();
    void OnBrowseOutput();
    void OnBrowsePalette();
    void OnBrowseWdl();
    void OnAbout();
    void OnBackColor();
    void OnForeColor();
    void OnOutlineColor();
    void OnShadowColor();
    void OnSettingChanged();
    void OnGenerate();
    void OnFormat128();
    void OnFormat256();
    void OnFormatDigits();
    void OnSysCommand(ui::UINT nID, ui::LPARAM lParam);
    void OnPaint();
    ui::HICON OnQueryDragIcon();

    bool OnInitDialog() override;
    void OnCancel() override;
    void DoDataExchange(ui::CDataExchange* pDX) override;

    // Control members, in binding order.
    ui::CSpinButtonCtrl m_spinCharWidth;
    ui::CButton m_btnBrowsePalette;
    ui::CButton m_btnBrowseOutput;
    ui::CButton m_btnForeColor;
    ui::CButton m_btnBackColor;
    ui::CSpinButtonCtrl m_spinShadowSize;
    ui::CSpinButtonCtrl m_spinOutlineSize;
    ui::CStatic m_lblOutlineColor;
    ui::CStatic m_lblWdlFile;
    ui::CButton m_btnBrowseWdl;
    ui::CStatic m_lblShadowColor;
    ui::CButton m_btnShadowColor;
    CColorSwatch m_swatchShadow;
    CFontPreview m_preview;
    ui::CButton m_btnOutlineColor;
    CColorSwatch m_swatchOutline;
    CColorSwatch m_swatchFore;
    CColorSwatch m_swatchBack;

    // The preview's font and the glyphs it has drawn, kept while the font description and
    // the outline size stay; measuring a chosen font uses it too (start-up measures with a
    // font of its own).
    KeptFont m_previewFont;

    ui::HICON m_hIcon = nullptr;
    ui::HICON m_hBrowseIcon = nullptr;
    ui::HICON m_hColorIcon = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    // The engine's messages, in message boxes owned by this dialog.
    class Reporter final : public MessageReporter {
    public:
        explicit Reporter(CFontSheetDlg& dialog) : m_dialog(dialog) {}
        void ShowMessage(const std::string& text) override;

    private:
        CFontSheetDlg& m_dialog;
    };

    void RepaintPreview();
    void EnableControl(int id, bool enable);
    // Checks or clears a radio button; nothing for id 0.
    void SetRadio(int id, int state);
    // The text the size field (1005) shows.
    std::string SizeFieldText() const;
    // The browse steps of the output and definition paths: the file dialog, then the
    // extension appended when the chosen name lacks it.
    void BrowseForPath(std::string& path, const char* filter, const char* extension);
    // A colour command: the picker on index, and on OK the new index in it and its swatch.
    void PickColor(std::int32_t& index, CColorSwatch& swatch);
    void ShowAboutBox();
    void ColorSwatchesFromPalette();

    Reporter m_reporter{*this};
};
