#include "settings/PrivateProfile.h"

#include "base/AtomicFile.h"
#include "base/RegularFile.h"
#include "base/TextUtil.h"

#include <cassert>
#include <algorithm>
#include <cerrno>
#include <iterator>
#include <cstring>
#include <limits>
#include <utility>


namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// IsTrimSpace, here where the pass over a file can have it inline.
inline bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && HasExtension(a, b);
}

// The name of a "[name]" line, or nullopt for any other line.
std::optional<std::string_view> SectionName(std::string_view line)
{
    line = Trim(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    line.remove_prefix(1);
    const std::size_t close = line.find(']');
    return Trim(close == std::string_view::npos ? line : line.substr(0, close));
}

// The key of a "key=value" line; comments and lines without '=' have none.
std::optional<std::string_view> KeyName(std::string_view line)
{
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[')
        return std::nullopt;
    const std::size_t eq = trimmed.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    const std::string_view key = Trim(trimmed.substr(0, eq));
    if (key.empty())
        return std::nullopt;
    return key;
}

std::string_view RawValue(std::string_view line)
{
    return Trim(line.substr(line.find('=') + 1));
}

char AsciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

std::string LowerCopy(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = AsciiLower(c);
    return lower;
}

std::uint64_t Mix(std::uint64_t h)
{
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return h;
}

// Eight bytes with their ASCII capitals made small, all at once: a byte gets 0x20 added
// when it is below 0x80 and from 'A' to 'Z'.
std::uint64_t LowerWord(std::uint64_t w)
{
    constexpr std::uint64_t kHigh = 0x8080808080808080ull;
    const std::uint64_t low7 = w & ~kHigh;
    const std::uint64_t atLeastA = low7 + 0x3F3F3F3F3F3F3F3Full;  // high bit: byte >= 'A'
    const std::uint64_t beyondZ = low7 + 0x2525252525252525ull;   // high bit: byte > 'Z'
    const std::uint64_t upper = ~w & (atLeastA ^ beyondZ) & kHigh;
    return w | (upper >> 2);
}

// A hash of the bytes in lower case, so that names equal without regard to case hash
// alike; eight bytes a step, as names may be long.
inline std::uint64_t HashLower(std::string_view text, std::uint64_t seed)
{
    std::uint64_t hash = seed ^ (text.size() * 0x9E3779B97F4A7C15ull);
    const char* p = text.data();
    std::size_t left = text.size();
    while (left >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        hash = (hash ^ LowerWord(word)) * 0x9FB21C651E98DF25ull;
        hash ^= hash >> 29;
        p += 8;
        left -= 8;
    }
    if (left > 0) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, left);
        hash = (hash ^ LowerWord(word)) * 0x9FB21C651E98DF25ull;
    }
    return Mix(hash);
}

std::uint32_t SectionHash(std::string_view name)
{
    return std::uint32_t(HashLower(name, 0));
}

std::uint32_t KeyHash(std::string_view section, std::string_view key)
{
    return std::uint32_t(HashLower(key, HashLower(section, 0)));
}

// White space other than the line feed that ends a line.
inline bool IsBlankByte(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Larger files are not settings files of ours; they are refused rather than read. Line
// offsets are kept in 32 bits, which this limit leaves room for.
constexpr std::size_t kMaxFileBytes = std::size_t(256) << 20;
static_assert(kMaxFileBytes < std::numeric_limits<std::uint32_t>::max());

} // namespace

PrivateProfile::PrivateProfile(std::string path)
    : m_path(std::move(path))
{
}

Status PrivateProfile::Load()
{
    m_loadFailure.reset();
    Result<std::string> text = ReadRegularFile(m_path, kMaxFileBytes);
    if (!text) {
        SetText({});
        // A missing file reads as empty; one that exists but cannot be read is kept safe.
        if (text.Error().errorNumber == ENOENT)
            return {};
        m_loadFailure = text.Error();
        return text.Error();
    }
    m_text = std::move(*text);
    Index();
    return {};
}

