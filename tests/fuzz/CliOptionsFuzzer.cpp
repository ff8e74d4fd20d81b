// Command lines of any arguments (the input split at zero bytes) given to the option
// parser: what it accepts is within the ranges the program can use, its paths are kept
// byte for byte and name something (blanks and control characters included), and it reads
// back the same when written out as a command line again.

#include "FuzzCheck.h"

#include "CliOptions.h"
#include "base/TextUtil.h"
#include "sheet/FontChoice.h"
#include "sheet/FontSheetSettings.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

auto Fields(const CliOptions& o)
{
    return std::tie(o.help, o.version, o.verbose, o.listFonts, o.fixedOnly, o.settingsFile,
                    o.faces, o.points, o.bold, o.italic, o.paletteFile, o.colors, o.shadowSize,
                    o.outlineSize, o.noShadow, o.noOutline, o.charWidth, o.format, o.outputFile,
                    o.wdlFile, o.noWdl, o.fntFile, o.fntFormat, o.png, o.pngKind, o.outDir,
                    o.strict, o.jobs);
}

// The options as a command line, every value as the argument after its option.
std::vector<std::string> CommandLine(const CliOptions& o)
{
    std::vector<std::string> args;
    const auto flag = [&](bool on, const char* name) {
        if (on)
            args.emplace_back(name);
    };
    const auto text = [&](const std::optional<std::string>& v, const char* name) {
        if (v) {
            args.emplace_back(name);
            args.push_back(*v);
        }
    };
    const auto number = [&](const std::optional<std::int32_t>& v, const char* name) {
        if (v) {
            args.emplace_back(name);
            args.push_back(std::to_string(*v));
        }
    };
    flag(o.help, "--help");
    flag(o.version, "--version");
    flag(o.verbose, "--verbose");
    flag(o.listFonts, "--list-fonts");
    flag(o.fixedOnly, "--fixed-only");
    text(o.settingsFile, "--settings");
    for (const std::string& face : o.faces) {
        args.emplace_back("--font");
        args.push_back(face);
    }
    if (!o.points.empty()) {
        std::string sizes;
        for (const std::int32_t points : o.points)
            sizes += (sizes.empty() ? "" : ",") + std::to_string(points);
        args.emplace_back("--size");
        args.push_back(sizes);
    }
    flag(o.bold, "--bold");
    flag(o.italic, "--italic");
    text(o.paletteFile, "--palette");
    if (o.colors) {
        const auto& c = *o.colors;
        args.emplace_back("--colors");
        args.push_back(std::to_string(c[0]) + "," + std::to_string(c[1]) + "," +
                       std::to_string(c[2]) + "," + std::to_string(c[3]));
    }
    number(o.shadowSize, "--shadow");
    number(o.outlineSize, "--outline");
    flag(o.noShadow, "--no-shadow");
    flag(o.noOutline, "--no-outline");
    number(o.charWidth, "--width");
    if (o.format) {
        args.emplace_back("--format");
        args.emplace_back(*o.format == kFormat128 ? "128" : *o.format == kFormat256 ? "256" : "digits");
    }
    text(o.outputFile, "--out");
    text(o.wdlFile, "--wdl");
    flag(o.noWdl, "--no-wdl");
    text(o.fntFile, "--fnt");
    if (o.fntFormat) {
        args.emplace_back("--fnt-format");
        args.emplace_back(*o.fntFormat == BmFontFormat::Xml ? "xml" : "text");
    }
    flag(o.png, "--png");
    if (o.pngKind) {
        args.emplace_back("--png-kind");
        args.emplace_back(*o.pngKind == PngKind::Rgba ? "rgba" : "indexed");
    }
    text(o.outDir, "--out-dir");
    flag(o.strict, "--strict");
    number(o.jobs, "--jobs");
    return args;
}

bool InRange(const std::optional<std::int32_t>& v, std::int32_t low, std::int32_t high)
{
    return !v || (*v >= low && *v <= high);
}

// A path that was accepted names something: it is not only blanks, and a file's does not
// end in '/'.
bool NamesSomething(const std::optional<std::string>& path, bool file)
{
    return !path || (TrimmedCopy(*path) != "" && !(file && path->back() == '/'));
}

