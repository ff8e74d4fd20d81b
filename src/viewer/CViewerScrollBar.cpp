#include "viewer/CViewerScrollBar.h"

#include <cstdint>
#include <optional>

int g_nViewPageX = 0;
int g_nViewPageY = 0;

namespace {

// One line of scrolling, in pixels.
constexpr int kLineStep = 100;

// The position a scroll code leads to from p; empty for codes that move nothing. Steps
// towards the start stop at 0, steps towards the end at the limit.
std::optional<int> NewPosition(ui::UINT code, ui::UINT thumb, int p, int limit, int page)
{
    // Compared in 64 bits: a position near the top of the int range plus a step must not
    // wrap round to a small number.
    const auto towardsEnd = [&](int step) {
        return std::int64_t(p) + step >= limit ? limit : p + step;
    };
    const auto towardsStart = [&](int step) { return p <= step ? 0 : p - step; };
    switch (code) {
    case ui::SB_LINEUP: return towardsStart(kLineStep);
    case ui::SB_LINEDOWN: return towardsEnd(kLineStep);
    case ui::SB_PAGEUP: return towardsStart(page);
    case ui::SB_PAGEDOWN: return towardsEnd(page);
    case ui::SB_THUMBPOSITION:
    case ui::SB_THUMBTRACK: return int(thumb);
    case ui::SB_TOP: return 0;
    case ui::SB_BOTTOM: return limit;
    default: return std::nullopt;  // SB_ENDSCROLL and anything after it
    }
}

} // namespace

CViewerScrollBar::~CViewerScrollBar() = default;

void CViewerScrollBar::SetScrollLimits(int nLimitX, int nLimitY)
{
    m_nLimitX = nLimitX;
    m_nLimitY = nLimitY;
}

void CViewerScrollBar::VScroll(ui::UINT nSBCode, ui::UINT nPos)
{
    Scroll(nSBCode, nPos, m_nPosY, m_nLimitY, g_nViewPageY);
}

void CViewerScrollBar::HScroll(ui::UINT nSBCode, ui::UINT nPos)
{
    Scroll(nSBCode, nPos, m_nPosX, m_nLimitX, g_nViewPageX);
}

void CViewerScrollBar::Scroll(ui::UINT nSBCode, ui::UINT nPos, int& nPosition, int nLimit,
                              int nPage)
{
    const std::optional<int> next = NewPosition(nSBCode, nPos, nPosition, nLimit, nPage);
    if (!next)
        return;
    nPosition = *next;
    SetScrollPos(nPosition, true);
    // The view shows the bitmap from the new position at once.
    if (ui::CWnd* dialog = GetParent()) {
        dialog->Invalidate(true);
        dialog->UpdateWindow();
    }
}
