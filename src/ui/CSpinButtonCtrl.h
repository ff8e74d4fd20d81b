#pragma once
// Up-down controls with a buddy edit.

#include "ui/CWnd.h"

#include <cstdint>

namespace ui {

class CSpinButtonCtrl : public CWnd {
public:
    // Attaches the buddy edit and places the control at its right edge. Returns the
    // previous buddy.
    CWnd* SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const { return m_buddy; }
    void SetRange(int lower, int upper);
    // The packed range: the upper limit in the low 16 bits, the lower limit in the high
    // 16 bits, each a signed 16-bit number.
    void SetRangePacked(std::uint32_t range);
    void GetRange(int& lower, int& upper) const;
    static constexpr std::uint32_t PackRange(int lower, int upper)
    {
        return (std::uint32_t(std::uint16_t(lower)) << 16) | std::uint16_t(upper);
    }
    // Writes the position into the buddy. Returns the previous one.
    int SetPos(int pos);
    // The position as the buddy shows it.
    int GetPos() const;

private:
    CWnd* m_buddy = nullptr;
};

} // namespace ui
