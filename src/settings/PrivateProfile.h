#pragma once
// A private profile (INI) file: [SECTION] lines and KEY=value lines. Section and key
// names compare without regard to ASCII letter case; values are read trimmed of blanks
// and of one pair of matching surrounding quotes. The file is read once into memory,
// changed there, and written back as a whole by Save(); lines the program does not touch
// (comments, other sections, unknown keys) are kept as they stand. Reading parses the
// file once: its bytes are kept, with an index of twelve bytes for each header and key
// line, so that a file of any shape up to the size limit (256 MB) loads in one pass and
// in a small multiple of its size.
// The file's text is read as UTF-16 (little or big endian) when it starts with a byte order
// mark, as UTF-8 with or without one, and otherwise, when it is not valid UTF-8, in the
// system's ANSI code page (Windows-1252 on Linux); CR, LF and CR LF all end a line. It is
// held as UTF-8 and written whole in one encoding: UTF-16 as it was read, every other file
// as UTF-8; new lines take the file's first line end.
// Key and section names written are plain names: no '=', no line break, no blanks
// around them, not starting with '[' or ';'.

#include "base/Result.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class PrivateProfile {
public:
    // Longest text value handed out, in bytes.
    static constexpr std::size_t kMaxValueLength = 4095;

    explicit PrivateProfile(std::string path);
    // Moved, not copied: the record of added lines points into the lines themselves.
    PrivateProfile(const PrivateProfile&) = delete;
    PrivateProfile& operator=(const PrivateProfile&) = delete;
    PrivateProfile(PrivateProfile&&) = default;
    PrivateProfile& operator=(PrivateProfile&&) = default;

    // Reads the file. A missing file reads as empty and is not an error; a failure when
    // the file exists but cannot be read (then Save() refuses, so nothing of it is lost).
    Status Load();
    // Replaces the contents with the bytes of a file, as if read from it (for callers and
    // tests); at most the size limit.
    void SetText(std::string_view text);

    // nullopt when the section or the key is missing. The first of duplicate keys counts.
    std::optional<std::string> GetValue(std::string_view section, std::string_view key) const;
    // The value (at most kMaxValueLength bytes, cut where no UTF-8 character is split), or
    // def when missing.
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view def = {}) const;
    // def when the key is missing; otherwise ParseInt of the value.
    std::int32_t GetInt(std::string_view section, std::string_view key, std::int32_t def) const;

    // Replaces the value of the first such key, or appends the key to its section,
    // creating the section at the end when it is missing. In memory only.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInt(std::string_view section, std::string_view key, std::int64_t value);

    // The text Save() would write, as UTF-8 (with the UTF-8 byte order mark the file had).
    std::string Text() const;
    // The bytes Save() writes: Text() in the file's encoding (UTF-8 that is not valid UTF-8
    // after a byte order mark, so that it reads back byte for byte).
    std::string FileBytes() const;
    // Replaces the file with Text(). Fails when it cannot, or when Load() found the file
    // unreadable.
    Status Save() const;

    const std::string& Path() const { return m_path; }

    // The leading decimal integer with its optional sign, after blanks; 0 when there are
    // no digits; saturated to the 32-bit range when it is beyond it.
    static std::int32_t ParseInt(std::string_view text);

private:
    // Lines added to the file's, after one of its lines (by the line's offset; the size of
    // the text stands for after the last line). A list, so that each line keeps its place
    // as others are added.
    using AddedLines = std::list<std::string>;

    // A section: its number (the offset of the first header of its name, or for a section
    // added at the end a number past the text) and the file line that new keys of the
    // section follow (the last line that is not blank in the run of lines that first
    // header starts; for a section added at the end, the end).
    struct Section {
        std::uint32_t id = 0;
        std::uint32_t anchor = 0;
    };
    // A header or key line of the file, under the hash of its lower-cased name (a key's
    // with its section's name). A hash only names a line once the line is compared.
    struct IndexEntry {
        std::uint32_t hash = 0;
        std::uint32_t offset = 0;
        std::uint32_t section = 0;  // a header's: its anchor; a key's: the header above it
    };

    // How the file's text is stored.
    enum class Encoding { Utf8, Utf16Le, Utf16Be };

    // Decodes a file's bytes into m_text, takes its line end, and parses it.
    void TakeFileBytes(std::string_view bytes);
    void Parse();
    std::uint32_t EndOffset() const { return std::uint32_t(m_text.size()); }
    std::string_view FileLineAt(std::uint32_t offset) const;
    std::string_view CurrentFileLine(std::uint32_t offset) const;
    std::optional<Section> FindSection(std::string_view section) const;
    std::optional<std::uint32_t> FindFileKey(std::string_view section, std::string_view key) const;
    std::optional<std::string_view> KeyLine(std::string_view section, std::string_view key) const;
    // Adds a line after the section's last line and records a key it holds.
    void AddLine(const Section& section, std::string line);
    void AddKey(std::uint32_t section, AddedLines::iterator line);
    bool LastLineIsBlank() const;

    std::string m_path;
    // The file's bytes, read once; lines are found in them when needed, never copied.
    std::string m_text;
    std::size_t m_begin = 0;  // after a byte order mark
    std::string m_lineEnd = "\r\n";
    bool m_bom = false;  // a UTF-8 byte order mark
    Encoding m_encoding = Encoding::Utf8;
    std::optional<Failure> m_loadFailure;
    std::optional<std::uint32_t> m_lastLine;  // offset of the file's last line

    // The index: the entries in a fixed number of buckets by the top bits of their hash,
    // each bucket in file order. A few large buckets rather than many small ones: filling
    // them writes to few places, and a look-up reads one bucket in order.
    static constexpr int kBucketBits = 10;
    std::vector<std::vector<IndexEntry>> m_index;
    const std::vector<IndexEntry>& Bucket(std::uint32_t hash) const { return m_index[hash >> (32 - kBucketBits)]; }

    // Changes since the file was read.
    std::map<std::uint32_t, std::string> m_replaced;  // file line -> its new text
    std::map<std::uint32_t, AddedLines> m_added;      // file line -> the lines after it
    std::map<std::string, Section> m_addedSections;             // by lower-cased name
    std::map<std::uint32_t, AddedLines::iterator> m_lastAdded;  // section -> its last added line
    // Keys added to a section, by the section and the lower-cased key: the line.
    std::map<std::pair<std::uint32_t, std::string>, AddedLines::iterator> m_addedKeys;
};
