#include "ui/CIcon.h"

#include "ui/ResourceTable.h"

#include <map>
#include <tuple>

namespace ui {

CIcon::CIcon(int id, PicturesPtr pictures)
    : m_id(id), m_pictures(std::move(pictures))
{
}

HICON CIcon::Load(int id)
{
    const char* const* bigXpm = FindIconXpm(id, 32);
    const char* const* smallXpm = FindIconXpm(id, 16);
    if (!bigXpm && !smallXpm)
        return nullptr;
    // Keyed by the pictures as well as the id: a table registered later that holds other
    // pictures under the same id gets icons of its own, and every icon handed out before
    // stays valid.
    using Key = std::tuple<int, const char* const*, const char* const*>;
    static std::map<Key, std::unique_ptr<CIcon>> loaded;
    const Key key{id, bigXpm, smallXpm};
    if (auto it = loaded.find(key); it != loaded.end())
        return it->second.get();
    PicturesPtr pictures = MakePictures(bigXpm, smallXpm);
    if (!pictures)
        return nullptr;
    auto icon = std::make_unique<CIcon>(id, std::move(pictures));
    HICON handle = icon.get();
    loaded.emplace(key, std::move(icon));
    return handle;
}

} // namespace ui
