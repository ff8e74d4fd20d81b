#pragma once
// The paint context of a window: a drawing context on a surface the size of the window's
// client area, filled with the window's background first. When the context ends inside
// the window's paint handler, the surface is shown in the client area; made anywhere else
// it only serves measuring and shows nothing.

#include "gdi/DeviceContext.h"
#include "gdi/IndexedBitmap.h"
#include "gdi/Surface.h"
#include "ui/FrameworkTypes.h"

#include <memory>
#include <vector>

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

    // Shows the width x height block of bitmap whose top-left is (srcX, srcY) at (x, y),
    // its pixels copied unchanged, over what the surface shows there. The window gets it
    // as an 8-bit image with the bitmap's colour table when the context ends; parts
    // outside the bitmap or the client area are skipped. The bitmap must outlive the
    // context.
    void DrawBitmap(int x, int y, int width, int height, const gdi::IndexedBitmap& bitmap,
                    int srcX, int srcY);

private:
    // A block of an 8-bit bitmap waiting to be shown, clipped to the bitmap and the client.
    struct BitmapBlock {
        const gdi::IndexedBitmap* bitmap;
        CRect target;  // client coordinates
        CPoint source;
    };

    // The back end's background colour of the window.
    static gdi::COLORREF WindowBackground(CWnd* wnd);

    CWnd* m_wnd;
    CRect m_client;
    gdi::COLORREF m_background;
    std::unique_ptr<gdi::Surface> m_surface;
    gdi::DeviceContext m_dc;
    std::vector<BitmapBlock> m_bitmaps;
};

} // namespace ui
