/*
 * Serves a small fixed set of resources to the ui tests through lookup functions that turn an id
 * into a dialog template, a picture or a string. TestResources hands out a table of pointers to
 * these functions, so code that takes a table reaches the data without knowing where it lies. The
 * data has static storage, and callers neither free it nor have to copy it. An unknown id gives a
 * null pointer, except for strings, where it gives an empty one.
 */
#include "TestResources.h"

namespace uitest {
namespace {

// 32 pixels: a transparent top-left corner, blue under the diagonal, red above it in the
// top half and white in the bottom half. No symmetry, so a flipped or mirrored picture
// shows.
const char* const kIcon32[] = {
    "32 32 4 1",
    "  c None",
    "b c #0000FF",
    "r c #FF0000",
    "w c #FFFFFF",
    "            rrrrrrrrrrrrrrrrrrrr",
    "           rrrrrrrrrrrrrrrrrrrrr",
    "          rrrrrrrrrrrrrrrrrrrrrr",
    "         rrrrrrrrrrrrrrrrrrrrrrr",
    "        rrrrrrrrrrrrrrrrrrrrrrrr",
    "       rrrrrrrrrrrrrrrrrrrrrrrrr",
    "      rrrrrrrrrrrrrrrrrrrrrrrrrr",
    "     bbrrrrrrrrrrrrrrrrrrrrrrrrr",
    "    bbbbrrrrrrrrrrrrrrrrrrrrrrrr",
    "   bbbbbbrrrrrrrrrrrrrrrrrrrrrrr",
    "  bbbbbbbbrrrrrrrrrrrrrrrrrrrrrr",
    " bbbbbbbbbbrrrrrrrrrrrrrrrrrrrrr",
    "bbbbbbbbbbbbrrrrrrrrrrrrrrrrrrrr",
    "bbbbbbbbbbbbbrrrrrrrrrrrrrrrrrrr",
    "bbbbbbbbbbbbbbrrrrrrrrrrrrrrrrrr",
    "bbbbbbbbbbbbbbbrrrrrrrrrrrrrrrrr",
    "bbbbbbbbbbbbbbbbwwwwwwwwwwwwwwww",
    "bbbbbbbbbbbbbbbbbwwwwwwwwwwwwwww",
    "bbbbbbbbbbbbbbbbbbwwwwwwwwwwwwww",
    "bbbbbbbbbbbbbbbbbbbwwwwwwwwwwwww",
    "bbbbbbbbbbbbbbbbbbbbwwwwwwwwwwww",
    "bbbbbbbbbbbbbbbbbbbbbwwwwwwwwwww",
    "bbbbbbbbbbbbbbbbbbbbbbwwwwwwwwww",
    "bbbbbbbbbbbbbbbbbbbbbbbwwwwwwwww",
    "bbbbbbbbbbbbbbbbbbbbbbbbwwwwwwww",
    "bbbbbbbbbbbbbbbbbbbbbbbbbwwwwwww",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbwwwwww",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbwwwww",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbwwww",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbwww",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbww",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbw",
};
// 16 pixels: a green triangle under the diagonal, black above it.
const char* const kIcon16[] = {
    "16 16 2 1",
    ". c #000000",
    "g c #00FF00",
    "g...............",
    "gg..............",
    "ggg.............",
    "gggg............",
    "ggggg...........",
    "gggggg..........",
    "ggggggg.........",
    "gggggggg........",
    "ggggggggg.......",
    "gggggggggg......",
    "ggggggggggg.....",
    "gggggggggggg....",
    "ggggggggggggg...",
    "gggggggggggggg..",
    "ggggggggggggggg.",
    "gggggggggggggggg",
};

// 3 x 2, every pixel its own colour.
const char* const kBitmap[] = {
    "3 2 6 1",
    "a c #FF0000",
    "b c #00FF00",
    "c c #0000FF",
    "d c #FFFF00",
    "e c #00FFFF",
    "f c #FF00FF",
    "abc",
    "def",
};

// The picture controls name their picture by resource id in the last field, so these ids must be
// the ones FindIcon and FindBitmap answer to.
constexpr ui::ControlTemplate kControls[] = {
    {kTestIconStatic, ui::ControlKind::Icon, "", 4, 4, 20, 20, 0, kTestIcon},
    {kTestBitmapStatic, ui::ControlKind::Bitmap, "", 30, 4, 20, 20, 0, kTestBitmap},
    {ui::IDOK, ui::ControlKind::PushButton, "OK", 60, 4, 40, 14, ui::WS_TABSTOP | ui::BS_DEFPUSHBUTTON},
};
constexpr ui::DialogTemplate kTemplate{kTestDialog, "Registered", 110, 40, "MS Sans Serif", 8,
                                       ui::WS_CAPTION | ui::WS_SYSMENU, kControls};

const ui::DialogTemplate* FindTemplate(int id)
{
    return id == kTestDialog ? &kTemplate : nullptr;
}

const char* const* FindIcon(int id, int size)
{
    if (id != kTestIcon)
        return nullptr;
    // Only the two sizes drawn above exist. Nothing is scaled here: asking for 24, say, gives
    // null, just as an unknown id does.
    return size == 32 ? kIcon32 : size == 16 ? kIcon16 : nullptr;
}

const char* const* FindBitmap(int id)
{
    return id == kTestBitmap ? kBitmap : nullptr;
}

const char* StringOf(int id)
{
    // An unknown id gives an empty string and never null, so a caller can use the result directly
    // but cannot tell a missing string from an empty one.
    return id == kTestString ? "&Registered string" : "";
}

} // namespace

const ui::ResourceTable& TestResources()
{
    // The pointers follow the order of ResourceTable's members. Being constexpr and static, the
    // table needs no initialisation at run time and the returned reference stays valid for the
    // whole run.
    static constexpr ui::ResourceTable kTable{&FindTemplate, &FindIcon, &FindBitmap, &StringOf};
    return kTable;
}

} // namespace uitest
