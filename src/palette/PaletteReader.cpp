#include "palette/PaletteReader.h"

#include "sheet/TextUtil.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr long kPaletteFileBytes = kPaletteBytes;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Opens path for binary reading when it is a regular file. Opening without blocking keeps
// a FIFO without a writer from hanging the program; directories, FIFOs and devices are
// refused, since reading them could block or never end.
FilePtr OpenRegularFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::FILE* file = ::fdopen(fd, "rb");
    if (!file) {
        ::close(fd);
        return nullptr;
    }
    return FilePtr(file);
}

// Reads the 768 palette bytes in file order, or returns the message of the failure.
std::optional<Palette> ReadPaletteBytes(const std::string& path, std::string& message)
{
    FilePtr file = OpenRegularFile(path);
    if (!file) {
        message = "Could not open the palette file.";
        return std::nullopt;
    }
    if (IsPcxPath(path)) {
        // The palette of a 256-colour PCX image is the last 768 bytes of the file.
        if (::fseeko(file.get(), 0, SEEK_END) != 0) {
            message = "Could not find end position of palette file.";
            return std::nullopt;
        }
        const off_t size = ::ftello(file.get());
        if (size < 0) {
            message = "Could not read end position of palette file.";
            return std::nullopt;
        }
        if (size < kPaletteFileBytes ||
            ::fseeko(file.get(), size - kPaletteFileBytes, SEEK_SET) != 0) {
            message = "Could not find palette in palette file.";
            return std::nullopt;
        }
    }
    Palette bytes{};
    if (std::fread(bytes.data(), 3, kPaletteEntries, file.get()) != std::size_t(kPaletteEntries)) {
        message = "Could not read from the palette file.";
        return std::nullopt;
    }
    return bytes;
}

} // namespace

bool IsPcxPath(std::string_view path)
{
    return HasExtension(path, ".pcx");
}

bool LoadPalette(FontSheetSettings& settings, MessageReporter& reporter)
{
    TrimWhiteSpace(settings.m_strPaletteFile);
    if (settings.m_strPaletteFile.empty())
        return false;
    std::string message;
    std::optional<Palette> bytes = ReadPaletteBytes(settings.m_strPaletteFile, message);
    if (!bytes) {
        reporter.ShowMessage(message);
        return false;
    }
    SwapRedBlue(*bytes);
    settings.m_palette = *bytes;
    return true;
}

void SwapRedBlue(Palette& palette)
{
    for (std::size_t i = 0; i < palette.size(); i += 3)
        std::swap(palette[i], palette[i + 2]);
}
