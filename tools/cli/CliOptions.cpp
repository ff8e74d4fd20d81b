/*
 * Turns the program's arguments into a CliOptions or into one message that says why they cannot be
 * used, and composes the help and version texts. The table kOptions drives both jobs: the parser
 * looks each name up there, fetches a value if the entry wants one and calls the entry's apply
 * function, while the help prints the same rows in the same order. An apply function checks its
 * value, stores it and returns nothing, or returns the refusal that ends the parsing. Rules
 * between options are checked after the last argument, so the order in which options are typed
 * does not matter to them.
 */
#include "CliOptions.h"

#include "base/TextUtil.h"
#include "sheet/FontChoice.h"
#include "sheet/FontSheetSettings.h"

#include <charconv>
#include <string_view>

namespace {

// Takes the text only if the whole of it is one number that fits 32 bits. "+5" gives 5; "", "+",
// "+-5", " 5", "12x" and 3000000000 give nothing.
std::optional<std::int32_t> ParseInt(std::string_view text)
{
    std::int32_t value = 0;
    // Stays right when the plus is removed below, since that moves the front of the view and not
    // its end.
    const char* end = text.data() + text.size();
    // from_chars takes a minus sign but no plus; one plus may stand in front of the digits,
    // never in front of a minus.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-')
            return std::nullopt;
    }
    // from_chars stops at the first character it cannot use and still reports success, so "12x" is
    // caught by comparing ptr with end. A number too large shows in ec.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// Why an option's value cannot be used, in words for the user; nothing when it is taken.
using Refused = std::optional<std::string>;

// One option: its names, what its value is called in the help (none: it takes none) and
// what it does with the value.
struct OptionEntry {
    std::string_view name;
    const char* valueName;  // nullptr: a flag
    // The help text, its lines broken where they are to break; nullptr: the next entry's
    // help is this one's too, and both names stand in one row ("--bold, --italic").
    const char* help;
    // Gets the option's name so that one function can serve several options and still name the
    // right one in its refusal. For a flag the value is empty.
    Refused (*apply)(CliOptions& o, std::string_view name, const std::string& value);
    // Whether the option makes or shapes a sheet, which --list-fonts takes none of.
    bool makesSheets = true;
};

// The values that are whole numbers in a range.
template <std::optional<std::int32_t> CliOptions::*member, std::int32_t low, std::int32_t high>
Refused IntIn(CliOptions& o, std::string_view name, const std::string& value)
{
    // The member and the bounds are template arguments, so each use is a plain function that fits
    // the table's pointer. With --width, whose low bound is 0, "-1" parses as a number and is then
    // refused by the range.
    const std::optional<std::int32_t> n = ParseInt(value);
    if (!n || *n < low || *n > high)
        return std::string(name) + " takes a whole number from " + std::to_string(low) + " to " +
               std::to_string(high);
    // The member is an optional, so a value that was given can be told from one left out, even
    // when it is 0.
    o.*member = *n;
    return std::nullopt;
}

// Cannot refuse, and giving the flag twice is the same as giving it once.
template <bool CliOptions::*member>
Refused Flag(CliOptions& o, std::string_view, const std::string&)
{
    o.*member = true;
    return std::nullopt;
}

// Empty text counts as blank, since the loop then finds no character against it. PathOption relies
// on that.
bool IsBlank(std::string_view text)
{
    for (const char c : text) {
        if (!IsTrimSpace(c))
            return false;
    }
    return true;
}

// A path is taken exactly as it was typed; one that is empty or only blanks names
// nothing, and a file's path cannot end in '/'.
template <std::optional<std::string> CliOptions::*member, bool names_a_file>
Refused PathOption(CliOptions& o, std::string_view name, const std::string& value)
{
    const char* what = names_a_file ? " needs a file name" : " needs a directory";
    // This check has to come before value.back(), which must not be called on an empty string.
    if (IsBlank(value))
        return std::string(name) + what + "; '" + value + "' is empty or only blanks";
    // A directory may end in '/', so the test applies to file options alone.
    if (names_a_file && value.back() == '/')
        return std::string(name) + what + "; '" + value + "' ends in '/', so it names a directory";
    o.*member = value;
    return std::nullopt;
}

// Each --font adds to the list, unlike --size, which replaces. The face is kept as typed, with no
// check for a name that is empty or repeated.
Refused Faces(CliOptions& o, std::string_view, const std::string& value)
{
    o.faces.push_back(value);
    return std::nullopt;
}

// One size or a list: 8,10,12. A later --size replaces an earlier one, as every option
// that takes one value does.
Refused Sizes(CliOptions& o, std::string_view, const std::string& value)
{
    // Collected apart from the options and moved over at the end, so a bad entry late in the list
    // leaves o.points as it was.
    std::vector<std::int32_t> sizes;
    std::string_view rest = value;
    // For "8,10" the first pass takes 8 and leaves "10"; the second finds no comma, takes 10 and
    // stops. "8," leaves an empty rest, which ParseInt refuses, and so does the gap in "8,,10".
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::optional<std::int32_t> n = ParseInt(rest.substr(0, comma));
        if (!n || *n < kMinPoints || *n > kMaxDrawnPoints)
            return "--size takes whole numbers from " + std::to_string(kMinPoints) + " to " +
                   std::to_string(kMaxDrawnPoints) + ", one or a list such as 8,10,12";
        sizes.push_back(*n);
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    o.points = std::move(sizes);
    return std::nullopt;
}

Refused Colors(CliOptions& o, std::string_view, const std::string& value)
{
    std::array<std::int32_t, 4> c{};
    std::string_view rest = value;
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = rest.find(',');
        // The first three numbers must be followed by a comma and the fourth must not. "1,2,3"
        // fails at i = 2 for want of a comma, "1,2,3,4,5" at i = 3 for having one.
        if ((i < 3) != (comma != std::string_view::npos))
            return "--colors takes four palette indexes B,F,O,S";
        const std::optional<std::int32_t> n = ParseInt(rest.substr(0, comma));
        if (!n || *n < 0 || *n >= kPaletteEntries)
            return "--colors takes four palette indexes from 0 to 255";
        // The order is that of the option's value: background, characters, outline, shadow.
        c[std::size_t(i)] = *n;
        rest = i < 3 ? rest.substr(comma + 1) : std::string_view();
    }
    o.colors = c;
    return std::nullopt;
}

