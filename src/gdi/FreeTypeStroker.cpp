/*
 * Makes and frees a FreeType stroker; the wrapper holds no reference to the library, which must
 * therefore outlive it.
 */
#include "gdi/FreeTypeStroker.h"

namespace gdi {

std::unique_ptr<FreeTypeStroker> FreeTypeStroker::Create(const FreeTypeLibrary& library)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library.Handle(), &stroker) != 0)
        return nullptr;
    return std::unique_ptr<FreeTypeStroker>(new FreeTypeStroker(stroker));
}

FreeTypeStroker::~FreeTypeStroker()
{
    FT_Stroker_Done(m_stroker);
}

} // namespace gdi
