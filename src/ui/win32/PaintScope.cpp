#include "ui/win32/PaintScope.h"

namespace ui {
namespace {

// Painting runs on the one user-interface thread only.
PaintScope* g_innermost = nullptr;

} // namespace

PaintScope::PaintScope(HWND window, HDC__* dc) : m_window(window), m_dc(dc), m_outer(g_innermost)
{
    g_innermost = this;
}

PaintScope::~PaintScope()
{
    g_innermost = m_outer;
}

HDC__* PaintScope::DeviceContextOf(HWND window)
{
    for (PaintScope* scope = g_innermost; scope; scope = scope->m_outer) {
        if (scope->m_window == window)
            return scope->m_dc;
    }
    return nullptr;
}

} // namespace ui