// An option that takes one of a few words, each standing for a value.
template <class T>
struct Word {
    std::string_view word;
    T value;
};

// Stores the value that goes with the word, or refuses with the list of words. The match is exact,
// so "XML" is not "xml". T and N come from the arguments, which lets the word tables differ in
// type and length.
template <class T, std::size_t N>
Refused OneOf(std::optional<T>& member, std::string_view name, const std::string& value,
              const Word<T> (&words)[N])
{
    for (const Word<T>& w : words) {
        if (w.word == value) {
            member = w.value;
            return std::nullopt;
        }
    }
    std::string list;
    // The last word is joined with "or" and those between with commas: "128, 256 or digits" for
    // three words, "text or xml" for two.
    for (std::size_t i = 0; i < N; ++i)
        list += std::string(i == 0 ? "" : i + 1 == N ? " or " : ", ") + std::string(words[i].word);
    return std::string(name) + " takes " + list;
}

Refused Format(CliOptions& o, std::string_view name, const std::string& value)
{
    static const Word<std::int32_t> words[] = {
        {"128", kFormat128}, {"256", kFormat256}, {"digits", kFormatDigits}};
    return OneOf(o.format, name, value, words);
}

// The member stays empty unless the option is given. ParseCliOptions uses that to refuse
// --fnt-format without --fnt, even when the word is the default one.
Refused FntFormat(CliOptions& o, std::string_view name, const std::string& value)
{
    static const Word<BmFontFormat> words[] = {{"text", BmFontFormat::Text}, {"xml", BmFontFormat::Xml}};
    return OneOf(o.fntFormat, name, value, words);
}

Refused PngKindOption(CliOptions& o, std::string_view name, const std::string& value)
{
    static const Word<PngKind> words[] = {{"indexed", PngKind::Indexed}, {"rgba", PngKind::Rgba}};
    return OneOf(o.pngKind, name, value, words);
}

