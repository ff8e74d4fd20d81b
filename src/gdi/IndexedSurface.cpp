/*
 * Sets up both directions of the lookup used while drawing: the ordered entries from colour to
 * index, and the table from index back to colour.
 */
#include "gdi/IndexedSurface.h"

#include <algorithm>
#include <cassert>

namespace gdi {

IndexedSurface::IndexedSurface(IndexedBitmap& bitmap, std::span<const Entry> entries,
                               std::uint8_t fallback)
    : m_bitmap(&bitmap), m_base(bitmap.Pixels()), m_fallback(fallback)
{
    assert(entries.size() <= kMaxEntries);
    // Where asserts are compiled out, entries past the fourth are dropped.
    m_count = std::min(entries.size(), kMaxEntries);
    for (std::size_t i = 0; i < m_count; ++i) {
        m_entries[i] = entries[i];
        m_colorOf[entries[i].index] = entries[i].color;
    }
}

} // namespace gdi
