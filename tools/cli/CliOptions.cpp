#include "CliOptions.h"

#include "sheet/FontChoice.h"
#include "sheet/FontSheetSettings.h"

#include <charconv>
#include <functional>
#include <limits>
#include <map>
#include <string_view>

namespace {

std::optional<std::int32_t> ParseInt(std::string_view text)
{
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes a minus sign but no plus; one plus may stand in front of the digits,
    // never in front of a minus.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-')
            return std::nullopt;
    }
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

std::string RangeError(const std::string& option, std::int32_t low, std::int32_t high)
{
    return option + " takes a whole number from " + std::to_string(low) + " to " +
           std::to_string(high);
}

} // namespace

std::string CliUsage()
{
    return "Usage: letterkiln-cli [OPTION]...\n"
           "Generates a font sheet as one press of \"Generate\" does, starting from the settings\n"
           "file (./Letterkiln.ini unless --settings is given) and changing what the options\n"
           "say. The settings file is never written. Prints the FONT line on success.\n"
           "\n"
           "  --settings FILE     the settings file to start from (missing: defaults)\n"
           "  --font FACE         choose a font with this face name; given more than once,\n"
           "                      one sheet for each face\n"
           "  --size POINTS       its size in points (1-10000); a list such as 8,10,12 makes\n"
           "                      one sheet for each size (of each face)\n"
           "  --bold, --italic    its style\n"
           "                      any of these four chooses a new font: the face and size not\n"
           "                      given stay as they are, the style is regular unless given;\n"
           "                      the cell width becomes the widest character and the output\n"
           "                      file names follow the font\n"
           "  --palette FILE      load this palette (.raw, .lmp or .pcx); the colours become\n"
           "                      0, 1, 2, 3 unless --colors is given\n"
           "  --colors B,F,O,S    palette indexes (0-255) of background, characters, outline\n"
           "                      and shadow\n"
           "  --shadow N          draw a drop shadow N pixels down and right (1-15)\n"
           "  --outline N         draw an outline with a pen N pixels wide (1-3)\n"
           "  --no-shadow, --no-outline\n"
           "                      draw no shadow, no outline (whatever the settings say)\n"
           "  --width N           the character cell width in pixels\n"
           "  --format F          128, 256 or digits\n"
           "  --out FILE          the sheet bitmap to write; unless --wdl is given, the\n"
           "                      definition file goes beside it, named like it, with .txt\n"
           "  --wdl FILE          the definition file to write (turns the definition on)\n"
           "  --no-wdl            write no definition file\n"
           "  --out-dir DIR       write the sheets and definition files into DIR, named by\n"
           "                      the default file names; with several fonts, --out and\n"
           "                      --wdl cannot be given\n"
           "  --jobs N            make up to N sheets at once (1-64; default: one a\n"
           "                      processor)\n"
           "  --strict            characters that reach beyond their cells fail the run\n"
           "  --verbose           name each file written on standard error\n"
           "  --list-fonts        print the font families a font can be chosen from, one a\n"
           "                      line, and stop\n"
           "  --fixed-only        with --list-fonts: the fixed-pitch families only\n"
           "  -h, --help          show this text\n"
           "  --version           show the version\n"
           "\n"
           "After each sheet, the characters whose ink, outline or shadow reaches beyond\n"
           "their cell are named on standard error; the sheet is written as it is.\n"
           "\n"
           "Exit status: 0 when the sheet was written, 1 when generation failed (the message\n"
           "is on standard error), 2 for unusable options or a settings file given with\n"
           "--settings that exists but cannot be read, 3 with --strict when every sheet was\n"
           "written but characters reach beyond their cells. With several fonts, one that\n"
           "fails does not stop the others, and the status is 1 when any failed.\n";
}

std::string CliVersion()
{
    return "letterkiln-cli " LK_VERSION "\n";
}

