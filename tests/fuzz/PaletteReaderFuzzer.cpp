// Palette files of any content, read under names of both layouts: straight through the
// reader, and into a record as the dialog loads them.

#include "FuzzCheck.h"

#include "palette/PaletteReader.h"
#include "sheet/PaletteLoader.h"
#include "support/RecordingReporter.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

struct Name {
    const char* name;
    bool pcx;  // the palette stands in the last 768 bytes
};

// Every name is a link to the one file that holds the input.
const Name kNames[] = {
    {"pal.raw", false}, {"pal.lmp", false}, {"pal.pcx", true},  {"PAL.PCX", true},
    {"pal.Pcx", true},  {"pal.pcx.raw", false}, {"pal.pcxx", false}, {"palette", false},
};

class Scratch {
public:
    Scratch()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "lk-fuzz-XXXXXX").string();
        FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr);
        m_dir = pattern;
        m_data = m_dir + "/data";
        std::ofstream(m_data, std::ios::binary).flush();
        for (const Name& n : kNames)
            std::filesystem::create_symlink(m_data, Path(n));
    }
    ~Scratch()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    std::string Path(const Name& n) const { return m_dir + "/" + n.name; }

    void Write(std::string_view bytes) const
    {
        std::ofstream out(m_data, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        FUZZ_CHECK(out.good());
    }

private:
    std::string m_dir;
    std::string m_data;
};

// The palette of 768 file bytes (red, green, blue) as the program holds it.
Palette FromFileBytes(std::string_view bytes)
{
    Palette p{};
    for (std::size_t i = 0; i < p.size(); i += 3) {
        p[i] = std::uint8_t(bytes[i + 2]);
        p[i + 1] = std::uint8_t(bytes[i + 1]);
        p[i + 2] = std::uint8_t(bytes[i]);
    }
    return p;
}

// A palette no test input turns into: every byte differs from its neighbours.
Palette Marker()
{
    Palette p{};
    for (std::size_t i = 0; i < p.size(); ++i)
        p[i] = std::uint8_t(i * 37 + 11);
    return p;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Scratch scratch;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    scratch.Write(bytes);
    const bool holdsPalette = size >= std::size_t(kPaletteBytes);

    for (const Name& n : kNames) {
        const std::string path = scratch.Path(n);
        const Result<Palette> read = ReadPaletteFile(path);
        FUZZ_CHECK(read.Ok() == holdsPalette);
        if (read) {
            const std::size_t at = n.pcx ? size - kPaletteBytes : 0;
            FUZZ_CHECK(*read == FromFileBytes(bytes.substr(at, kPaletteBytes)));
        } else {
            // The file is there and regular: only its length can be at fault.
            FUZZ_CHECK(read.Error().step == FileStep::Read);
            FUZZ_CHECK(read.Error().errorNumber == 0);
        }

        // Loading into a record: the blanks around the path go, a failure keeps the
        // palette and says once why, in the words of the layout.
        FontSheetSettings s;
        s.m_palette = Marker();
        s.m_strPaletteFile = " \t" + path + " \r\n";
        RecordingReporter reporter;
        const Status loaded = LoadPalette(s, reporter);
        FUZZ_CHECK(s.m_strPaletteFile == path);
        FUZZ_CHECK(loaded.Ok() == holdsPalette);
        if (loaded) {
            FUZZ_CHECK(reporter.messages.empty());
            FUZZ_CHECK(s.m_palette == *read);
        } else {
            FUZZ_CHECK(s.m_palette == Marker());
            FUZZ_CHECK(reporter.messages.size() == 1);
            FUZZ_CHECK(reporter.messages[0] == (n.pcx ? "Could not find palette in palette file."
                                                      : "Could not read from the palette file."));
        }

        // A palette the user chose: the colours start again from 0, 1, 2, 3 on success;
        // a failure forgets the path and touches nothing else.
        FontSheetSettings chosen;
        chosen.m_palette = Marker();
        chosen.m_nBackIndex = 200;
        chosen.m_nForeIndex = 201;
        chosen.m_nOutlineIndex = 202;
        chosen.m_nShadowIndex = 203;
        chosen.m_strPaletteFile = path;
        RecordingReporter chosenReporter;
        const Status chosenLoaded = LoadChosenPalette(chosen, chosenReporter);
        FUZZ_CHECK(chosenLoaded.Ok() == holdsPalette);
        if (chosenLoaded) {
            FUZZ_CHECK(chosen.m_strPaletteFile == path);
            FUZZ_CHECK(chosen.m_palette == *read);
            FUZZ_CHECK(chosen.m_nBackIndex == 0 && chosen.m_nForeIndex == 1 &&
                       chosen.m_nOutlineIndex == 2 && chosen.m_nShadowIndex == 3);
        } else {
            FUZZ_CHECK(chosen.m_strPaletteFile.empty());
            FUZZ_CHECK(chosen.m_palette == Marker());
            FUZZ_CHECK(chosen.m_nBackIndex == 200 && chosen.m_nForeIndex == 201 &&
                       chosen.m_nOutlineIndex == 202 && chosen.m_nShadowIndex == 203);
            FUZZ_CHECK(chosenReporter.messages == reporter.messages);
        }
    }
    return 0;
}
