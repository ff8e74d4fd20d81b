#pragma once
// Drawing in colours straight into the palette indexes of an IndexedBitmap. A pixel holds
// the index of the first entry of a short list of colours that equals the colour drawn
// there exactly, or the fallback index when none does. The exact colour of every pixel
// that matches no entry (a blended edge of an anti-aliased glyph) is kept beside, so that
// what is drawn over it later blends exactly as it would over a 32-bit surface, and every
// index comes out as mapping that surface's colours by the list would give it.

#include "gdi/GdiTypes.h"
#include "gdi/IndexedBitmap.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>

namespace gdi {

class IndexedSurface {
public:
    struct Entry {
        COLORREF color;
        std::uint8_t index;
    };
    static constexpr std::size_t kMaxEntries = 4;

    // entries: at most kMaxEntries, in the order they are matched. An entry's index must
    // not be that of an entry of another colour. The bitmap must outlive the surface, and
    // its pixels have no colour until something is drawn over them.
    IndexedSurface(IndexedBitmap& bitmap, std::span<const Entry> entries, std::uint8_t fallback);

    std::int32_t Width() const { return m_bitmap->Width(); }
    std::int32_t Height() const { return m_bitmap->Height(); }
    RECT Bounds() const { return m_bitmap->Bounds(); }
    std::uint8_t* Row(std::int32_t y) { return m_bitmap->Row(y); }

    // The index a pixel of this colour holds, and whether the colour is an entry's.
    std::uint8_t IndexOf(COLORREF color, bool& matched) const
    {
        for (std::size_t i = 0; i < m_count; ++i) {
            if (m_entries[i].color == color) {
                matched = true;
                return m_entries[i].index;
            }
        }
        matched = false;
        return m_fallback;
    }

    // A pixel at p (a pointer into Row(y)) set to a colour: its index, and its exact
    // colour kept beside when it matches no entry.
    void Put(std::uint8_t* p, COLORREF color)
    {
        bool matched = false;
        const std::uint8_t index = IndexOf(color, matched);
        if (matched) {
            PutMatched(p, index);
        } else {
            m_unmatched[KeyOf(p)] = color;
            *p = m_fallback;
        }
    }
    // The same for a colour whose index the caller has from IndexOf, with matched true.
    // Only a pixel that holds the fallback index can have a colour kept beside.
    void PutMatched(std::uint8_t* p, std::uint8_t index)
    {
        if (*p == m_fallback && !m_unmatched.empty())
            m_unmatched.erase(KeyOf(p));
        *p = index;
    }
    // The colour drawn at p.
    COLORREF ColorAt(const std::uint8_t* p) const
    {
        if (*p == m_fallback && !m_unmatched.empty()) {
            const auto found = m_unmatched.find(KeyOf(p));
            if (found != m_unmatched.end())
                return found->second;
        }
        return m_colorOf[*p];
    }
    // Pixels whose colour matches no entry.
    std::size_t UnmatchedCount() const { return m_unmatched.size(); }

private:
    std::size_t KeyOf(const std::uint8_t* p) const { return std::size_t(p - m_base); }

    IndexedBitmap* m_bitmap;
    const std::uint8_t* m_base;
    Entry m_entries[kMaxEntries]{};
    std::size_t m_count = 0;
    std::uint8_t m_fallback;
    // The colour of each entry's index.
    COLORREF m_colorOf[256]{};
    std::unordered_map<std::size_t, COLORREF> m_unmatched;
};

} // namespace gdi