// The value given last for option in a command line the parser accepted, as it was typed
// (after '=' or as the next argument); nullopt when it is not given.
std::optional<std::string> LastValue(const std::vector<std::string>& args, std::string_view option)
{
    static const std::string_view kValued[] = {"--settings", "--font", "--size", "--palette",
                                               "--colors", "--shadow", "--outline", "--width",
                                               "--format", "--out", "--wdl", "--out-dir", "--jobs",
                                               "--fnt", "--fnt-format", "--png-kind"};
    std::optional<std::string> value;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::size_t eq = args[i].rfind("--", 0) == 0 ? args[i].find('=') : std::string::npos;
        const std::string_view name = std::string_view(args[i]).substr(0, eq);
        if (std::find(std::begin(kValued), std::end(kValued), name) == std::end(kValued))
            continue;
        const std::string given = eq != std::string::npos ? args[i].substr(eq + 1) : args[++i];
        if (name == option)
            value = given;
    }
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> args;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\0');
        args.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }

    const CliParseResult parsed = ParseCliOptions(args);
    FUZZ_CHECK(parsed.options.has_value() == parsed.error.empty());
    if (!parsed.options)
        return 0;
    const CliOptions& o = *parsed.options;
    for (const std::int32_t points : o.points)
        FUZZ_CHECK(points >= kMinPoints && points <= kMaxDrawnPoints);
    FUZZ_CHECK(InRange(o.jobs, 1, kMaxJobs));
    FUZZ_CHECK(InRange(o.charWidth, 0, kMaxCharWidth));
    FUZZ_CHECK(NamesSomething(o.settingsFile, true) && NamesSomething(o.paletteFile, true) &&
               NamesSomething(o.outputFile, true) && NamesSomething(o.wdlFile, true) &&
               NamesSomething(o.fntFile, true) && NamesSomething(o.outDir, false));
    // Each path is the value typed, byte for byte.
    FUZZ_CHECK(o.settingsFile == LastValue(args, "--settings"));
    FUZZ_CHECK(o.paletteFile == LastValue(args, "--palette"));
    FUZZ_CHECK(o.outputFile == LastValue(args, "--out"));
    FUZZ_CHECK(o.wdlFile == LastValue(args, "--wdl"));
    FUZZ_CHECK(o.outDir == LastValue(args, "--out-dir"));
    FUZZ_CHECK(o.fntFile == LastValue(args, "--fnt"));
    FUZZ_CHECK(!o.fntFormat || o.fntFile);
    FUZZ_CHECK(!o.pngKind || o.png);
    // A PNG sheet is never named .bmp.
    FUZZ_CHECK(!o.png || !o.outputFile || !HasExtension(*o.outputFile, ".bmp"));
    FUZZ_CHECK(InRange(o.shadowSize, kMinShadowSize, kMaxShadowSize));
    FUZZ_CHECK(InRange(o.outlineSize, kMinOutlineSize, kMaxOutlineSize));
    if (o.colors) {
        for (const std::int32_t index : *o.colors)
            FUZZ_CHECK(index >= 0 && index <= 255);
    }
    FUZZ_CHECK(!o.format || *o.format == kFormat128 || *o.format == kFormat256 ||
               *o.format == kFormatDigits);
    FUZZ_CHECK(!(o.noWdl && o.wdlFile));
    FUZZ_CHECK(!(o.noShadow && o.shadowSize));
    FUZZ_CHECK(!(o.noOutline && o.outlineSize));
    FUZZ_CHECK(!o.fixedOnly || o.listFonts);
    FUZZ_CHECK(!o.outDir || (!o.outDir->empty() && !o.outputFile && !o.wdlFile && !o.fntFile));
    // Files named on the command line are one sheet's.
    FUZZ_CHECK(o.FontCount() == 1 || (!o.outputFile && !o.wdlFile && !o.fntFile));

    const CliParseResult again = ParseCliOptions(CommandLine(o));
    FUZZ_CHECK(again.options.has_value());
    FUZZ_CHECK(Fields(*again.options) == Fields(o));
    return 0;
}
