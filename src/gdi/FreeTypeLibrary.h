#pragma once
// The one FreeType library object of the process. Faces hold a shared reference to it,
// so it is released only after the last face that was opened with it.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

namespace gdi {

class FreeTypeLibrary {
public:
    // Null when FreeType cannot be initialised.
    static std::shared_ptr<FreeTypeLibrary> Create();

    ~FreeTypeLibrary();
    FreeTypeLibrary(const FreeTypeLibrary&) = delete;
    FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;

    FT_Library Handle() const { return m_library; }

private:
    explicit FreeTypeLibrary(FT_Library library) : m_library(library) {}
    FT_Library m_library;
};

} // namespace gdi