void PrivateProfile::SetText(std::string_view text)
{
    assert(text.size() <= kMaxFileBytes);
    m_text.assign(text);
    Index();
}

void PrivateProfile::Index()
{
    m_replaced.clear();
    m_inserted.clear();
    m_added.clear();
    m_addedKeys.clear();
    m_headers.clear();
    m_sectionIndex.Clear();
    m_keyIndex.Clear();
    m_lastLine.reset();

    const std::string_view all = m_text;
    m_bom = all.substr(0, kUtf8Bom.size()) == kUtf8Bom;
    m_begin = m_bom ? kUtf8Bom.size() : 0;
    const std::string_view text = all.substr(m_begin);

    // New lines follow the file's own line end; a file without one gets CR LF, the
    // format's native line end.
    const std::size_t firstLf = text.find('\n');
    m_lineEnd = (firstLf == std::string_view::npos || (firstLf > 0 && text[firstLf - 1] == '\r'))
                    ? "\r\n"
                    : "\n";

    // One pass over the bytes. A line is blank (only white space), a header (its first
    // other character '['), a comment (';'), a key line (an '=' after a first character
    // that is not '='), or any other text.
    const char* const data = all.data();
    const char* const end = data + all.size();
    const char* p = data + m_begin;
    std::optional<std::uint64_t> sectionSeed;  // the hash of the current section's name
    while (p < end) {
        const char* const lineStart = p;
        m_lastLine = std::uint32_t(lineStart - data);
        while (p < end && IsBlankByte(*p))
            ++p;
        if (p == end || *p == '\n') {
            p = p == end ? end : p + 1;
            continue;
        }
        // The line's end and its first '=': short lines byte by byte, the rest of a long
        // one with memchr.
        const char* const first = p;
        const char* eq = nullptr;
        const char* const limit = first + std::min<std::ptrdiff_t>(end - first, 64);
        while (p < limit && *p != '\n') {
            if (*p == '=' && !eq)
                eq = p;
            ++p;
        }
        if (p == limit && p < end) {
            const char* const scanned = p;
            p = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)));
            if (!p)
                p = end;
            if (!eq)
                eq = static_cast<const char*>(std::memchr(scanned, '=', std::size_t(p - scanned)));
        }
        const char* const lineEnd = p;
        p = p == end ? end : p + 1;
        const auto offset = std::uint32_t(lineStart - data);

        if (*first == '[') {
            // As SectionName has it: up to the first ']', or the end of the line.
            const auto* close = static_cast<const char*>(
                std::memchr(first + 1, ']', std::size_t(lineEnd - first - 1)));
            const char* const nameEnd = close ? close : lineEnd;
            const std::string_view name = Trim(std::string_view(first + 1, std::size_t(nameEnd - first - 1)));
            assert(name == HeaderName(offset));
            const auto header = std::uint32_t(m_headers.size());
            m_headers.push_back({offset, offset});
            sectionSeed = HashLower(name, 0);
            m_sectionIndex.Add(std::uint32_t(*sectionSeed), header);
            continue;
        }
        // Every line that is not blank moves the place where a new key of the section goes.
        if (!m_headers.empty())
            m_headers.back().anchor = offset;
        if (*first == ';' || !eq || eq == first || !sectionSeed)
            continue;
        std::string_view key(first, std::size_t(eq - first));
        while (IsSpace(key.back()))
            key.remove_suffix(1);
        m_keyIndex.Add(std::uint32_t(HashLower(key, *sectionSeed)), offset);
    }
    m_sectionIndex.Seal();
    m_keyIndex.Seal();
}