CliParseResult ParseCliOptions(const std::vector<std::string>& args)
{
    CliOptions o;
    CliParseResult result;
    auto fail = [&](std::string error) {
        result.error = std::move(error);
        return result;
    };

    using Flag = std::function<void()>;
    using Valued = std::function<std::optional<std::string>(const std::string&)>;
    auto intIn = [](std::optional<std::int32_t>& target, const std::string& name,
                    std::int32_t low, std::int32_t high) {
        return Valued([&target, name, low, high](const std::string& v) -> std::optional<std::string> {
            const std::optional<std::int32_t> n = ParseInt(v);
            if (!n || *n < low || *n > high)
                return RangeError(name, low, high);
            target = *n;
            return std::nullopt;
        });
    };
    auto text = [](std::optional<std::string>& target) {
        return Valued([&target](const std::string& v) -> std::optional<std::string> {
            target = v;
            return std::nullopt;
        });
    };

    // Options that make a sheet; --list-fonts takes none of them.
    bool makesSheets = false;
    const std::map<std::string, Flag, std::less<>> flags = {
        {"--help", [&] { o.help = true; }},
        {"-h", [&] { o.help = true; }},
        {"--version", [&] { o.version = true; }},
        {"--verbose", [&] { o.verbose = true; }},
        {"--list-fonts", [&] { o.listFonts = true; }},
        {"--fixed-only", [&] { o.fixedOnly = true; }},
        {"--bold", [&] { o.bold = true; }},
        {"--italic", [&] { o.italic = true; }},
        {"--no-wdl", [&] { o.noWdl = true; }},
        {"--no-shadow", [&] { o.noShadow = true; }},
        {"--no-outline", [&] { o.noOutline = true; }},
        {"--strict", [&] { o.strict = true; }},
    };
    const std::map<std::string, Valued, std::less<>> valued = {
        {"--settings", text(o.settingsFile)},
        {"--font", [&](const std::string& v) -> std::optional<std::string> {
             o.faces.push_back(v);
             return std::nullopt;
         }},
        {"--size", [&](const std::string& v) -> std::optional<std::string> {
             // One size or a list: 8,10,12. A later --size replaces an earlier one, as
             // every option that takes one value does.
             std::vector<std::int32_t> sizes;
             std::string_view rest = v;
             while (true) {
                 const std::size_t comma = rest.find(',');
                 const std::optional<std::int32_t> n = ParseInt(rest.substr(0, comma));
                 if (!n || *n < kMinPoints || *n > kMaxPoints)
                     return "--size takes whole numbers from " + std::to_string(kMinPoints) +
                            " to " + std::to_string(kMaxPoints) + ", one or a list such as 8,10,12";
                 sizes.push_back(*n);
                 if (comma == std::string_view::npos)
                     break;
                 rest.remove_prefix(comma + 1);
             }
             o.points = std::move(sizes);
             return std::nullopt;
         }},
        {"--palette", text(o.paletteFile)},
        {"--colors", [&](const std::string& v) -> std::optional<std::string> {
             std::array<std::int32_t, 4> c{};
             std::string_view rest = v;
             for (int i = 0; i < 4; ++i) {
                 const std::size_t comma = rest.find(',');
                 if ((i < 3) != (comma != std::string_view::npos))
                     return "--colors takes four palette indexes B,F,O,S";
                 const std::optional<std::int32_t> n = ParseInt(rest.substr(0, comma));
                 if (!n || *n < 0 || *n >= kPaletteEntries)
                     return "--colors takes four palette indexes from 0 to 255";
                 c[std::size_t(i)] = *n;
                 rest = i < 3 ? rest.substr(comma + 1) : std::string_view();
             }
             o.colors = c;
             return std::nullopt;
         }},
        {"--shadow", intIn(o.shadowSize, "--shadow", kMinShadowSize, kMaxShadowSize)},
        {"--outline", intIn(o.outlineSize, "--outline", kMinOutlineSize, kMaxOutlineSize)},
        {"--width", intIn(o.charWidth, "--width", std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max())},
        {"--format", [&](const std::string& v) -> std::optional<std::string> {
             if (v == "128")
                 o.format = kFormat128;
             else if (v == "256")
                 o.format = kFormat256;
             else if (v == "digits")
                 o.format = kFormatDigits;
             else
                 return "--format takes 128, 256 or digits";
             return std::nullopt;
         }},
        {"--out", text(o.outputFile)},
        {"--wdl", text(o.wdlFile)},
        {"--jobs", intIn(o.jobs, "--jobs", 1, kMaxJobs)},
        {"--out-dir", [&](const std::string& v) -> std::optional<std::string> {
             if (v.empty())
                 return "--out-dir takes a directory";
             o.outDir = v;
             return std::nullopt;
         }},
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        if (name.rfind("--", 0) == 0) {
            const std::size_t eq = name.find('=');
            if (eq != std::string::npos) {
                inlineValue = name.substr(eq + 1);
                name.resize(eq);
            }
        }
        if (const auto flag = flags.find(name); flag != flags.end()) {
            if (inlineValue)
                return fail(name + " takes no value");
            flag->second();
            makesSheets = makesSheets || !(name == "--help" || name == "-h" || name == "--version" ||
                                           name == "--list-fonts" || name == "--fixed-only");
            continue;
        }
        const auto option = valued.find(name);
        if (option == valued.end())
            return fail("unknown option '" + args[i] + "'");
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else {
            if (i + 1 >= args.size())
                return fail(name + " needs a value");
            value = args[++i];
        }
        if (std::optional<std::string> error = option->second(value))
            return fail(*error);
        makesSheets = true;
    }
    if (o.noWdl && o.wdlFile)
        return fail("--wdl and --no-wdl exclude each other");
    if (o.noShadow && o.shadowSize)
        return fail("--shadow and --no-shadow exclude each other");
    if (o.noOutline && o.outlineSize)
        return fail("--outline and --no-outline exclude each other");
    if (o.listFonts && makesSheets)
        return fail("--list-fonts takes no other option but --fixed-only");
    if (o.fixedOnly && !o.listFonts)
        return fail("--fixed-only goes with --list-fonts");
    if (o.outDir && (o.outputFile || o.wdlFile))
        return fail(std::string(o.outputFile ? "--out" : "--wdl") +
                    " names a file of its own; --out-dir names the files by the font");
    if (o.FontCount() > 1 && (o.outputFile || o.wdlFile))
        return fail(std::string(o.outputFile ? "--out" : "--wdl") + " names one file; with " +
                    std::to_string(o.FontCount()) +
                    " fonts the files are named by the font (see --out-dir)");
    result.options = std::move(o);
    return result;
}
