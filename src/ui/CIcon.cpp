#include "ui/CIcon.h"

#include "ui/ResourceImages.h"
#include "ui/ResourceTable.h"

#include <map>
#include <memory>
#include <tuple>

namespace ui {

CIcon::CIcon(int id, QPixmap big, QPixmap small)
    : m_id(id), m_big(std::move(big)), m_small(std::move(small))
{
    if (!m_big.isNull())
        m_icon.addPixmap(m_big);
    if (!m_small.isNull())
        m_icon.addPixmap(m_small);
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
    QPixmap big = PixmapFromXpm(bigXpm);
    QPixmap small = PixmapFromXpm(smallXpm);
    if (big.isNull() && small.isNull())
        return nullptr;
    auto icon = std::make_unique<CIcon>(id, std::move(big), std::move(small));
    HICON handle = icon.get();
    loaded.emplace(key, std::move(icon));
    return handle;
}

QPixmap CIcon::Pixmap(int size) const
{
    const QPixmap& exact = size == 16 ? m_small : m_big;
    if (!exact.isNull() && exact.width() == size)
        return exact;
    return m_icon.pixmap(size, size);
}

} // namespace ui