// Every option, in the order of the help.
static_assert(kMaxDrawnPoints == 1536, "the help of --size names the largest size");
// An entry without help shares the row of the next one, so the two must stay neighbours, and the
// last entry needs a help text or its name would not be printed. An entry ending in false may
// stand beside --list-fonts; a new option counts as one that makes sheets unless it says
// otherwise.
const OptionEntry kOptions[] = {
    {"--settings", "FILE", "the settings file to start from (missing: defaults)",
     PathOption<&CliOptions::settingsFile, true>},
    {"--font", "FACE",
     "choose a font with this face name; given more than once,\n"
     "one sheet for each face",
     Faces},
    {"--size", "POINTS",
     "its size in points (1-1536); a list such as 8,10,12 makes\n"
     "one sheet for each size (of each face)",
     Sizes},
    {"--bold", nullptr, nullptr, Flag<&CliOptions::bold>},
    {"--italic", nullptr,
     "its style\n"
     "any of these four chooses a new font: the face and size not\n"
     "given stay as they are, the style is regular unless given;\n"
     "the cell width becomes the widest character and the output\n"
     "file names follow the font",
     Flag<&CliOptions::italic>},
    {"--palette", "FILE",
     "load this palette (.raw, .lmp or .pcx); the colours become\n"
     "0, 1, 2, 3 unless --colors is given",
     PathOption<&CliOptions::paletteFile, true>},
    {"--colors", "B,F,O,S",
     "palette indexes (0-255) of background, characters, outline\n"
     "and shadow",
     Colors},
    {"--shadow", "N", "draw a drop shadow N pixels down and right (1-15)",
     IntIn<&CliOptions::shadowSize, kMinShadowSize, kMaxShadowSize>},
    {"--outline", "N", "draw an outline with a pen N pixels wide (1-3)",
     IntIn<&CliOptions::outlineSize, kMinOutlineSize, kMaxOutlineSize>},
    {"--no-shadow", nullptr, nullptr, Flag<&CliOptions::noShadow>},
    {"--no-outline", nullptr, "draw no shadow, no outline (whatever the settings say)",
     Flag<&CliOptions::noOutline>},
    {"--width", "N", "the character cell width in pixels (0-1000)",
     IntIn<&CliOptions::charWidth, 0, kMaxCharWidth>},
    {"--format", "F", "128, 256 or digits", Format},
    {"--out", "FILE",
     "the sheet bitmap to write; unless --wdl is given, the\n"
     "definition file goes beside it, named like it, with .txt",
     PathOption<&CliOptions::outputFile, true>},
    {"--wdl", "FILE", "the definition file to write (turns the definition on)",
     PathOption<&CliOptions::wdlFile, true>},
    {"--no-wdl", nullptr, "write no definition file", Flag<&CliOptions::noWdl>},
    {"--fnt", "FILE",
     "also write a BMFont descriptor of the sheet, which most\n"
     "game engines read bitmap fonts by (LOVE, Phaser, libGDX,\n"
     "Godot): each character's cell, offsets and own advance",
     PathOption<&CliOptions::fntFile, true>},
    {"--fnt-format", "F", "the descriptor's form: text (the default) or xml", FntFormat},
    {"--png", nullptr,
     "write the sheet as a PNG instead of the BMP, its\n"
     "background transparent; the default name ends in .png",
     Flag<&CliOptions::png>},
    {"--png-kind", "K",
     "indexed (the default: 8 bits, the 256 colours, tRNS) or\n"
     "rgba (32 bits, the background at alpha 0)",
     PngKindOption},
    {"--out-dir", "DIR",
     "write the sheets and definition files into DIR (made when\n"
     "missing), named by the default file names; with several\n"
     "fonts, --out and --wdl cannot be given",
     PathOption<&CliOptions::outDir, false>},
    {"--jobs", "N",
     "make up to N sheets at once (1-64; default: one a\n"
     "processor)",
     IntIn<&CliOptions::jobs, 1, kMaxJobs>},
    {"--strict", nullptr, "characters that reach beyond their cells fail the run",
     Flag<&CliOptions::strict>},
    {"--verbose", nullptr, "name each file written on standard error", Flag<&CliOptions::verbose>},
    {"--list-fonts", nullptr,
     "print the font families a font can be chosen from, one a\n"
     "line, and stop",
     Flag<&CliOptions::listFonts>, false},
    {"--fixed-only", nullptr, "with --list-fonts: the fixed-pitch families only",
     Flag<&CliOptions::fixedOnly>, false},
    {"-h", nullptr, nullptr, Flag<&CliOptions::help>, false},
    {"--help", nullptr, "show this text", Flag<&CliOptions::help>, false},
    {"--version", nullptr, "show the version", Flag<&CliOptions::version>, false},
};

