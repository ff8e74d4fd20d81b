#pragma once
// The options of letterkiln-cli, parsed but not yet applied.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CliOptions {
    bool help = false;
    bool verbose = false;  // name each file written on standard error
    std::optional<std::string> settingsFile;

    // Any of these four chooses a new font.
    std::optional<std::string> face;
    std::optional<std::int32_t> points;
    bool bold = false;
    bool italic = false;
    bool ChoosesFont() const { return face || points || bold || italic; }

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
};

struct CliParseResult {
    std::optional<CliOptions> options;  // nullopt: unusable options
    std::string error;                  // why, for the user
};

// args: the arguments after the program name. Values follow their option as the next
// argument or after '=' (--size=16).
CliParseResult ParseCliOptions(const std::vector<std::string>& args);

// The --help text.
std::string CliUsage();
