#pragma once
// Reads a BMP file into a 32-bit Surface: the 8-bit palettized files this program writes
// and ordinary uncompressed 8-, 24- and 32-bit BMPs. Anything malformed gives no bitmap.

#include "gdi/Surface.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace gdi {

// Null: no bitmap (missing, unreadable, malformed or unsupported file).
std::unique_ptr<Surface> LoadBitmapFile(const std::string& path);
std::unique_ptr<Surface> LoadBitmapBytes(const std::uint8_t* data, std::size_t size);

} // namespace gdi