// Names must match in full, so an abbreviation such as "--siz" is unknown. The pointer leads into
// the static table and stays good for the whole run.
const OptionEntry* FindOption(std::string_view name)
{
    for (const OptionEntry& option : kOptions) {
        if (option.name == name)
            return &option;
    }
    return nullptr;
}

// The rows of the option list: names with their value, then the help, its lines under
// one another.
std::string OptionList()
{
    // The column where the help starts, counted from the left edge with the two blanks of indent.
    constexpr std::size_t kHelpColumn = 22;
    std::string list;
    std::string label;
    for (const OptionEntry& option : kOptions) {
        // The label grows over entries without help and is cleared after a row is printed, which
        // is how "-h, --help" comes to stand in one row.
        label += (label.empty() ? "" : ", ") + std::string(option.name);
        if (option.valueName)
            label += std::string(" ") + option.valueName;
        if (!option.help)
            continue;
        list += "  " + label;
        // Two blanks of indent and two of gap leave 18 characters for a label. "--fnt-format F"
        // has 14 and gets 6 blanks after it; "--no-shadow, --no-outline" has 25, so its help
        // starts on the next line.
        if (2 + label.size() + 2 > kHelpColumn)
            list += "\n" + std::string(kHelpColumn, ' ');
        else
            list += std::string(kHelpColumn - 2 - label.size(), ' ');
        // A line break in the help is followed by the column's blanks, which keeps the lines under
        // one another without any padding in the table.
        for (const char c : std::string_view(option.help))
            list += c == '\n' ? "\n" + std::string(kHelpColumn, ' ') : std::string(1, c);
        list += '\n';
        label.clear();
    }
    return list;
}

} // namespace

// The option rows come from the table, but the text around them is written by hand. A change to
// the exit statuses, the default settings file or the options used in the examples has to be made
// here too.
std::string CliUsage()
{
    return "Usage: letterkiln-cli [OPTION]...\n"
           "Generates a font sheet as one press of \"Generate\" does, starting from the settings\n"
           "file (./Letterkiln.ini unless --settings is given) and changing what the options\n"
           "say. The settings file is never written. Prints the FONT line on success.\n"
           "Paths are taken as they are typed, blanks included.\n"
           "\n" +
           OptionList() +
           "\n"
           "After each sheet, the characters whose ink, outline or shadow reaches beyond\n"
           "their cell are named on standard error; the sheet is written as it is.\n"
           "\n"
           "Exit status: 0 when the sheet was written, 1 when generation failed (the message\n"
           "is on standard error) or standard output could not be written, 2 for unusable\n"
           "options or a settings file given with --settings that exists but cannot be read,\n"
           "3 with --strict when every sheet was written but characters reach beyond their\n"
           "cells. With several fonts, one that fails does not stop the others, and the\n"
           "status is 1 when any failed.\n"
           "\n"
           "Examples, a PNG sheet with its BMFont descriptor:\n"
           "  for LOVE, love.graphics.newFont(\"DejaVu16.fnt\"):\n"
           "    letterkiln-cli --font \"DejaVu Sans\" --size 16 --palette letterkiln.raw \\\n"
           "      --png --out DejaVu16.png --fnt DejaVu16.fnt\n"
           "  for Phaser, this.load.bitmapFont(\"dejavu\", \"DejaVu16.png\", \"DejaVu16.xml\"):\n"
           "    letterkiln-cli --font \"DejaVu Sans\" --size 16 --palette letterkiln.raw \\\n"
           "      --png --out DejaVu16.png --fnt DejaVu16.xml --fnt-format xml\n";
}

