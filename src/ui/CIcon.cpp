#include "ui/CIcon.h"

#include "res/Resources.h"
#include "ui/ResourceImages.h"

#include <map>
#include <memory>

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
    static std::map<int, std::unique_ptr<CIcon>> loaded;
    if (auto it = loaded.find(id); it != loaded.end())
        return it->second.get();
    QPixmap big = PixmapFromXpm(res::FindIconXpm(id, 32));
    QPixmap small = PixmapFromXpm(res::FindIconXpm(id, 16));
    if (big.isNull() && small.isNull())
        return nullptr;
    auto icon = std::make_unique<CIcon>(id, std::move(big), std::move(small));
    HICON handle = icon.get();
    loaded.emplace(id, std::move(icon));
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
