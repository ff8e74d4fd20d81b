/*
 * Gives the owned fontconfig pattern back, unless it is null.
 */
#include "gdi/FontconfigPattern.h"

namespace gdi {

FontconfigPattern::~FontconfigPattern()
{
    if (m_pattern)
        FcPatternDestroy(m_pattern);
}

} // namespace gdi
