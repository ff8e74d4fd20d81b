/*
 * Translates font descriptions into Qt fonts and back, and prepares the font a chooser opens on.
 * Face names pass through one cutting rule in both directions: a description gets the cut name,
 * and the way back searches Qt's font list for the longer family that cuts to it. ChooserFont
 * starts from LogFontToQFont and restates the size through PointSizeTenths. A description passed
 * as carry lets QFontToLogFont keep values that a QFont would lose.
 */
#include "ui/qt/LogFontConversion.h"

#include "gdi/FontMatcher.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ui {
namespace {

// Multiplying turns points into pixels and dividing turns pixels into points: at 96 pixels per
// inch, 12 points are 16 pixels.
constexpr double kPixelsPerPoint = double(gdi::kPixelsPerInch) / 72.0;

QFont::StyleHint StyleHintOf(std::uint8_t pitchAndFamily)
{
    switch (pitchAndFamily & 0xF0) {
    case gdi::FF_ROMAN: return QFont::Serif;
    case gdi::FF_SWISS: return QFont::SansSerif;
    case gdi::FF_MODERN: return QFont::TypeWriter;
    case gdi::FF_SCRIPT: return QFont::Cursive;
    case gdi::FF_DECORATIVE: return QFont::Decorative;
    default: return QFont::AnyStyle;
    }
}

// Inverse of StyleHintOf, except that Monospace and Fantasy fold into the nearest family; a hint
// without a family gives the fallback.
std::uint8_t FamilyOf(QFont::StyleHint hint, std::uint8_t fallback)
{
    switch (hint) {
    case QFont::Serif: return gdi::FF_ROMAN;
    case QFont::SansSerif: return gdi::FF_SWISS;
    case QFont::TypeWriter:
    case QFont::Monospace: return gdi::FF_MODERN;
    case QFont::Cursive: return gdi::FF_SCRIPT;
    case QFont::Decorative:
    case QFont::Fantasy: return gdi::FF_DECORATIVE;
    default: return fallback;
    }
}

// The family a description's face name stands for: a family longer than a description
// holds is named by its first 31 bytes, letter case ignored. The face itself when a
// family has that name or none is that long.
QString FamilyOfFace(const QString& face)
{
    // The limit counts UTF-8 bytes, not characters. With 31 usable bytes, a face of 27 bytes
    // returns at once, and one of 28 or more is looked up.
    const std::string bytes = face.toUtf8().toStdString();
    // A cut stops at most three bytes short of the limit, before a four-byte character.
    if (bytes.size() + 3 < std::size_t(gdi::LF_FACESIZE - 1))
        return face;
    QString found;
    for (const QString& listed : QFontDatabase::families()) {
        const QString family = FamilyWithoutFoundry(listed);
        if (family.compare(face, Qt::CaseInsensitive) == 0)
            return face;
        const std::string cut = CutFaceName(family.toUtf8().toStdString());
        // The first listed match is kept, but the loop goes on, because an exact name further down
        // must still win.
        if (found.isEmpty() && family.size() > face.size() &&
            QString::fromUtf8(cut.data(), qsizetype(cut.size())).compare(face, Qt::CaseInsensitive) == 0)
            found = family;
    }
    return found.isEmpty() ? face : found;
}

} // namespace

std::string CutFaceName(std::string_view face)
{
    return gdi::FontMatcher::FitFaceName(face);
}

QFont LogFontToQFont(const gdi::LOGFONT& lf)
{
    QFont font;
    // The length is bounded by the array, so a name that fills it without a terminating zero is
    // not read past its end.
    const std::size_t faceLength = strnlen(lf.lfFaceName, sizeof lf.lfFaceName);
    font.setFamily(FamilyOfFace(QString::fromUtf8(lf.lfFaceName, qsizetype(faceLength))));
    font.setStyleHint(StyleHintOf(lf.lfPitchAndFamily));
    font.setWeight(QFont::Weight(lf.lfWeight <= 0 ? int(QFont::Normal)
                                                  : std::clamp(int(lf.lfWeight), 1, 1000)));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    font.setFixedPitch((lf.lfPitchAndFamily & 0x3) == gdi::FIXED_PITCH);
    switch (lf.lfQuality) {
    case gdi::NONANTIALIASED_QUALITY: font.setStyleStrategy(QFont::NoAntialias); break;
    case gdi::ANTIALIASED_QUALITY:
    case gdi::CLEARTYPE_QUALITY:
    case gdi::CLEARTYPE_NATURAL_QUALITY: font.setStyleStrategy(QFont::PreferAntialias); break;
    default: break;
    }
    // A negative height is the em size itself. It is negated in 64 bits, since the lowest 32-bit
    // value has no positive counterpart in 32 bits.
    if (lf.lfHeight < 0) {
        font.setPixelSize(int(std::min<std::int64_t>(-std::int64_t(lf.lfHeight), 4096)));
    } else if (lf.lfHeight > 0) {
        // The cell height: scale the em so that ascent + descent comes to it.
        const int cell = std::min(int(lf.lfHeight), 4096);
        // The cell height serves as a trial em size for measuring: if 20 pixels give a cell of 24,
        // the em becomes 20 * 20 / 24, rounded to 17.
        font.setPixelSize(cell);
        const QFontMetricsF metrics(font);
        const double cellAtEm = metrics.ascent() + metrics.descent();
        if (cellAtEm > 0)
            font.setPixelSize(std::max(1, int(std::lround(cell * cell / cellAtEm))));
    }
    return font;
}