// LK_VERSION is joined to its neighbours by the preprocessor's literal pasting, so it must be
// defined as a quoted string and not as a bare number.
std::string CliVersion()
{
    return "letterkiln-cli " LK_VERSION "\n";
}

// Reads the arguments from the first element on, so args must not include the program's name. The
// first problem ends the parsing, and its message is the one reported.
CliParseResult ParseCliOptions(const std::vector<std::string>& args)
{
    CliOptions o;
    CliParseResult result;
    // Writes into the shared result and hands back a copy. The options gathered so far stay behind
    // in o, so a failed parse returns none of them.
    auto fail = [&](std::string error) {
        result.error = std::move(error);
        return result;
    };

    bool makesSheets = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A copy, because the part from '=' on is cut off below, while the message for an unknown
        // option shows the argument as it was typed.
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Just the names with two dashes are split, so "-h=1" is looked up whole and is unknown.
        if (name.rfind("--", 0) == 0) {
            // Split at the first '=', so a value may contain more of them: "--out=a=b.bmp" gives
            // --out the value "a=b.bmp". "--font=" gives an empty value, which the optional keeps
            // apart from no value.
            const std::size_t eq = name.find('=');
            if (eq != std::string::npos) {
                inlineValue = name.substr(eq + 1);
                name.resize(eq);
            }
        }
        const OptionEntry* option = FindOption(name);
        if (!option)
            return fail("unknown option '" + args[i] + "'");
        std::string value;
        if (!option->valueName) {
            if (inlineValue)
                return fail(name + " takes no value");
        } else if (inlineValue) {
            value = *inlineValue;
        } else {
            if (i + 1 >= args.size())
                return fail(name + " needs a value");
            // The next argument is taken whatever it looks like: in "--font --bold" the face is
            // "--bold". The increment keeps the loop from reading it again as an option.
            value = args[++i];
        }
        // Passes the name from the table. --help and --version are applied like other flags and do
        // not end the loop, so an error in a later argument still wins over them.
        if (Refused refused = option->apply(o, option->name, value))
            return fail(*refused);
        // Once set it stays set, so one option that makes sheets is enough, wherever it stands.
        makesSheets = makesSheets || option->makesSheets;
    }
    // From here on the options are checked against one another, and the first rule broken gives
    // the message.
    if (o.noWdl && o.wdlFile)
        return fail("--wdl and --no-wdl exclude each other");
    if (o.noShadow && o.shadowSize)
        return fail("--shadow and --no-shadow exclude each other");
    if (o.noOutline && o.outlineSize)
        return fail("--outline and --no-outline exclude each other");
    // --settings and --verbose count as sheet options too, so they are refused beside
    // --list-fonts. --help and --version are not.
    if (o.listFonts && makesSheets)
        return fail("--list-fonts takes no other option but --fixed-only");
    if (o.fixedOnly && !o.listFonts)
        return fail("--fixed-only goes with --list-fonts");
    if (o.fntFormat && !o.fntFile)
        return fail("--fnt-format goes with --fnt");
    if (o.pngKind && !o.png)
        return fail("--png-kind goes with --png");
    // Without --png-kind or --fnt there is nothing more to compare, but an --out name must not
    // contradict the image type. Other endings are let through.
    if (o.png && o.outputFile && HasExtension(*o.outputFile, ".bmp"))
        return fail("--png writes a PNG image, but --out names a .bmp file");
    // The first option that names one file of the sheet, if any.
    const char* namedFile = o.outputFile ? "--out" : o.wdlFile ? "--wdl" : o.fntFile ? "--fnt" : nullptr;
    // One named file is enough to refuse, even with a single font, because --out-dir derives each
    // name from the font.
    if (o.outDir && namedFile)
        return fail(std::string(namedFile) +
                    " names a file of its own; --out-dir names the files by the font");
    // Reached with a named file only when --out-dir was not given. Several fonts would all write
    // to that one file, so the message points to --out-dir instead.
    if (o.FontCount() > 1 && namedFile)
        return fail(std::string(namedFile) + " names one file; with " +
                    std::to_string(o.FontCount()) +
                    " fonts the files are named by the font (see --out-dir)");
    // The options are handed over after the last check, so a result that carries them has passed
    // every rule above.
    result.options = std::move(o);
    return result;
}