std::string_view PrivateProfile::FileLineAt(std::uint32_t offset) const
{
    const std::string_view all = m_text;
    const std::size_t lf = all.find('\n', offset);
    std::string_view line = all.substr(offset, (lf == std::string_view::npos ? all.size() : lf) - offset);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

std::string_view PrivateProfile::HeaderName(std::uint32_t offset) const
{
    return *SectionName(FileLineAt(offset));
}

std::string_view PrivateProfile::LineText(const Location& location) const
{
    switch (location.kind) {
    case Location::FileLine:
        if (const auto it = m_replaced.find(location.at); it != m_replaced.end())
            return it->second;
        return FileLineAt(location.at);
    case Location::Inserted:
        return m_inserted.at(location.at)[location.index];
    case Location::AddedSection:
        return m_added[location.at].lines[location.index];
    }
    return {};
}

std::string& PrivateProfile::EditableLine(const Location& location)
{
    switch (location.kind) {
    case Location::FileLine: {
        const auto it = m_replaced.find(location.at);
        if (it != m_replaced.end())
            return it->second;
        return m_replaced.emplace(location.at, std::string(FileLineAt(location.at))).first->second;
    }
    case Location::Inserted:
        return m_inserted.at(location.at)[location.index];
    case Location::AddedSection:
        break;
    }
    return m_added[location.at].lines[location.index];
}

std::optional<PrivateProfile::SectionRef> PrivateProfile::FindSection(std::string_view section) const
{
    // The first header of the file with that name, else a section added at its end.
    const auto header = m_sectionIndex.FindFirst(SectionHash(section), [&](std::uint32_t h) {
        return EqualsIgnoringCase(HeaderName(m_headers[h].offset), section);
    });
    if (header)
        return SectionRef(*header);
    for (std::size_t i = 0; i < m_added.size(); ++i) {
        if (EqualsIgnoringCase(m_added[i].name, section))
            return -1 - SectionRef(i);
    }
    return std::nullopt;
}

std::optional<PrivateProfile::Location> PrivateProfile::FindKey(SectionRef ref,
                                                               std::string_view section,
                                                               std::string_view key) const
{
    // A section named twice is read as one: the first such key in file order counts, in
    // any run of lines under a header of that name. Keys of the file come before any key
    // added to its section.
    if (ref >= 0) {
        const auto offset = m_keyIndex.FindFirst(KeyHash(section, key), [&](std::uint32_t at) {
            const auto name = KeyName(FileLineAt(at));
            if (!name || !EqualsIgnoringCase(*name, key))
                return false;
            // The header above the line names its section.
            const auto above = std::upper_bound(m_headers.begin(), m_headers.end(), at,
                                                [](std::uint32_t o, const Header& h) { return o < h.offset; });
            return above != m_headers.begin() &&
                   EqualsIgnoringCase(HeaderName(std::prev(above)->offset), section);
        });
        if (offset)
            return Location{Location::FileLine, *offset, 0};
    }
    if (const auto it = m_addedKeys.find({ref, LowerCopy(key)}); it != m_addedKeys.end())
        return it->second;
    return std::nullopt;
}

std::optional<std::string> PrivateProfile::GetValue(std::string_view section,
                                                    std::string_view key) const
{
    const auto sectionRef = FindSection(section);
    if (!sectionRef)
        return std::nullopt;
    const auto keyLine = FindKey(*sectionRef, section, key);
    if (!keyLine)
        return std::nullopt;

    std::string_view value = RawValue(LineText(*keyLine));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    // Values are C strings to the callers: a zero byte ends one.
    value = value.substr(0, value.find('\0'));
    return std::string(value.substr(0, kMaxValueLength));
}

std::string PrivateProfile::GetString(std::string_view section, std::string_view key,
                                      std::string_view def) const
{
    auto value = GetValue(section, key);
    return value ? std::move(*value) : std::string(def.substr(0, kMaxValueLength));
}

std::int32_t PrivateProfile::GetInt(std::string_view section, std::string_view key,
                                    std::int32_t def) const
{
    const auto value = GetValue(section, key);
    return value ? ParseInt(*value) : def;
}

bool PrivateProfile::LastLineIsBlank() const
{
    if (!m_added.empty())
        return Trim(m_added.back().lines.back()).empty();
    if (!m_lastLine)
        return true;  // no line at all
    if (const auto it = m_inserted.find(*m_lastLine); it != m_inserted.end() && !it->second.empty())
        return Trim(it->second.back()).empty();
    return Trim(LineText({Location::FileLine, *m_lastLine, 0})).empty();
}

void PrivateProfile::WriteString(std::string_view section, std::string_view key,
                                 std::string_view value)
{
    // A value is one line: anything from a line break on would become lines of its own.
    value = value.substr(0, value.find_first_of("\r\n"));
    std::string line = std::string(key) + "=" + std::string(value);

    const auto sectionRef = FindSection(section);
    if (!sectionRef) {
        AddedSectionLines added;
        added.lines.push_back("[" + std::string(section) + "]");
        added.name = std::string(*SectionName(added.lines.front()));
        added.blankBefore = !LastLineIsBlank();
        added.lines.push_back(std::move(line));
        m_added.push_back(std::move(added));
        const std::size_t index = m_added.size() - 1;
        if (const auto name = KeyName(m_added.back().lines.back()))
            m_addedKeys.emplace(std::pair{-1 - SectionRef(index), LowerCopy(*name)},
                                Location{Location::AddedSection, std::uint32_t(index), 1});
        return;
    }
    if (const auto keyLine = FindKey(*sectionRef, section, key)) {
        std::string& existing = EditableLine(*keyLine);
        const std::string existingKey(*KeyName(existing));
        existing = existingKey + "=" + std::string(value);
        return;
    }
    // After the section's last line that is not blank, so that a blank line before the
    // next section stays where it is.
    Location location;
    if (*sectionRef >= 0) {
        const std::uint32_t anchor = m_headers[std::size_t(*sectionRef)].anchor;
        std::vector<std::string>& lines = m_inserted[anchor];
        lines.push_back(std::move(line));
        location = {Location::Inserted, anchor, std::uint32_t(lines.size() - 1)};
    } else {
        const auto index = std::uint32_t(-1 - *sectionRef);
        m_added[index].lines.push_back(std::move(line));
        location = {Location::AddedSection, index, std::uint32_t(m_added[index].lines.size() - 1)};
    }
    if (const auto name = KeyName(LineText(location)))
        m_addedKeys.emplace(std::pair{*sectionRef, LowerCopy(*name)}, location);
}

void PrivateProfile::WriteInt(std::string_view section, std::string_view key, std::int64_t value)
{
    WriteString(section, key, std::to_string(value));
}

std::string PrivateProfile::Text() const
{
    std::string text;
    text.reserve(m_text.size() + 64 * (m_replaced.size() + m_inserted.size() + m_added.size() + 1));
    if (m_bom)
        text += kUtf8Bom;
    auto addLine = [&](std::string_view line) {
        text += line;
        text += m_lineEnd;
    };
    // The edits are ordered by offset, as the lines are: one merge walk.
    auto replaced = m_replaced.begin();
    auto inserted = m_inserted.begin();
    const std::string_view all = m_text;
    std::size_t pos = m_begin;
    while (pos < all.size()) {
        const std::size_t lf = all.find('\n', pos);
        const std::size_t end = lf == std::string_view::npos ? all.size() : lf;
        const auto offset = std::uint32_t(pos);
        if (replaced != m_replaced.end() && replaced->first == offset) {
            addLine(replaced->second);
            ++replaced;
        } else {
            std::string_view line = all.substr(pos, end - pos);
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            addLine(line);
        }
        if (inserted != m_inserted.end() && inserted->first == offset) {
            for (const std::string& line : inserted->second)
                addLine(line);
            ++inserted;
        }
        pos = lf == std::string_view::npos ? all.size() : lf + 1;
    }
    for (const AddedSectionLines& added : m_added) {
        if (added.blankBefore)
            text += m_lineEnd;
        for (const std::string& line : added.lines)
            addLine(line);
    }
    return text;
}

Status PrivateProfile::Save() const
{
    if (m_loadFailure)
        return *m_loadFailure;
    return ReplaceFileContents(m_path, Text());
}

std::int32_t PrivateProfile::ParseInt(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsTrimSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulated in 64 bits and held just past the 32-bit range, so that no digit count
    // overflows; the result saturates.
    constexpr std::int64_t kLimit = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    std::int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > kLimit)
            magnitude = kLimit;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return std::int32_t(value);
}
