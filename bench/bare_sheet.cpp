// The floor of a whole letterkiln-cli run: FreeType alone renders 256 monochrome glyphs,
// draws them, their shadows and their stroked outlines as indexes straight into the rows
// of the 8-bit BMP in memory, and replaces the file durably (temporary, fsync, rename,
// fsync of the folder), as letterkiln-cli does.
//   letterkiln-bare-sheet FONTFILE OUT.bmp [PIXELS SHADOW OUTLINE]
//   letterkiln-bare-sheet --fontconfig FACE OUT.bmp [PIXELS SHADOW OUTLINE]
// The second form finds the face through fontconfig first, as the program must.
#include "FreeTypeFloor.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string FindWithFontconfig(const char* face)
{
    std::string file;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(face));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
            file = reinterpret_cast<const char*>(path);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

} // namespace

int main(int argc, char** argv)
{
    int arg = 1;
    const bool useFontconfig = argc > 1 && std::string(argv[1]) == "--fontconfig";
    arg += useFontconfig ? 1 : 0;
    if (argc - arg < 2) {
        std::fprintf(stderr, "usage: %s [--fontconfig] FONT OUT.bmp [PIXELS SHADOW OUTLINE]\n", argv[0]);
        return 2;
    }
    const std::string font = useFontconfig ? FindWithFontconfig(argv[arg]) : argv[arg];
    floorbench::Options options;
    options.pixels = argc > arg + 2 ? std::atoi(argv[arg + 2]) : 16;
    options.shadow = argc > arg + 3 ? std::atoi(argv[arg + 3]) : 2;
    options.outline = argc > arg + 4 ? std::atoi(argv[arg + 4]) : 2;
    floorbench::BareRenderer renderer(font, options);
    if (!renderer.Ok()) {
        std::fprintf(stderr, "cannot open %s\n", font.c_str());
        return 1;
    }
    std::vector<std::uint8_t> file;
    int width = 0;
    int height = 0;
    renderer.DrawSheet(file, width, height);
    return floorbench::ReplaceFileDurably(argv[arg + 1], file) ? 0 : 1;
}
