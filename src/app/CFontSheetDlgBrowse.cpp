// The three browse commands: the sheet bitmap, the definition file and the palette.

#include "app/CFontSheetDlg.h"

#include "app/ShippedPaletteFolder.h"
#include "base/TextUtil.h"
#include "sheet/PaletteLoader.h"
#include "ui/Desktop.h"

using namespace ui;

namespace {

// Each filter is a run of label|pattern pairs closed by ||; semicolons join several patterns in
// one pair, so the first palette entry lists .raw, .lmp and .pcx files together.
constexpr const char* kBitmapFilter = "Windows Bitmap Files (*.bmp)|*.bmp|All Files (*.*)|*.*||";
constexpr const char* kTextFilter = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||";
constexpr const char* kPaletteFilter =
    "All Palette Files (*.raw;*.lmp;*.pcx)|*.raw;*.lmp;*.pcx|Raw Files (*.raw)|*.raw|"
    "Lmp Files (*.lmp)|*.lmp|Pcx Files (*.pcx)|*.pcx|All Files (*.*)|*.*||";

// Output paths: the chosen name need not exist.
constexpr std::uint32_t kOutputFlags =
    OFN_LONGNAMES | OFN_NOCHANGEDIR | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
// A palette is read, not written, so the file must already exist and no overwrite prompt is
// needed.
constexpr std::uint32_t kPaletteFlags =
    OFN_LONGNAMES | OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;

std::optional<std::string> AskForFile(CWnd* owner, const std::string& initial,
                                      const char* filter, std::uint32_t flags,
                                      const std::string& initialDir = {})
{
    Desktop::OpenFileRequest request;
    request.initialName = initial;
    request.initialDir = initialDir;
    request.filter = filter;
    request.flags = flags;
    return Desktop::Current().GetOpenFileName(owner, request);
}

} // namespace

void CFontSheetDlg::BrowseForPath(std::string& path, const char* filter, const char* extension)
{
    // Both callers pass a dialog member as path, so this pull from the controls also brings path
    // up to date before it becomes the initial name. Without it, the UpdateData(false) below would
    // put stale members over text typed in other fields.
    UpdateData(true);
    const std::optional<std::string> chosen = AskForFile(this, path, filter, kOutputFlags);
    if (!chosen)
        return;
    path = *chosen;
    // The extension is appended, not substituted: a chosen "sheet" becomes "sheet.bmp" when .bmp
    // is asked for.
    if (!HasExtension(path, extension))
        path += extension;
    UpdateData(false);
}

void CFontSheetDlg::OnBrowseOutput()
{
    BrowseForPath(m_strOutputFile, kBitmapFilter, ".bmp");
}

void CFontSheetDlg::OnBrowseWdl()
{
    BrowseForPath(m_strWdlFile, kTextFilter, ".txt");
}

void CFontSheetDlg::OnBrowsePalette()
{
    UpdateData(true);
    if (const std::optional<std::string> chosen =
            AskForFile(this, m_strPaletteFile, kPaletteFilter, kPaletteFlags,
                       ShippedPaletteFolder())) {
        // Stored before the load, because LoadChosenPalette is given the dialog and not the chosen
        // path.
        m_strPaletteFile = *chosen;
        // A chosen palette brings the colours back to 0, 1, 2, 3; one that fails
        // empties the path and leaves the colours as they were.
        if (LoadChosenPalette(*this, m_reporter)) {
            ColorSwatchesFromPalette();
            EnablePaletteControls(true);
        } else {
            EnablePaletteControls(false);
        }
    }
    // Reached after a cancel too, which leaves the palette and its path unchanged.
    RepaintPreview();
}