QString FamilyWithoutFoundry(const QString& family)
{
    if (!family.endsWith(u']'))
        return family;
    const qsizetype open = family.lastIndexOf(QStringLiteral(" ["));
    return open > 0 ? family.left(open) : family;
}

QFont ChooserFont(const gdi::LOGFONT& lf)
{
    QFont font = LogFontToQFont(lf);
    const int tenths = PointSizeTenths(font);
    if (tenths > 0)
        font.setPointSizeF(tenths / 10.0);
    // Without a style name a chooser looks for "Normal", "Regular" or "Italic" among the
    // face's style names, and takes the first it lists when there is none of them.
    const QFontInfo found(font);
    // The style name is set only if the resolved family lists it; otherwise the font keeps its
    // requested family and weight.
    if (QFontDatabase::styles(found.family()).contains(found.styleName())) {
        font.setFamily(found.family());
        font.setStyleName(found.styleName());
    }
    return font;
}

int PointSizeTenths(const QFont& font)
{
    // A QFont holds its size in points or in pixels, and the unused one reads -1.
    if (font.pointSizeF() > 0)
        return int(std::lround(font.pointSizeF() * 10.0));
    if (font.pixelSize() > 0)
        return int(std::lround(font.pixelSize() * 10.0 / kPixelsPerPoint));
    return 0;
}

gdi::LOGFONT QFontToLogFont(const QFont& font, const gdi::LOGFONT* carry)
{
    gdi::LOGFONT lf = carry ? *carry : gdi::LOGFONT{};

    if (font.pixelSize() > 0)
        lf.lfHeight = -font.pixelSize();
    else if (font.pointSizeF() > 0)
        lf.lfHeight = -std::int32_t(std::lround(font.pointSizeF() * kPixelsPerPoint));

    const int weight = font.weight();
    // A carried weight of 0 became Normal on the way in, so it stays 0 unless another weight was
    // chosen.
    if (!(carry && carry->lfWeight == 0 && weight == QFont::Normal))
        lf.lfWeight = weight;
    // A carried nonzero italic value stays as it was, not normalized to 1.
    if (!font.italic())
        lf.lfItalic = 0;
    else if (lf.lfItalic == 0)
        lf.lfItalic = 1;
    lf.lfUnderline = font.underline() ? 1 : 0;
    lf.lfStrikeOut = font.strikeOut() ? 1 : 0;

    const bool fixed = font.fixedPitch() || QFontInfo(font).fixedPitch();
    std::uint8_t pitch = std::uint8_t(lf.lfPitchAndFamily & 0x3);
    if (fixed)
        pitch = gdi::FIXED_PITCH;
    else if (!carry || pitch == gdi::FIXED_PITCH)
        pitch = gdi::VARIABLE_PITCH;
    std::uint8_t fallbackFamily = fixed ? gdi::FF_MODERN : gdi::FF_DONTCARE;
    if (carry)
        fallbackFamily = std::uint8_t(carry->lfPitchAndFamily & 0xF0);
    lf.lfPitchAndFamily = std::uint8_t(pitch | FamilyOf(font.styleHint(), fallbackFamily));

    if (!carry) {
        if (font.styleStrategy() & QFont::NoAntialias)
            lf.lfQuality = gdi::NONANTIALIASED_QUALITY;
        else if (font.styleStrategy() & QFont::PreferAntialias)
            lf.lfQuality = gdi::ANTIALIASED_QUALITY;
    }

    const std::string face =
        CutFaceName(FamilyWithoutFoundry(font.family()).toUtf8().toStdString());
    // Clearing the whole array first leaves the terminating zero after a name of at most 31 bytes.
    std::memset(lf.lfFaceName, 0, sizeof lf.lfFaceName);
    std::memcpy(lf.lfFaceName, face.data(), face.size());
    return lf;
}

} // namespace ui
