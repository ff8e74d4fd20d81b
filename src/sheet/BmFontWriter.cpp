/*
 * Renders a BmFontDescriptor as BMFont text or XML and replaces a file with the result.
 * FormatBmFont makes one sequence of calls for both forms: Tag writes a line in either, Line adds
 * the enclosing elements in XML alone, and free strings pass through Quoted first. Quoted may
 * substitute characters, while CheckBmFontPageName refuses a page name that could not be written
 * exactly.
 */
#include "sheet/BmFontWriter.h"

#include "base/AtomicFile.h"
#include "base/TextUtil.h"

#include <initializer_list>
#include <utility>

namespace {

bool IsControl(unsigned char c)
{
    // The argument has to be unsigned: where char is signed, a UTF-8 byte such as 0xC3 would be
    // negative and count as below 0x20.
    return c < 0x20 || c == 0x7F;
}

// A value between double quotes in the form.
std::string Quoted(std::string_view text, BmFontFormat format)
{
    // Each input byte is replaced at most once, so the ampersand of an added entity is not escaped
    // again. The name A"B becomes A'B in the text form, while XML keeps the quote as an entity. A
    // line break turns into a question mark, which keeps a tag on its one line.
    std::string out = "\"";
    for (const char c : text) {
        if (IsControl(static_cast<unsigned char>(c)))
            out += '?';
        else if (format == BmFontFormat::Text)
            out += c == '"' ? '\'' : c;
        else if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out + "\"";
}

// One tag: "name a=1 b=2" in the text form, "<name a="1" b="2"/>" in XML. Values that
// are already quoted stay as they are.
class TagWriter {
public:
    explicit TagWriter(BmFontFormat format) : m_format(format) {}

    void Tag(std::string_view indent, std::string_view name,
             std::initializer_list<std::pair<std::string_view, std::string>> fields)
    {
        const bool xml = m_format == BmFontFormat::Xml;
        m_out += xml ? std::string(indent) + "<" + std::string(name) : std::string(name);
        for (const auto& [key, value] : fields) {
            // Strings from Quoted start with a double quote and the plain numbers do not, which is
            // how the two are told apart. A size of 32 gives size=32 in text and size="32" in XML.
            const bool quoted = !value.empty() && value.front() == '"';
            m_out += " " + std::string(key) + "=" + (xml && !quoted ? "\"" + value + "\"" : value);
        }
        m_out += xml ? "/>\n" : "\n";
    }
    // XML only: an element's opening or closing line.
    void Line(std::string_view text)
    {
        if (m_format == BmFontFormat::Xml)
            m_out += std::string(text) + "\n";
    }
    // Moves the text out, so this is the last call to make on a writer.
    std::string Take() { return std::move(m_out); }

private:
    BmFontFormat m_format;
    std::string m_out;
};

std::string N(std::int64_t value)
{
    // The 64-bit parameter holds unsigned code points and signed offsets alike, and a bool comes
    // out as 1 or 0.
    return std::to_string(value);
}

} // namespace

std::optional<Refusal> CheckBmFontPageName(std::string_view page, BmFontFormat format)
{
    const std::string shown(page);
    for (const char c : page) {
        if (IsControl(static_cast<unsigned char>(c)))
            return Refusal("The sheet's name cannot stand in the BMFont file, since it holds a "
                           "control character:\n" + shown);
        // The text form has no escape for a quote: Quoted would write an apostrophe, and the
        // descriptor would then name a different file. XML can carry the quote, so it is accepted
        // there.
        if (c == '"' && format == BmFontFormat::Text)
            return Refusal("The sheet's name cannot stand in a BMFont text file, since it holds "
                           "a double quote:\n" + shown + "\nChoose another name, or the XML form.");
    }
    // The XML header declares UTF-8, and Quoted passes bytes from 0x80 up unchanged, so the
    // encoding has to be right beforehand.
    if (!IsValidUtf8(page))
        return Refusal("The sheet's name cannot stand in the BMFont file, since it is not "
                       "UTF-8 text:\n" + shown);
    return std::nullopt;
}

std::string FormatBmFont(const BmFontDescriptor& d, BmFontFormat format)
{
    TagWriter w(format);
    w.Line("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    w.Line("<font>");
    // The fields of each tag in the order readers of the text form expect them.
    w.Tag("  ", "info",
          {{"face", Quoted(d.face, format)},
           {"size", N(d.size)},
           {"bold", N(d.bold)},
           {"italic", N(d.italic)},
           {"charset", Quoted(d.charset, format)},
           {"unicode", "1"},
           {"stretchH", "100"},
           {"smooth", N(d.smooth)},
           {"aa", "1"},
           {"padding", "0,0,0,0"},
           {"spacing", "0,0"},
           {"outline", N(d.outline)}});
    // Every channel holds the sheet's colours: the glyphs, with the outline when there is one.
    const std::string channel = d.outline > 0 ? "2" : "0";
    w.Tag("  ", "common",
          {{"lineHeight", N(d.lineHeight)},
           {"base", N(d.base)},
           {"scaleW", N(d.scaleW)},
           {"scaleH", N(d.scaleH)},
           {"pages", "1"},
           {"packed", "0"},
           {"alphaChnl", channel},
           {"redChnl", channel},
           {"greenChnl", channel},
           {"blueChnl", channel}});
    w.Line("  <pages>");
    w.Tag("    ", "page", {{"id", "0"}, {"file", Quoted(d.page, format)}});
    w.Line("  </pages>");
    w.Line("  <chars count=\"" + N(std::int64_t(d.chars.size())) + "\">");
    // Line writes nothing in the text form, so the count needs a tag of its own there; in XML the
    // same call would add a second, self-closed element.
    if (format == BmFontFormat::Text)
        w.Tag("", "chars", {{"count", N(std::int64_t(d.chars.size()))}});
    for (const BmFontChar& c : d.chars) {
        w.Tag("    ", "char",
              {{"id", N(c.id)},
               {"x", N(c.x)},
               {"y", N(c.y)},
               {"width", N(c.width)},
               {"height", N(c.height)},
               {"xoffset", N(c.xoffset)},
               {"yoffset", N(c.yoffset)},
               {"xadvance", N(c.xadvance)},
               {"page", "0"},
               {"chnl", "15"}});
    }
    w.Line("  </chars>");
    // Without pairs the whole block is left out, whereas the chars block is written even with a
    // count of 0.
    if (!d.kernings.empty()) {
        w.Line("  <kernings count=\"" + N(std::int64_t(d.kernings.size())) + "\">");
        if (format == BmFontFormat::Text)
            w.Tag("", "kernings", {{"count", N(std::int64_t(d.kernings.size()))}});
        for (const BmFontKerning& k : d.kernings)
            w.Tag("    ", "kerning",
                  {{"first", N(k.first)}, {"second", N(k.second)}, {"amount", N(k.amount)}});
        w.Line("  </kernings>");
    }
    w.Line("</font>");
    return w.Take();
}

Status WriteBmFont(const std::string& path, const BmFontDescriptor& descriptor,
                   BmFontFormat format)
{
    // The whole text is built before the replacement starts, and its status is handed on as it is.
    // The page name is not checked here, so a caller runs CheckBmFontPageName beforehand.
    return ReplaceFileContents(path, FormatBmFont(descriptor, format));
}
