#pragma once
// Reads a BMP file into a 32-bit Surface: the 8-bit palettized files this program writes
// and ordinary uncompressed 8-, 24- and 32-bit BMPs; or an 8-bit file as it is, into an
// IndexedBitmap. Anything malformed gives no bitmap.

#include "base/Result.h"
#include "gdi/IndexedBitmap.h"
#include "gdi/Surface.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace gdi {

// Fails for a file that is missing, cannot be read, is not a regular file (a FIFO or a
// device is never read), or is malformed or unsupported.
Result<std::unique_ptr<Surface>> LoadBitmapFile(const std::string& path);
// The 8-bit file itself, its rows kept where they lie in the bytes read and its colour
// table as the bitmap's. Fails as LoadBitmapFile does, and for a file of another depth.
Result<std::unique_ptr<IndexedBitmap>> LoadIndexedBitmapFile(const std::string& path);
// Null: no bitmap (malformed or unsupported bytes).
std::unique_ptr<Surface> LoadBitmapBytes(const std::uint8_t* data, std::size_t size);

} // namespace gdi
