#pragma once
// Start-up from the settings file, as the program and the command line both start: the
// file read into the record, the remembered palette, then the start-up font, its
// measures and the default file names. A window adds its own steps through StartUpSteps.

#include "base/MessageReporter.h"
#include "base/Result.h"
#include "sheet/FontSheetSettings.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

struct StartUpResult {
    std::int32_t fontWidth = -1;  // FONTWIDTH as read
    bool paletteLoaded = false;
    // Why the settings file exists but could not be read.
    std::optional<Failure> settingsFailure;
    // Why the remembered palette did not load, when a message said so (not for an
    // empty path), and its path (m_strPaletteFile is emptied).
    std::optional<Failure> paletteFailure;
    std::string failedPaletteFile;
};

// What a caller adds to start-up, or leaves out of it.
struct StartUpSteps {
    // Without a font in the file the dialog's own is taken; a caller that has none, or
    // that chooses a font of its own at once, goes on without one. Without a font there
    // are no measures and no default names.
    bool dialogFontWhenNone = true;
    // Whether the font is measured (its widest character the cell width when the file
    // holds none); a caller that measures the font it chooses next skips it.
    bool measureFont = true;
    // How FORMAT enters the record, as soon as it is read: a window shows it in its
    // radio buttons (SetFormat); straight into m_nFormat when not given.
    std::function<void(std::int32_t)> setFormat;
    // Once the file and the palette are in the record: a window shows them.
    std::function<void(const StartUpResult&)> settingsLoaded;
    // Once the font is taken and measured, before the default names.
    std::function<void()> fontTaken;
    // The size the default names carry; m_nPointSize when not given.
    std::function<std::string()> sizeText;
};

// Reads the file at path, stores FORMAT and loads the palette (its messages
// through reporter); when that fails, empties m_strPaletteFile and sets the indexes back
// to 0, 1, 2, 3. Then the start-up font (TakeStartUpFont), its measures and the default
// file names in the working directory.
StartUpResult StartFromSettingsFile(const std::string& path, FontSheetSettings& settings,
                                    MessageReporter& reporter, const StartUpSteps& steps = {});
