#pragma once
// Helpers of the resource tests: templates and controls looked up by id or text, styles and
// the geometry of controls in dialog units.

#include "res/Resources.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace restest {

using ui::ControlKind;
using ui::ControlTemplate;
using ui::DialogTemplate;

inline const DialogTemplate& Template(int id)
{
    const DialogTemplate* dlg = res::FindDialogTemplate(id);
    if (dlg == nullptr)
        throw std::runtime_error("no template " + std::to_string(id));
    return *dlg;
}

// The one control with this id; fails the test when there is none or more than one.
inline const ControlTemplate& Control(const DialogTemplate& dlg, int id)
{
    const ControlTemplate* found = nullptr;
    for (const ControlTemplate& c : dlg.controls) {
        if (c.id == id) {
            EXPECT_EQ(found, nullptr) << "id " << id << " occurs twice";
            found = &c;
        }
    }
    if (found == nullptr)
        throw std::runtime_error("no control " + std::to_string(id));
    return *found;
}

// The one IDC_STATIC label or frame with this kind and text.
inline const ControlTemplate& ControlByText(const DialogTemplate& dlg, ControlKind kind, const std::string& text)
{
    const ControlTemplate* found = nullptr;
    for (const ControlTemplate& c : dlg.controls) {
        if (c.id == ui::IDC_STATIC && c.kind == kind && text == c.text) {
            EXPECT_EQ(found, nullptr) << '"' << text << "\" occurs twice";
            found = &c;
        }
    }
    if (found == nullptr)
        throw std::runtime_error("no control \"" + text + '"');
    return *found;
}

inline bool Has(const ControlTemplate& c, std::uint32_t style) { return (c.style & style) == style; }

inline bool Inside(const ControlTemplate& inner, const ControlTemplate& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
           inner.y + inner.cy <= outer.y + outer.cy;
}

inline bool Overlap(const ControlTemplate& a, const ControlTemplate& b)
{
    return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
}

inline std::string Name(const ControlTemplate& c)
{
    return std::to_string(c.id) + " \"" + c.text + '"';
}

} // namespace restest
