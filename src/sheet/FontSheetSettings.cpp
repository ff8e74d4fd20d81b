#include "sheet/FontSheetSettings.h"

FontSheetSettings::FontSheetSettings()
{
    // Entry 0 white, every other entry black until a palette is loaded.
    m_palette[0] = m_palette[1] = m_palette[2] = 255;
    for (int i = 0; i < 256; ++i)
        m_charTable[std::size_t(i)] = std::uint8_t(i);
    const char digits[kDigitCount] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', ' '};
    for (int i = 0; i < kDigitCount; ++i)
        m_digitTable[std::size_t(i)] = std::uint8_t(digits[i]);
}
