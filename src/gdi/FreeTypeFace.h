#pragma once
// One face of a font file, opened by FreeType. Keeps the library alive as long as it is.

#include "gdi/FreeTypeLibrary.h"

#include <memory>
#include <string>

namespace gdi {

class FreeTypeFace {
public:
    // Null when the file cannot be opened as a font or its face has no outlines: only
    // scalable faces can be sized, stroked and slanted as a font description asks.
    static std::shared_ptr<FreeTypeFace> Open(std::shared_ptr<FreeTypeLibrary> library,
                                              const std::string& path, long index);
    // The same from a file's bytes, which the face keeps; name stands for the path.
    static std::shared_ptr<FreeTypeFace> OpenMemory(std::shared_ptr<FreeTypeLibrary> library,
                                                    std::shared_ptr<const std::string> data,
                                                    const std::string& name, long index);

    ~FreeTypeFace();
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;

    FT_Face Handle() const { return m_face; }
    const std::string& Path() const { return m_path; }
    long Index() const { return m_index; }

private:
    FreeTypeFace(std::shared_ptr<FreeTypeLibrary> library, FT_Face face, std::string path,
                 long index);
    static std::shared_ptr<FreeTypeFace> Keep(std::shared_ptr<FreeTypeLibrary> library,
                                              FT_Face face, const std::string& path, long index);

    std::shared_ptr<FreeTypeLibrary> m_library;
    std::shared_ptr<const std::string> m_data;  // the bytes a face opened from memory reads
    FT_Face m_face;
    std::string m_path;
    long m_index;
};

} // namespace gdi
