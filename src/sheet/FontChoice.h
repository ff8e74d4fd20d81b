#pragma once
// How a font description comes into the record: at start-up (from the settings file or,
// without one, the dialog's own font) and from a choice in the font chooser.

#include "gdi/GdiTypes.h"

#include <cstdint>
#include <string>
#include <string_view>

struct FontSheetSettings;

constexpr std::string_view kDialogFontFace = "MS Sans Serif";
constexpr std::int32_t kDialogFontPoints = 8;
// The sizes a font can be chosen at, in points.
constexpr std::int32_t kMinPoints = 1;
constexpr std::int32_t kMaxPoints = 10000;

// The family fontconfig actually resolves the description to.
std::string ResolvedFamily(const gdi::LOGFONT& description);

// The dialog's own font, 8 points, with the face name of the family actually found, so
// that the name shown is always one that exists here.
gdi::LOGFONT DialogFontDescription();

// The description a font chooser hands back for a face, size and style: the height of
// the size at 96 pixels per inch, weight 700 or 400, the default character set and
// proof (monochrome) quality. The face is cut to 31 bytes at a character boundary.
gdi::LOGFONT ChosenFontDescription(std::string_view face, std::int32_t points, bool bold,
                                   bool italic);

// The size in tenths of a point that a font chooser gives for the description, at 96
// pixels per inch: the whole size whose height it is when there is one (-13 is 10, -21
// is 16), else the size to a tenth (-14 is 10.5). A height of 0 or above counts as the
// em size it resolves to (a cell height of 19 in DejaVu Sans is an em of 16 px, 12
// points).
std::int64_t ChooserPointTenths(const gdi::LOGFONT& description);

// The size a font chooser opens with for the current description: the description's own
// size in whole points, as the chooser's tenths truncated, when that is within
// kMinPoints-kMaxPoints and the height can be drawn, else m_nPointSize when that is
// positive, else the dialog font's size.
std::int32_t CurrentPointSize(const FontSheetSettings& settings);

// Start-up: without a description, the dialog's own font becomes m_pLogFont. Then the
// face name, size (the description's own in whole points, as a chooser gives them; the
// dialog font's 8 when it has none in range or a height no font can be drawn at), bold (weight above 400) and italic (the
// byte as it is) are taken from it.
void TakeStartUpFont(FontSheetSettings& settings);

// A chosen font: the description is copied into m_pLogFont (allocated when null); face
// name, size, bold (weight exactly 700) and italic (byte not 0) follow it.
void TakeChosenFont(FontSheetSettings& settings, const gdi::LOGFONT& description,
                    std::int32_t points);
