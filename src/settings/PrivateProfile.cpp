#include "settings/PrivateProfile.h"

#include "base/AtomicFile.h"
#include "base/RegularFile.h"
#include "base/TextUtil.h"

#include <cerrno>
#include <limits>
#include <utility>


namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsTrimSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsTrimSpace(text.back()))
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

// Larger files are not settings files of ours; they are refused rather than read.
constexpr std::size_t kMaxFileBytes = std::size_t(256) << 20;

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
    SetText(*text);
    return {};
}

void PrivateProfile::SetText(std::string_view text)
{
    m_lines.clear();
    m_bom = text.substr(0, kUtf8Bom.size()) == kUtf8Bom;
    if (m_bom)
        text.remove_prefix(kUtf8Bom.size());

    // New lines follow the file's own line end; a file without one gets CR LF, the
    // format's native line end.
    const std::size_t firstLf = text.find('\n');
    m_lineEnd = (firstLf == std::string_view::npos || (firstLf > 0 && text[firstLf - 1] == '\r'))
                    ? "\r\n"
                    : "\n";

    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        m_lines.push_back({std::string(line)});
        text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
    }
}

std::optional<std::size_t> PrivateProfile::FindSection(std::string_view section) const
{
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const auto name = SectionName(m_lines[i].text);
        if (name && EqualsIgnoringCase(*name, section))
            return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> PrivateProfile::FindKey(std::size_t sectionLine,
                                                   std::string_view key) const
{
    // A section named twice is read as one: the first such key in file order counts.
    const std::string_view section = *SectionName(m_lines[sectionLine].text);
    bool inSection = true;
    for (std::size_t i = sectionLine + 1; i < m_lines.size(); ++i) {
        if (const auto name = SectionName(m_lines[i].text)) {
            inSection = EqualsIgnoringCase(*name, section);
            continue;
        }
        if (!inSection)
            continue;
        const auto name = KeyName(m_lines[i].text);
        if (name && EqualsIgnoringCase(*name, key))
            return i;
    }
    return std::nullopt;
}

std::optional<std::string> PrivateProfile::GetValue(std::string_view section,
                                                    std::string_view key) const
{
    const auto sectionLine = FindSection(section);
    if (!sectionLine)
        return std::nullopt;
    const auto keyLine = FindKey(*sectionLine, key);
    if (!keyLine)
        return std::nullopt;

    std::string_view value = RawValue(m_lines[*keyLine].text);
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

void PrivateProfile::WriteString(std::string_view section, std::string_view key,
                                 std::string_view value)
{
    // A value is one line: anything from a line break on would become lines of its own.
    value = value.substr(0, value.find_first_of("\r\n"));

    const auto sectionLine = FindSection(section);
    if (!sectionLine) {
        if (!m_lines.empty() && !Trim(m_lines.back().text).empty())
            m_lines.push_back({});
        m_lines.push_back({"[" + std::string(section) + "]"});
        m_lines.push_back({std::string(key) + "=" + std::string(value)});
        return;
    }
    if (const auto keyLine = FindKey(*sectionLine, key)) {
        const std::string existingKey(*KeyName(m_lines[*keyLine].text));
        m_lines[*keyLine].text = existingKey + "=" + std::string(value);
        return;
    }
    // After the section's last line that is not blank, so that a blank line before the
    // next section stays where it is.
    std::size_t insertAt = *sectionLine + 1;
    for (std::size_t i = *sectionLine + 1; i < m_lines.size(); ++i) {
        if (SectionName(m_lines[i].text))
            break;
        if (!Trim(m_lines[i].text).empty())
            insertAt = i + 1;
    }
    m_lines.insert(m_lines.begin() + std::ptrdiff_t(insertAt),
                   Line{std::string(key) + "=" + std::string(value)});
}

void PrivateProfile::WriteInt(std::string_view section, std::string_view key, std::int64_t value)
{
    WriteString(section, key, std::to_string(value));
}

std::string PrivateProfile::Text() const
{
    std::string text;
    if (m_bom)
        text += kUtf8Bom;
    for (const Line& line : m_lines) {
        text += line.text;
        text += m_lineEnd;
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
