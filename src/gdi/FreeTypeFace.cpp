/*
 * Opens font faces through FreeType, from a path or from bytes in memory. Both ways end in Keep,
 * which either wraps the raw face or closes it, so callers get a usable scalable face or null. The
 * wrapper shares ownership of the library, and of the bytes when there are any.
 */
#include "gdi/FreeTypeFace.h"

#include <utility>

namespace gdi {

std::shared_ptr<FreeTypeFace> FreeTypeFace::Open(std::shared_ptr<FreeTypeLibrary> library,
                                                 const std::string& path, long index)
{
    if (!library || path.empty())
        return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(library->Handle(), path.c_str(), index, &face) != 0)
        return nullptr;
    return Keep(std::move(library), face, path, index);
}

std::shared_ptr<FreeTypeFace> FreeTypeFace::OpenMemory(std::shared_ptr<FreeTypeLibrary> library,
                                                       std::shared_ptr<const std::string> data,
                                                       const std::string& name, long index)
{
    if (!library || !data || data->empty())
        return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library->Handle(), reinterpret_cast<const FT_Byte*>(data->data()),
                           FT_Long(data->size()), index, &face) != 0)
        return nullptr;
    // FreeType reads from the caller's buffer without copying it, so the face must hold the bytes
    // for its whole life.
    auto kept = Keep(std::move(library), face, name, index);
    if (kept)
        kept->m_data = std::move(data);
    return kept;
}

std::shared_ptr<FreeTypeFace> FreeTypeFace::Keep(std::shared_ptr<FreeTypeLibrary> library,
                                                 FT_Face face, const std::string& path, long index)
{
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    return std::shared_ptr<FreeTypeFace>(
        new FreeTypeFace(std::move(library), face, path, index));
}

FreeTypeFace::FreeTypeFace(std::shared_ptr<FreeTypeLibrary> library, FT_Face face,
                           std::string path, long index)
    : m_library(std::move(library)), m_face(face), m_path(std::move(path)), m_index(index)
{
}

// The face is closed in the body, while m_data and m_library, destroyed after it, are still alive.
FreeTypeFace::~FreeTypeFace()
{
    FT_Done_Face(m_face);
}

} // namespace gdi
