// Drawing costs of the sheet engine, each beside its floor: the same glyphs rendered
// (and stroked) by FreeType alone into a plain buffer.
#include "FreeTypeFloor.h"

#include "gdi/DeviceContext.h"
#include "gdi/Font.h"
#include "gdi/Surface.h"
#include "sheet/FontChoice.h"
#include "sheet/FontMetrics.h"
#include "sheet/FontSheetSettings.h"
#include "sheet/GlyphRenderer.h"
#include "sheet/KeptFont.h"
#include "sheet/SheetBitmapWriter.h"
#include "sheet/SheetGenerator.h"

#include <benchmark/benchmark.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

const char* const kPreviewText = "AaBbCcWWW123!:?";
constexpr int kPreviewWidth = 352;
constexpr int kPreviewHeight = 40;

std::string DejaVuFile()
{
    static const std::string file = [] {
        std::string path;
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans"));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
            FcChar8* p = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &p) == FcResultMatch)
                path = reinterpret_cast<const char*>(p);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
        return path;
    }();
    return file;
}

// Points whose em size is the floor's pixel size: 12 points are 16 pixels, 48 are 64.
int PixelsOf(int points)
{
    return -gdi::PointsToHeight(points);
}

FontSheetSettings SheetSettings(int points, int shadow, int outline)
{
    FontSheetSettings s;
    TakeChosenFont(s, ChosenFontDescription("DejaVu Sans", points, false, false), points);
    UpdateFontMetrics(s, CellWidthRule::Widest);
    s.m_nFormat = kFormat256;
    s.m_palette[3] = s.m_palette[4] = s.m_palette[5] = 255;  // characters white
    s.m_palette[6] = 170;                                     // outline
    s.m_palette[9] = s.m_palette[10] = s.m_palette[11] = 85;  // shadow
    s.m_palette[0] = s.m_palette[1] = s.m_palette[2] = 0;     // background black
    s.m_bUseShadow = shadow > 0;
    s.m_nShadowSize = shadow > 0 ? shadow : 1;
    s.m_bUseOutline = outline > 0;
    s.m_nOutlineSize = outline > 0 ? outline : 1;
    return s;
}

// The preview paint with shadow 2 and outline 2, its font kept as the dialog keeps it.
void BM_PreviewPaint(benchmark::State& state)
{
    FontSheetSettings s = SheetSettings(12, 2, 2);
    s.m_strPreviewText = kPreviewText;
    auto surface = gdi::Surface::Create(kPreviewWidth, kPreviewHeight);
    KeptFont kept;
    for (auto _ : state) {
        gdi::DeviceContext dc(*surface);
        RenderGlyphs(dc, s, surface->Bounds(), RenderMode::Preview, &kept);
        benchmark::DoNotOptimize(surface->Bits());
    }
}
BENCHMARK(BM_PreviewPaint);

void BM_PreviewPaintFloor(benchmark::State& state)
{
    // The floor renders every glyph again on every paint; it keeps none.
    floorbench::BareRenderer renderer(DejaVuFile(), {PixelsOf(12), 2, 2});
    std::vector<std::uint32_t> pixels;
    for (auto _ : state) {
        renderer.DrawText(kPreviewText, pixels, kPreviewWidth, kPreviewHeight);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_PreviewPaintFloor);

// The drawing of a whole 256-character sheet as one Generate does it: the surface made,
// the font created, every glyph rendered, shadowed and stroked.
void BM_Sheet(benchmark::State& state)
{
    FontSheetSettings s = SheetSettings(int(state.range(0)), int(state.range(1)), int(state.range(1)));
    const SheetLayout layout = ComputeSheetLayout(s);
    for (auto _ : state) {
        auto sheet = DrawSheetBitmap(s, layout);
        benchmark::DoNotOptimize(sheet->Block());
    }
}
BENCHMARK(BM_Sheet)->ArgNames({"points", "effects"})->Args({12, 0})->Args({12, 2})->Args({48, 0})->Args({48, 2})->Unit(benchmark::kMicrosecond);

void BM_SheetFloor(benchmark::State& state)
{
    const int effects = int(state.range(1));
    floorbench::BareRenderer renderer(DejaVuFile(), {PixelsOf(int(state.range(0))), effects, effects});
    int width = 0;
    int height = 0;
    for (auto _ : state) {
        // A fresh file image for every sheet, as the program makes a fresh one.
        std::vector<std::uint8_t> file;
        renderer.DrawSheet(file, width, height);
        benchmark::DoNotOptimize(file.data());
    }
}
BENCHMARK(BM_SheetFloor)->ArgNames({"points", "effects"})->Args({12, 0})->Args({12, 2})->Args({48, 0})->Args({48, 2})->Unit(benchmark::kMicrosecond);

// A drawn 16-pixel sheet with shadow and outline, the file in memory.
struct DrawnSheet {
    FontSheetSettings settings = SheetSettings(12, 2, 2);
    std::unique_ptr<gdi::IndexedBitmap> sheet = DrawSheetBitmap(settings, ComputeSheetLayout(settings));
};

std::string BenchFile()
{
    return "/tmp/letterkiln-bench-" + std::to_string(::getpid()) + ".bmp";
}

void BM_WriteBmp(benchmark::State& state)
{
    DrawnSheet sheet;
    const std::string path = BenchFile();
    for (auto _ : state) {
        const Status written = WriteSheetBitmap(path, *sheet.sheet);
        if (!written)
            state.SkipWithError("write failed");
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_WriteBmp);

// The same number of bytes written with one fopen, fwrite and fclose; flushed, with the
// data flushed to the disk before the close.
void WriteBytesFloor(benchmark::State& state, bool flushed)
{
    DrawnSheet sheet;
    const std::string path = BenchFile();
    const std::vector<std::uint8_t> bytes(sheet.sheet->BlockSize());
    for (auto _ : state) {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        if (flushed) {
            std::fflush(f);
            ::fsync(::fileno(f));
        }
        std::fclose(f);
    }
    std::remove(path.c_str());
}

// Its floor.
void BM_WriteBmpFloor(benchmark::State& state)
{
    WriteBytesFloor(state, false);
}
BENCHMARK(BM_WriteBmpFloor);

// The same with the data on the disk before the close, as a replacement that must survive
// a power cut needs.
void BM_WriteBmpFloorFlushed(benchmark::State& state)
{
    WriteBytesFloor(state, true);
}
BENCHMARK(BM_WriteBmpFloorFlushed);

} // namespace

BENCHMARK_MAIN();
