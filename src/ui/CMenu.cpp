/*
 * Appends items in call order; a separator keeps id 0 and empty text whatever the caller passes.
 */
#include "ui/CMenu.h"

namespace ui {

bool CMenu::AppendMenu(UINT flags, UINT id, const std::string& text)
{
    Item item;
    item.flags = flags;
    if (!(flags & MF_SEPARATOR)) {
        item.id = id;
        item.text = text;
    }
    m_items.push_back(std::move(item));
    return true;
}

} // namespace ui
