#pragma once
// A private profile (INI) file: [SECTION] lines and KEY=value lines. Section and key
// names compare without regard to ASCII letter case; values are read trimmed of blanks
// and of one pair of matching surrounding quotes. The file is read once into memory,
// changed there, and written back as a whole by Save(); lines the program does not touch
// (comments, other sections, unknown keys) are kept as they stand. Reading makes one pass
// over the file and keeps its bytes and an index of eight bytes for each header and key
// line, so that a file of any shape up to the size limit (256 MB) loads in one pass and
// in a small multiple of its size.
// Key and section names written are plain names: no '=', no line break, no blanks
// around them, not starting with '[' or ';'.

#include "base/Result.h"
#include "settings/HashBuckets.h"

#include <cstddef>
#include <cstdint>
#include <map>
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
    // Replaces the contents with text, as if read from the file (for callers and tests);
    // at most the size limit.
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
    // Where a key line stands: a line of the file as read (by its first byte), a line
    // added after such a line, or a line of a section added at the end.
    struct Location {
        enum Kind : std::uint8_t { FileLine, Inserted, AddedSection } kind = FileLine;
        std::uint32_t at = 0;     // FileLine: the line's offset; Inserted: its anchor's offset;
                                  // AddedSection: the section's index in m_added
        std::uint32_t index = 0;  // Inserted, AddedSection: the line's index there
    };
    // A header line of the file, and the last line that is not blank in the run of lines
    // it starts (where a new key of its section goes).
    struct Header {
        std::uint32_t offset = 0;
        std::uint32_t anchor = 0;
    };
    struct AddedSectionLines {
        std::string name;  // as its header line names it, compared without letter case
        bool blankBefore = false;
        std::vector<std::string> lines;  // the header line first
    };
    // A section: the index in m_headers of its first header (>= 0), or -1 - its index in
    // m_added.
    using SectionRef = std::int64_t;

    void Index();
    std::string_view FileLineAt(std::uint32_t offset) const;
    std::string_view HeaderName(std::uint32_t header) const;
    std::string_view LineText(const Location& location) const;
    std::string& EditableLine(const Location& location);
    std::optional<SectionRef> FindSection(std::string_view section) const;
    std::optional<Location> FindKey(SectionRef ref, std::string_view section,
                                    std::string_view key) const;
    bool LastLineIsBlank() const;

    std::string m_path;
    // The file's bytes, read once; lines are found in them when needed, never copied.
    std::string m_text;
    std::size_t m_begin = 0;  // after a byte order mark
    std::string m_lineEnd = "\r\n";
    bool m_bom = false;
    std::optional<Failure> m_loadFailure;

    // The index, made in one pass: the header lines in file order, and every header and
    // key line under the hash of its lower-case name (a key's with its section's name).
    std::vector<Header> m_headers;
    HashBuckets m_sectionIndex;  // value: index in m_headers
    HashBuckets m_keyIndex;      // value: the key line's offset
    std::optional<std::uint32_t> m_lastLine;  // offset of the file's last line

    // Changes since the file was read.
    std::map<std::uint32_t, std::string> m_replaced;               // file line -> new text
    std::map<std::uint32_t, std::vector<std::string>> m_inserted;  // after a file line
    std::vector<AddedSectionLines> m_added;
    std::map<std::pair<SectionRef, std::string>, Location> m_addedKeys;  // lower-case key
};
