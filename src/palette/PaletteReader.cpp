/*
 * Loads a palette from a fixed place in a file and converts it to the program's byte order.
 */
#include "palette/PaletteReader.h"

#include "base/RegularFile.h"
#include "base/TextUtil.h"

bool IsPcxPath(std::string_view path)
{
    return HasExtension(path, ".pcx");
}

Result<Palette> ReadPaletteFile(const std::string& path)
{
    Result<RegularFile> file = RegularFile::Open(path);
    if (!file)
        return file.Error();
    // Checked before the offset is computed, so the unsigned subtraction cannot wrap: a 1000-byte
    // .pcx file is read from byte 232.
    if (file->Size() < std::uint64_t(kPaletteBytes))
        return Failure::Because(FileStep::Read, "The file holds fewer than 768 bytes");
    // The palette of a 256-colour PCX image is the last 768 bytes of the file.
    const std::uint64_t offset = IsPcxPath(path) ? file->Size() - kPaletteBytes : 0;
    Palette palette{};
    if (Status read = file->ReadAt(offset, palette.data(), palette.size()); !read)
        return read.Error();
    SwapRedBlue(palette);
    return palette;
}
