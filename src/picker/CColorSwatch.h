#pragma once
// A field filled with one palette colour; black until it is first set.

#include "ui/CStatic.h"

#include <cstdint>

class CColorSwatch : public ui::CStatic {
public:
    ~CColorSwatch() override;

    // Takes entry index (0-255) of the 768 palette bytes (blue, green, red per entry) and
    // repaints at once.
    void SetColorFromPalette(const std::uint8_t* palette, int index);

    // A copy of one palette entry, in palette order.
    std::uint8_t m_byBlue = 0;
    std::uint8_t m_byGreen = 0;
    std::uint8_t m_byRed = 0;

protected:
    void OnPaint();

    DECLARE_MESSAGE_MAP()
};
