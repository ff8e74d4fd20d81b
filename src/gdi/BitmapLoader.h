#pragma once
// Reads a BMP file into a 32-bit Surface: the 8-bit palettized files this program writes
// and ordinary uncompressed 8-, 24- and 32-bit BMPs. Anything malformed gives no bitmap.

#include "base/Result.h"
#include "gdi/Surface.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace gdi {

// Fails for a file that is missing, cannot be read, is not a regular file (a FIFO or a
// device is never read), or is malformed or unsupported.
Result<std::unique_ptr<Surface>> LoadBitmapFile(const std::string& path);
// Null: no bitmap (malformed or unsupported bytes).
std::unique_ptr<Surface> LoadBitmapBytes(const std::uint8_t* data, std::size_t size);

} // namespace gdi
