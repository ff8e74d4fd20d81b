#pragma once
// The paint context of a window: a drawing context on a surface the size of the window's
// client area, filled with the window's background first. When the context ends inside
// the window's paint handler, the surface is shown in the client area; made anywhere else
// it only serves measuring and shows nothing.

#include "gdi/DeviceContext.h"
#include "gdi/Surface.h"
#include "ui/FrameworkTypes.h"

#include <memory>

namespace ui {

class CWnd;

class CPaintDC {
public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC();
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

    gdi::DeviceContext& GetDC() { return m_dc; }
    operator gdi::DeviceContext&() { return m_dc; }
    gdi::Surface& GetSurface() { return *m_surface; }
    // The client rectangle painted: (0, 0) to the client size.
    const CRect& ClientRect() const { return m_client; }
    // The window's background colour.
    gdi::COLORREF BackgroundColor() const { return m_background; }

    // Fills the whole client area with the background, as a window does under its icon.
    void EraseBackground();
    // Draws the icon's 32 x 32 picture with its top-left corner at (x, y), blended over
    // what is there.
    void DrawIcon(int x, int y, HICON icon);

private:
    // The back end's background colour of the window.
    static gdi::COLORREF WindowBackground(CWnd* wnd);

    CWnd* m_wnd;
    CRect m_client;
    gdi::COLORREF m_background;
    std::unique_ptr<gdi::Surface> m_surface;
    gdi::DeviceContext m_dc;
};

} // namespace ui
