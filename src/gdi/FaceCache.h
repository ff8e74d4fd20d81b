#pragma once
// The store behind Font: the FreeType library, the font matcher (started on first use),
// the open faces by file and index, and the scaled faces by face and setup. Fonts hold
// shared references to what they use, so entries dropped from here stay valid for the
// fonts that still draw with them. A thread that draws beside others (a sheet worker of
// the command line) holds a ThreadStore, so that it draws with FreeType objects of its own
// and never shares one.

#include "gdi/FontMatcher.h"
#include "gdi/FreeTypeFace.h"
#include "gdi/FreeTypeLibrary.h"
#include "gdi/FreeTypeStroker.h"
#include "gdi/ScaledFace.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace gdi {

class FaceCache {
public:
    // The store of the calling thread's ThreadStore while one lives, else the process's.
    static FaceCache& Instance();

    // A store of the thread's own for as long as the object lives on its stack. (Not a
    // thread_local object: the MinGW-w64 runtime frees such objects' storage before their
    // destructors run when a thread ends.)
    class ThreadStore {
    public:
        ThreadStore();
        ~ThreadStore();
        ThreadStore(const ThreadStore&) = delete;
        ThreadStore& operator=(const ThreadStore&) = delete;

    private:
        std::unique_ptr<FaceCache> m_cache;
        FaceCache* m_previous;
    };

    FaceCache(const FaceCache&) = delete;
    FaceCache& operator=(const FaceCache&) = delete;

    // Null when FreeType or the font catalogue is unusable.
    FreeTypeLibrary* Library() const { return m_library.get(); }
    FontMatcher* Matcher();
    // One stroker serves every font: strokes are made and rendered one at a time.
    FreeTypeStroker* Stroker();

    // The face of a file, opened once; null when it cannot be opened as a scalable font.
    std::shared_ptr<FreeTypeFace> Face(const std::string& path, long index);
    // The face of a match: from its file, or from the bytes the platform handed out.
    std::shared_ptr<FreeTypeFace> Face(const FontMatch& match);
    std::shared_ptr<ScaledFace> Scaled(const std::shared_ptr<FreeTypeFace>& face,
                                       const ScaledFaceParams& params);

private:
    FaceCache();
    template <typename Map> static void Trim(Map& map, std::size_t limit);

    std::shared_ptr<FreeTypeLibrary> m_library;
    std::unique_ptr<FontMatcher> m_matcher;
    bool m_matcherTried = false;
    std::unique_ptr<FreeTypeStroker> m_stroker;
    // Files that failed to open are remembered as null, so they are not read again.
    std::map<std::pair<std::string, long>, std::shared_ptr<FreeTypeFace>> m_faces;
    std::map<std::pair<const FreeTypeFace*, ScaledFaceParams>, std::shared_ptr<ScaledFace>>
        m_scaled;
};

} // namespace gdi
