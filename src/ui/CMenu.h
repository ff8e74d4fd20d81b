#pragma once
// A menu as a list of items; the system menu of a dialog is one.

#include "ui/FrameworkTypes.h"

#include <string>
#include <vector>

namespace ui {

class CMenu {
public:
    struct Item {
        UINT flags = MF_STRING;  // MF_SEPARATOR, MF_GRAYED
        UINT id = 0;
        std::string text;        // UTF-8; "&" marks the mnemonic
        friend bool operator==(const Item&, const Item&) = default;
    };

    bool AppendMenu(UINT flags, UINT id = 0, const std::string& text = {});
    void RemoveAll() { m_items.clear(); }
    const std::vector<Item>& Items() const { return m_items; }

private:
    std::vector<Item> m_items;
};

} // namespace ui
