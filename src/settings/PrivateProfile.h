#pragma once
// A private profile (INI) file: [SECTION] lines and KEY=value lines. Section and key
// names compare without regard to ASCII letter case; values are read trimmed of blanks
// and of one pair of matching surrounding quotes. The file is read once into memory,
// changed there, and written back as a whole by Save(); lines the program does not touch
// (comments, other sections, unknown keys) are kept as they stand.

#include "base/Result.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PrivateProfile {
public:
    // Longest text value handed out, in bytes.
    static constexpr std::size_t kMaxValueLength = 4095;

    explicit PrivateProfile(std::string path);

    // Reads the file. A missing file reads as empty and is not an error; a failure when
    // the file exists but cannot be read (then Save() refuses, so nothing of it is lost).
    Status Load();
    // Replaces the contents with text, as if read from the file (for callers and tests).
    void SetText(std::string_view text);

    // nullopt when the section or the key is missing. The first of duplicate keys counts.
    std::optional<std::string> GetValue(std::string_view section, std::string_view key) const;
    // The value (at most kMaxValueLength bytes), or def when missing.
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view def = {}) const;
    // def when the key is missing; otherwise ParseInt of the value.
    std::int32_t GetInt(std::string_view section, std::string_view key, std::int32_t def) const;

    // Replaces the value of the first such key, or appends the key to its section,
    // creating the section at the end when it is missing. In memory only.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInt(std::string_view section, std::string_view key, std::int64_t value);

    // The text Save() would write.
    std::string Text() const;
    // Replaces the file with Text(). Fails when it cannot, or when Load() found the file
    // unreadable.
    Status Save() const;

    const std::string& Path() const { return m_path; }

    // The leading decimal integer with its optional sign, after blanks; 0 when there are
    // no digits; saturated to the 32-bit range when it is beyond it.
    static std::int32_t ParseInt(std::string_view text);

private:
    struct Line {
        std::string text;  // without its line end
    };
    std::optional<std::size_t> FindSection(std::string_view section) const;
    std::optional<std::size_t> FindKey(std::size_t sectionLine, std::string_view key) const;

    std::string m_path;
    std::vector<Line> m_lines;
    std::string m_lineEnd = "\r\n";
    bool m_bom = false;
    std::optional<Failure> m_loadFailure;
};
