#include "gdi/FaceCache.h"

namespace gdi {

namespace {

// Enough for the fonts of a few dialogs and previews; beyond it, unused entries go. A
// scaled face keeps the hinted outlines of its glyphs, some 150 kB for a Latin face.
constexpr std::size_t kMaxFaces = 32;
constexpr std::size_t kMaxScaledFaces = 16;

// The store of the thread's ThreadStore; a plain pointer, which the thread's end need not
// destroy.
thread_local FaceCache* t_threadStore = nullptr;

} // namespace

FaceCache& FaceCache::Instance()
{
    if (t_threadStore)
        return *t_threadStore;
    static FaceCache cache;
    return cache;
}

FaceCache::ThreadStore::ThreadStore() : m_cache(new FaceCache), m_previous(t_threadStore)
{
    t_threadStore = m_cache.get();
}

FaceCache::ThreadStore::~ThreadStore()
{
    t_threadStore = m_previous;
}

FaceCache::FaceCache() : m_library(FreeTypeLibrary::Create())
{
}

FontMatcher* FaceCache::Matcher()
{
    if (!m_matcherTried) {
        m_matcherTried = true;
        m_matcher = FontMatcher::Create();
    }
    return m_matcher.get();
}

FreeTypeStroker* FaceCache::Stroker()
{
    if (!m_stroker && m_library)
        m_stroker = FreeTypeStroker::Create(*m_library);
    return m_stroker.get();
}

template <typename Map> void FaceCache::Trim(Map& map, std::size_t limit)
{
    // Drops entries that no font holds any more (or that hold nothing).
    for (auto it = map.begin(); map.size() >= limit && it != map.end();) {
        if (!it->second || it->second.use_count() == 1)
            it = map.erase(it);
        else
            ++it;
    }
}

std::shared_ptr<FreeTypeFace> FaceCache::Face(const std::string& path, long index)
{
    auto key = std::make_pair(path, index);
    auto found = m_faces.find(key);
    if (found != m_faces.end())
        return found->second;
    Trim(m_faces, kMaxFaces);
    auto face = FreeTypeFace::Open(m_library, path, index);
    m_faces.emplace(std::move(key), face);
    return face;
}

std::shared_ptr<FreeTypeFace> FaceCache::Face(const FontMatch& match)
{
    if (!match.data)
        return Face(match.file, match.index);
    auto key = std::make_pair(match.file, match.index);
    auto found = m_faces.find(key);
    if (found != m_faces.end())
        return found->second;
    Trim(m_faces, kMaxFaces);
    auto face = FreeTypeFace::OpenMemory(m_library, match.data, match.file, match.index);
    m_faces.emplace(std::move(key), face);
    return face;
}

std::shared_ptr<ScaledFace> FaceCache::Scaled(const std::shared_ptr<FreeTypeFace>& face,
                                              const ScaledFaceParams& params)
{
    if (!face)
        return nullptr;
    auto key = std::make_pair(face.get(), params);
    auto found = m_scaled.find(key);
    if (found != m_scaled.end())
        return found->second;
    Trim(m_scaled, kMaxScaledFaces);
    auto scaled = ScaledFace::Create(face, params);
    if (scaled)
        m_scaled.emplace(key, scaled);
    return scaled;
}

} // namespace gdi
