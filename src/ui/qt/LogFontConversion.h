#pragma once
// Font descriptions and Qt fonts, both ways, at 96 pixels per inch: a size of p points is
// a description height of -round(p * 96 / 72).

#include "gdi/GdiTypes.h"

#include <QFont>

#include <string>
#include <string_view>

namespace ui {

// A Qt font for the description: face, em size in pixels, weight, italic, underline,
// strike-out, fixed pitch, family style and anti-aliasing. A positive height (the cell
// height) is turned into the em size that gives that cell; 0 keeps Qt's default size.
QFont LogFontToQFont(const gdi::LOGFONT& logFont);

// The description of a Qt font. Fields Qt does not carry (width, escapement,
// orientation, character set, precisions, quality) come from carry when given, else
// their defaults; so do a weight of 0 and a pitch of DEFAULT_PITCH that Qt cannot tell
// from normal weight and variable pitch.
gdi::LOGFONT QFontToLogFont(const QFont& font, const gdi::LOGFONT* carry);

// The font a font chooser opens on for the description: its face as Qt's font list names
// it, the style name of the face that the description's weight and slant find there (so
// that a chooser listing styles by name, "Book", "Oblique", selects that face), and its
// size in points to a tenth.
QFont ChooserFont(const gdi::LOGFONT& logFont);

// A family as Qt's font list names it, "Family [Foundry]" where several foundries make
// one, without the foundry: the face name a description carries.
QString FamilyWithoutFoundry(const QString& family);

// The font's size in tenths of a point, rounded.
int PointSizeTenths(const QFont& font);

// A face name cut to at most 31 bytes without splitting a UTF-8 character.
std::string CutFaceName(std::string_view face);

} // namespace ui
