#include "settings/PrivateProfile.h"

#include "base/AtomicFile.h"
#include "base/RegularFile.h"
#include "base/TextUtil.h"
#include "gdi/CodePage.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <iterator>
#include <limits>

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

// UTF-16 bytes as UTF-8; an unpaired surrogate reads as U+FFFD, an odd last byte is dropped.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian)
{
    const auto unit = [&](std::size_t i) {
        const auto first = std::uint8_t(bytes[2 * i]);
        const auto second = std::uint8_t(bytes[2 * i + 1]);
        return char32_t(bigEndian ? (first << 8) | second : (second << 8) | first);
    };
    const std::size_t units = bytes.size() / 2;
    std::string text;
    text.reserve(units + units / 2);
    for (std::size_t i = 0; i < units; ++i) {
        char32_t c = unit(i);
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 &&
            unit(i + 1) <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 1) - 0xDC00);
            ++i;
        }
        AppendUtf8(text, c);  // a lone surrogate becomes U+FFFD
    }
    return text;
}

// UTF-8 text as UTF-16 bytes after a byte order mark.
std::string Utf8ToUtf16Bytes(std::string_view text, bool bigEndian)
{
    std::string bytes(bigEndian ? kUtf16BeBom : kUtf16LeBom);
    bytes.reserve(bytes.size() + 2 * text.size());
    const auto put = [&](char32_t unit) {
        const char high = char(unit >> 8), low = char(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    };
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = NextUtf8Character(text, pos);
        if (c >= 0x10000) {
            put(0xD800 + ((c - 0x10000) >> 10));
            put(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            put(c);
        }
    }
    return bytes;
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsTrimSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsTrimSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// The name of a "[name]" line: up to the first ']', or the end of the line. nullopt for
// any other line.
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
    const auto eq = std::size_t(std::find(trimmed.begin(), trimmed.end(), '=') - trimmed.begin());
    if (eq == trimmed.size())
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

// FNV-1a over a number and the lower-cased bytes of a name.
std::uint32_t NameHash(std::uint32_t number, std::string_view name)
{
    std::uint32_t hash = (2166136261u ^ number) * 16777619u;
    for (const char c : name)
        hash = (hash ^ std::uint8_t(AsciiLower(c))) * 16777619u;
    return hash;
}

// Section names hash with a number no section has (numbers are offsets in the text).
constexpr std::uint32_t kSectionNames = std::numeric_limits<std::uint32_t>::max();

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
    TakeFileBytes(*text);
    return {};
}

void PrivateProfile::SetText(std::string_view text)
{
    assert(text.size() <= kMaxFileBytes);
    TakeFileBytes(text);
}

void PrivateProfile::TakeFileBytes(std::string_view bytes)
{
    m_encoding = Encoding::Utf8;
    if (bytes.starts_with(kUtf16LeBom) || bytes.starts_with(kUtf16BeBom)) {
        m_encoding = bytes.starts_with(kUtf16LeBom) ? Encoding::Utf16Le : Encoding::Utf16Be;
        m_text = Utf16ToUtf8(bytes.substr(kUtf16LeBom.size()), m_encoding == Encoding::Utf16Be);
    } else if (!bytes.starts_with(kUtf8Bom) && !IsValidUtf8(bytes)) {
        // Written by a program of the ANSI code page; written back as UTF-8.
        m_text = gdi::AnsiTextToUtf8(bytes);
    } else {
        m_text.assign(bytes);
    }

    // New lines follow the file's first line end; a file without one gets CR LF, the
    // format's native line end. A lone CR is made a LF, so that every line ends in one.
    const std::size_t firstEnd = m_text.find_first_of("\r\n");
    m_lineEnd = "\r\n";
    if (firstEnd != std::string::npos && m_text[firstEnd] == '\n')
        m_lineEnd = "\n";
    else if (firstEnd != std::string::npos && m_text.compare(firstEnd, 2, "\r\n") != 0)
        m_lineEnd = "\r";
    for (std::size_t cr = m_text.find('\r'); cr != std::string::npos; cr = m_text.find('\r', cr + 1)) {
        if (cr + 1 == m_text.size() || m_text[cr + 1] != '\n')
            m_text[cr] = '\n';
    }
    Parse();
}

void PrivateProfile::Parse()
{
    m_index.assign(std::size_t(1) << kBucketBits, {});
    m_addedSections.clear();
    m_replaced.clear();
    m_added.clear();
    m_lastAdded.clear();
    m_addedKeys.clear();
    m_lastLine.reset();

    const std::string_view all = m_text;
    m_bom = all.substr(0, kUtf8Bom.size()) == kUtf8Bom;
    m_begin = m_bom ? kUtf8Bom.size() : 0;

    // A line is blank (only white space), a header, a key line, or any other text (a
    // comment, a line without '='). Keys before the first header belong to no section.
    // Under a header: the hash of its name, and its entry.
    std::uint32_t sectionHash = 0;
    std::vector<IndexEntry>* headerBucket = nullptr;
    std::size_t header = 0;
    for (std::size_t pos = m_begin; pos < all.size();) {
        // A plain search: most lines of a settings file are short, and memchr's call costs
        // more than it saves on them.
        const std::size_t end = std::size_t(std::find(all.begin() + pos, all.end(), '\n') - all.begin());
        const auto offset = std::uint32_t(pos);
        const std::string_view line = Trim(all.substr(pos, end - pos));
        pos = end == all.size() ? end : end + 1;
        m_lastLine = offset;
        if (line.empty())
            continue;
        if (const auto name = SectionName(line)) {
            sectionHash = NameHash(kSectionNames, *name);
            std::vector<IndexEntry>& bucket = m_index[sectionHash >> (32 - kBucketBits)];
            header = &bucket.emplace_back(IndexEntry{sectionHash, offset, offset}) - bucket.data();
            headerBucket = &bucket;
            continue;
        }
        if (!headerBucket)
            continue;  // before any section
        // Every line that is not blank moves the place where a new key of the section goes.
        IndexEntry& headerEntry = (*headerBucket)[header];
        headerEntry.section = offset;
        if (const auto key = KeyName(line)) {
            const std::uint32_t hash = NameHash(sectionHash, *key);
            m_index[hash >> (32 - kBucketBits)].push_back({hash, offset, headerEntry.offset});
        }
    }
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

std::string_view PrivateProfile::CurrentFileLine(std::uint32_t offset) const
{
    if (const auto it = m_replaced.find(offset); it != m_replaced.end())
        return it->second;
    return FileLineAt(offset);
}

std::optional<PrivateProfile::Section> PrivateProfile::FindSection(std::string_view section) const
{
    // The first header of the file with that name, else a section added at its end.
    const std::uint32_t hash = NameHash(kSectionNames, section);
    for (const IndexEntry& entry : Bucket(hash)) {
        if (entry.hash != hash)
            continue;
        const auto name = SectionName(FileLineAt(entry.offset));
        if (name && EqualsIgnoringCase(*name, section))
            return Section{entry.offset, entry.section};
    }
    if (const auto added = m_addedSections.find(AsciiLowerCopy(section)); added != m_addedSections.end())
        return added->second;
    return std::nullopt;
}

std::optional<std::uint32_t> PrivateProfile::FindFileKey(std::string_view section,
                                                         std::string_view key) const
{
    // A section named twice is read as one: the first such key in file order counts, in
    // any run of lines under a header of that name.
    const std::uint32_t hash = NameHash(NameHash(kSectionNames, section), key);
    for (const IndexEntry& entry : Bucket(hash)) {
        if (entry.hash != hash)
            continue;
        const auto name = KeyName(FileLineAt(entry.offset));
        if (!name || !EqualsIgnoringCase(*name, key))
            continue;
        const auto above = SectionName(FileLineAt(entry.section));
        if (above && EqualsIgnoringCase(*above, section))
            return entry.offset;
    }
    return std::nullopt;
}

std::optional<std::string_view> PrivateProfile::KeyLine(std::string_view section,
                                                        std::string_view key) const
{
    // Keys of the file come before any key added to its section.
    const auto found = FindSection(section);
    if (!found)
        return std::nullopt;
    if (const auto offset = FindFileKey(section, key))
        return CurrentFileLine(*offset);
    if (const auto line = m_addedKeys.find({found->id, AsciiLowerCopy(key)}); line != m_addedKeys.end())
        return *line->second;
    return std::nullopt;
}

std::optional<std::string> PrivateProfile::GetValue(std::string_view section,
                                                    std::string_view key) const
{
    const auto line = KeyLine(section, key);
    if (!line)
        return std::nullopt;
    std::string_view value = RawValue(*line);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    // Values are C strings to the callers: a zero byte ends one.
    value = value.substr(0, value.find('\0'));
    // Cut where no character is split, so that a long value is still UTF-8.
    return CutAtCharacterBoundary(value, kMaxValueLength);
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
    if (const auto end = m_added.find(EndOffset()); end != m_added.end() && !end->second.empty())
        return Trim(end->second.back()).empty();
    if (!m_lastLine)
        return true;  // no line at all
    if (const auto it = m_added.find(*m_lastLine); it != m_added.end() && !it->second.empty())
        return Trim(it->second.back()).empty();
    return Trim(CurrentFileLine(*m_lastLine)).empty();
}

void PrivateProfile::AddKey(std::uint32_t section, AddedLines::iterator line)
{
    if (const auto name = KeyName(*line))
        m_addedKeys.try_emplace({section, AsciiLowerCopy(*name)}, line);
}

void PrivateProfile::AddLine(const Section& section, std::string line)
{
    // After the section's last line that is not blank, so that a blank line before the
    // next section stays where it is; after the lines added there before.
    AddedLines& lines = m_added[section.anchor];
    const auto last = m_lastAdded.find(section.id);
    const auto at = lines.insert(last == m_lastAdded.end() ? lines.end() : std::next(last->second),
                                 std::move(line));
    m_lastAdded[section.id] = at;
    AddKey(section.id, at);
}

void PrivateProfile::WriteString(std::string_view section, std::string_view key,
                                 std::string_view value)
{
    // A value is one line: anything from a line break on would become lines of its own.
    value = value.substr(0, value.find_first_of("\r\n"));
    std::string line = std::string(key) + "=" + std::string(value);

    const auto found = FindSection(section);
    if (!found) {
        // A new section at the end, after a blank line. It is found by the name its header
        // line gives it, as a later read of the text finds it.
        AddedLines& end = m_added[EndOffset()];
        if (!LastLineIsBlank())
            end.emplace_back();
        const auto header = end.insert(end.end(), "[" + std::string(section) + "]");
        const auto keyLine = end.insert(end.end(), std::move(line));
        const std::string_view name = *SectionName(*header);
        std::optional<Section> named = FindSection(name);
        if (!named) {
            named = Section{EndOffset() + 1 + std::uint32_t(m_addedSections.size()), EndOffset()};
            m_addedSections.emplace(AsciiLowerCopy(name), *named);
            m_lastAdded[named->id] = keyLine;
        }
        AddKey(named->id, keyLine);
        return;
    }
    if (const auto offset = FindFileKey(section, key)) {
        m_replaced[*offset] = std::string(*KeyName(CurrentFileLine(*offset))) + "=" + std::string(value);
        return;
    }
    if (const auto added = m_addedKeys.find({found->id, AsciiLowerCopy(key)}); added != m_addedKeys.end()) {
        std::string& existing = *added->second;
        existing = std::string(*KeyName(existing)) + "=" + std::string(value);
        return;
    }
    AddLine(*found, std::move(line));
}

void PrivateProfile::WriteInt(std::string_view section, std::string_view key, std::int64_t value)
{
    WriteString(section, key, std::to_string(value));
}

std::string PrivateProfile::Text() const
{
    std::string text;
    text.reserve(m_text.size() + 64 * (m_replaced.size() + m_addedKeys.size() + 1));
    if (m_bom)
        text += kUtf8Bom;
    auto addLine = [&](std::string_view line) {
        text += line;
        text += m_lineEnd;
    };
    // The changes are ordered by offset, as the lines are: one merge walk.
    auto replaced = m_replaced.begin();
    auto added = m_added.begin();
    const std::string_view all = m_text;
    for (std::size_t pos = m_begin; pos < all.size();) {
        const std::size_t lf = all.find('\n', pos);
        const auto offset = std::uint32_t(pos);
        if (replaced != m_replaced.end() && replaced->first == offset) {
            addLine(replaced->second);
            ++replaced;
        } else {
            addLine(FileLineAt(offset));
        }
        if (added != m_added.end() && added->first == offset) {
            for (const std::string& line : added->second)
                addLine(line);
            ++added;
        }
        pos = lf == std::string_view::npos ? all.size() : lf + 1;
    }
    // What follows the last line.
    if (added != m_added.end() && added->first == EndOffset()) {
        for (const std::string& line : added->second)
            addLine(line);
    }
    return text;
}

std::string PrivateProfile::FileBytes() const
{
    if (m_encoding != Encoding::Utf8)
        return Utf8ToUtf16Bytes(Text(), m_encoding == Encoding::Utf16Be);
    std::string text = Text();
    // Bytes that are not UTF-8 (a Linux file name in another encoding) are kept as they
    // are: the byte order mark makes the next read take them as UTF-8, not as the ANSI
    // code page.
    if (!m_bom && !IsValidUtf8(text))
        text.insert(0, kUtf8Bom);
    return text;
}

Status PrivateProfile::Save() const
{
    if (m_loadFailure)
        return *m_loadFailure;
    return ReplaceFileContents(m_path, FileBytes());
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
