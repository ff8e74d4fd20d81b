#pragma once
// The options of letterkiln-cli, parsed but not yet applied.

#include "gdi/Font.h"
#include "sheet/BmFontWriter.h"
#include "sheet/PngSheetWriter.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CliOptions {
    bool help = false;
    bool version = false;
    bool verbose = false;  // name each file written on standard error
    bool listFonts = false;  // print the families a font can be chosen from, and stop
    bool fixedOnly = false;  // with listFonts: the fixed-pitch ones only
    std::optional<std::string> settingsFile;

    // Any of these chooses a new font. Each face (--font, in order) is made at each size
    // (--size, in order): one sheet a font.
    std::vector<std::string> faces;
    std::vector<std::int32_t> points;
    bool bold = false;
    bool italic = false;
    bool ChoosesFont() const { return !faces.empty() || !points.empty() || bold || italic; }
    // How many sheets the run makes.
    std::size_t FontCount() const
    {
        return std::max<std::size_t>(1, faces.size()) * std::max<std::size_t>(1, points.size());
    }

    std::optional<std::string> paletteFile;
    std::optional<std::array<std::int32_t, 4>> colors;  // background, characters, outline, shadow
    std::optional<std::int32_t> shadowSize;
    std::optional<std::int32_t> outlineSize;
    bool noShadow = false;   // turn off a shadow the settings file has on
    bool noOutline = false;  // likewise the outline
    std::optional<std::int32_t> charWidth;
    std::optional<std::int32_t> format;
    std::optional<std::string> outputFile;
    std::optional<std::string> wdlFile;
    bool noWdl = false;
    std::optional<std::string> fntFile;  // a BMFont descriptor of the sheet
    std::optional<BmFontFormat> fntFormat;  // none: text
    bool png = false;  // the sheet as a PNG instead of the BMP
    std::optional<PngKind> pngKind;  // none: indexed
    std::optional<std::string> outDir;  // where the default file names put both files
    bool strict = false;  // characters beyond their cells fail the run
    std::optional<std::int32_t> jobs;  // sheets made at once; none: one a processor
};

// The most sheets made at once.
constexpr std::int32_t kMaxJobs = 64;
// The largest size --size takes: the largest font drawn at its full size.
constexpr std::int32_t kMaxDrawnPoints = gdi::kMaxFontPixels * 72 / gdi::kPixelsPerInch;

struct CliParseResult {
    std::optional<CliOptions> options;  // nullopt: unusable options
    std::string error;                  // why, for the user
};

// args: the arguments after the program name. Values follow their option as the next
// argument or after '=' (--size=16); -h is --help. Paths are kept exactly as given.
CliParseResult ParseCliOptions(const std::vector<std::string>& args);

// The --help text.
std::string CliUsage();

// The --version line.
std::string CliVersion();
