/*
 * Starts FreeType for Create's caller and shuts it down once no shared owner of the wrapper is
 * left.
 */
#include "gdi/FreeTypeLibrary.h"

namespace gdi {

std::shared_ptr<FreeTypeLibrary> FreeTypeLibrary::Create()
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return nullptr;
    return std::shared_ptr<FreeTypeLibrary>(new FreeTypeLibrary(library));
}

FreeTypeLibrary::~FreeTypeLibrary()
{
    FT_Done_FreeType(m_library);
}

} // namespace gdi
