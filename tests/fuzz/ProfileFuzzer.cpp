// The INI layer on any text (UTF-8, UTF-16, the ANSI code page): reading keys, writing
// one, and reading the bytes it would save. Input: a key choice, a section choice, a value (length byte first), four bytes of
// a number, then the profile text.

#include "FuzzCheck.h"
#include "SettingsKeys.h"

#include "base/TextUtil.h"
#include "settings/PrivateProfile.h"

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::string_view kWriteKeys[] = {"PALETTEFILE", "scolor", "FaceName", "NEWKEY"};
constexpr std::string_view kWriteSections[] = {"RESOURCES", "resources", "OTHER", "NEW"};
constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

struct Probe {
    std::string_view section;
    std::string_view key;
};

// Every key of ours and the key written, in our section, another one, and the section
// written.
std::vector<Probe> Probes(std::string_view extraKey, std::string_view writtenSection)
{
    std::vector<std::string_view> sections = {"RESOURCES", "OTHER"};
    if (!SameIgnoringCase(writtenSection, "RESOURCES") && !SameIgnoringCase(writtenSection, "OTHER"))
        sections.push_back(writtenSection);
    std::vector<Probe> probes;
    for (const std::string_view section : sections) {
        for (const std::string_view key : fuzz::kSettingsKeys)
            probes.push_back({section, key});
        probes.push_back({section, extraKey});
    }
    return probes;
}

std::vector<std::optional<std::string>> Read(const PrivateProfile& p, const std::vector<Probe>& probes)
{
    std::vector<std::optional<std::string>> values;
    for (const Probe& probe : probes) {
        std::optional<std::string> value = p.GetValue(probe.section, probe.key);
        if (value) {
            FUZZ_CHECK(value->size() <= PrivateProfile::kMaxValueLength);
            FUZZ_CHECK(value->find('\0') == std::string::npos);
        }
        values.push_back(std::move(value));
    }
    return values;
}

// Text as UTF-16 can hold it: each byte that starts no UTF-8 character as U+FFFD.
std::string AsUtf16Holds(std::string_view text)
{
    std::string held;
    for (std::size_t pos = 0; pos < text.size();)
        AppendUtf8(held, NextUtf8Character(text, pos));
    return held;
}

// The bytes a profile would save read back as the same values (a file of UTF-16 holds no
// bytes that are not UTF-8); its text read as a file reads the same too.
void CheckSavedTextReadsTheSame(const PrivateProfile& p, const std::vector<Probe>& probes, bool utf16)
{
    PrivateProfile again("unused.ini");
    again.SetText(p.FileBytes());
    std::vector<std::optional<std::string>> expected = Read(p, probes);
    if (utf16) {
        for (std::optional<std::string>& value : expected) {
            if (value)
                value = AsUtf16Holds(*value);
        }
    }
    FUZZ_CHECK(Read(again, probes) == expected);
    if (IsValidUtf8(p.Text())) {
        again.SetText(p.Text());
        FUZZ_CHECK(Read(again, probes) == Read(p, probes));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::InputReader in(data, size);
    const std::string_view key = kWriteKeys[in.Byte() % std::size(kWriteKeys)];
    const std::string_view section = kWriteSections[in.Byte() % std::size(kWriteSections)];
    const std::string value(in.Piece());
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits = (bits << 8) | in.Byte();
    const auto number = std::int32_t(bits);
    const std::string_view text = in.Rest();

    PrivateProfile p("unused.ini");
    p.SetText(text);
    const std::vector<Probe> probes = Probes(key, section);
    const std::vector<std::optional<std::string>> before = Read(p, probes);
    const bool utf16 = text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
    CheckSavedTextReadsTheSame(p, probes, utf16);
    // A byte order mark the text starts with (a file's, or UTF-16's first character) stays.
    const bool bom = p.Text().starts_with(kBom);
    FUZZ_CHECK((p.Text().substr(0, kBom.size()) == kBom) == bom);

    // Writing one key: it reads back as written, as far as the format can hold it, and
    // no other key changes.
    p.WriteString(section, key, value);
    const std::optional<std::string> written = p.GetValue(section, key);
    FUZZ_CHECK(written.has_value());
    if (fuzz::ProfileCanHold(value))
        FUZZ_CHECK(*written == value);
    const std::vector<std::optional<std::string>> after = Read(p, probes);
    for (std::size_t i = 0; i < probes.size(); ++i) {
        if (SameIgnoringCase(probes[i].section, section) && SameIgnoringCase(probes[i].key, key))
            continue;
        FUZZ_CHECK(after[i] == before[i]);
    }
    CheckSavedTextReadsTheSame(p, probes, utf16);
    FUZZ_CHECK((p.Text().substr(0, kBom.size()) == kBom) == bom);

    // The same write again changes nothing; a number reads back as written.
    const std::string saved = p.Text();
    p.WriteString(section, key, value);
    FUZZ_CHECK(p.Text() == saved);
    p.WriteInt(section, key, number);
    FUZZ_CHECK(p.GetInt(section, key, number == 0 ? 1 : 0) == number);
    return 0;
}
