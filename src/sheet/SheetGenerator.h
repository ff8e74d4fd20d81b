#pragma once
// One press of "Generate": checks the choices, draws the character set of the sheet
// format off-screen, maps every pixel to one of the four palette indexes by exact
// colour, writes the 8-bit BMP and, when asked to, the definition file, and loads the
// written bitmap back. The dialog and the command line both run it.

#include "base/Result.h"
#include "gdi/IndexedBitmap.h"
#include "sheet/SheetBitmapWriter.h"
#include "sheet/FontSheetSettings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class MessageReporter;

// Sizes of one run, in pixels; 64-bit because the members arrive unchecked.
struct SheetLayout {
    std::int64_t cellWidth = 0;
    std::int64_t cellHeight = 0;
    std::int64_t sheetWidth = 0;
    std::int64_t sheetHeight = 0;
    // The width the size check counts: the sheet width, except for the digit sheet, which
    // counts 12 cells, as when it was drawn 12 wide and cut to 11 (it is now drawn into its
    // 11 cells straight); the limit on what can be drawn stays where it was.
    std::int64_t drawWidth = 0;
};

SheetLayout ComputeSheetLayout(const FontSheetSettings& settings);

// Why the layout cannot be drawn (a negative cell size, or more pixels than a sheet may
// hold), in words for the user; nullopt when it can be drawn.
std::optional<Refusal> CheckSheetLayout(const SheetLayout& layout);

// The checks before anything is drawn, in order: font, palette path, output path and,
// with the definition on, the definition path. The face name, and with PathRule::Trim each
// path, is trimmed in place just before its own test. Returns the message of the first
// that fails.
std::optional<Refusal> FindMissingChoice(FontSheetSettings& settings,
                                         PathRule paths = PathRule::Trim);

// Why no sheet can be drawn in m_nFormat: it is none of the 128 and 256 characters and
// the digits (a hand-edited settings file may hold any number). Nullopt when it is one.
std::optional<Refusal> CheckFormat(const FontSheetSettings& settings);

// The sheet drawn straight into the bytes of its BMP file in memory (the block of the
// result: headers, colour table, then the rows bottom row first, each padded to four
// bytes). Each pixel takes the first of the background, character, outline and shadow
// indexes whose palette colour is exactly the colour drawn there, else the background
// index. The layout must be the settings' and pass CheckSheetLayout; the four indexes must
// be 0-255. Null when there is no memory for it.
std::unique_ptr<gdi::IndexedBitmap> DrawSheetBitmap(FontSheetSettings& settings,
                                                    const SheetLayout& layout);

// A file a caller writes beside the sheet, which may no more replace an input or another
// output than the sheet's own files: its path and what the user calls it ("BMFont file").
struct FurtherOutput {
    std::string path;
    std::string what;
};

// What a caller can plug in around the run. All optional.
struct SheetGenerationHooks {
    // Runs first: the dialog reads its controls into the settings here.
    std::function<void()> readControls;
    // The text of the size field for the definition's font name; without it, the
    // decimal m_nPointSize, which is what the field shows.
    std::function<std::string()> sizeFieldText;
    // Runs once the FONT line is in m_strWdlLine, before the definition file is written.
    std::function<void()> refreshFields;
    // The settings file in use (empty: none), which neither output may replace.
    std::string settingsFile;
    // Whether the written bitmap is loaded back for the viewer; a caller that shows no
    // viewer skips it.
    bool loadBack = true;
    // Whether the paths are trimmed before they are used.
    PathRule paths = PathRule::Trim;
    // What is written at m_strOutputFile in place of the BMP, made from its bytes.
    SheetEncoder encodeSheet;
    // The files the caller writes once the sheet is generated, checked with the others.
    std::vector<FurtherOutput> furtherOutputs;
};

enum class GenerationOutcome {
    Generated,           // both files written and the bitmap loaded back
    MissingChoice,       // a choice is missing or the format is unknown; nothing drawn or written
    SheetRefused,        // no surface for this sheet, or a font too large; nothing drawn or written
    OutputRefused,       // an output would replace an input or the other output, or the
                         // bitmap's name cannot stand in the FONT line; nothing written
    BitmapNotSaved,      // the BMP could not be written
    DefinitionNotSaved,  // the BMP is written, the definition file is not
    BitmapNotLoaded,     // both written, but the BMP did not load back
};

struct GenerationResult {
    GenerationOutcome outcome = GenerationOutcome::MissingChoice;
    SheetLayout layout;
    // The written file loaded back (Generated only, and only with the load-back), for
    // the viewer.
    std::unique_ptr<gdi::IndexedBitmap> bitmap;
    // The files written, in order: the bitmap, then the definition file.
    std::vector<std::string> writtenFiles;
    // The system's reason when a file could not be written or loaded back.
    std::optional<Failure> failure;

    bool Succeeded() const { return outcome == GenerationOutcome::Generated; }
};

// Why an output path cannot be used, in words for the user: the system cannot make a file
// of its name (CheckFileName), or the bitmap or (with the definition on) the definition
// path names the palette file, the settings file or the
// other output (compared as files, so that "./a" and "a" are one), or the bitmap's file
// name cannot stand in the FONT line. The further outputs are held to the same rules.
// Nullopt when the paths are fit.
std::optional<Refusal> FindOutputConflict(const FontSheetSettings& settings,
                                          const std::string& settingsFile,
                                          std::span<const FurtherOutput> furtherOutputs = {});

// Why the font cannot be drawn at the size it asks for; nullopt when it can.
std::optional<Refusal> CheckFontSize(const FontSheetSettings& settings);

// Reports at most one message, through reporter, in the words the user sees.
GenerationResult GenerateSheet(FontSheetSettings& settings, MessageReporter& reporter,
                               const SheetGenerationHooks& hooks = {});
