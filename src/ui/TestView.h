#pragma once
// What the user sees of a window, for tests: its pixels as the screen shows them, which
// native control it is and in what state, the controls of a dialog without an id of their
// own, the frame the window manager gives it, and the paints and resizes it receives. Each
// back end reads it from its own toolkit, so that one test text checks every platform.

#include "gdi/GdiTypes.h"
#include "ui/DialogTemplate.h"
#include "ui/FrameworkTypes.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class CWnd;

// Pixels as the screen shows them, rows top to bottom, each an RGB colour as gdi::RGB
// makes it.
struct TestImage {
    int width = 0;
    int height = 0;
    std::vector<gdi::COLORREF> pixels;

    gdi::COLORREF At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

class TestView {
public:
    // The client area of wnd as painted once the paints still waiting are done. Empty
    // when wnd has no window.
    static TestImage GrabClient(const CWnd& wnd);
    // The colour the window system fills wnd's background with where nothing paints.
    static gdi::COLORREF BackgroundColour(const CWnd& wnd);

    // The kind of native control wnd is, as its template names it; nullopt for a window
    // that is no control of a template (a dialog).
    static std::optional<ControlKind> KindOf(const CWnd& wnd);
    // Whether the edit wnd takes no typing; false for any other control.
    static bool IsReadOnly(const CWnd& wnd);
    // Whether wnd is the push button that Enter presses.
    static bool IsDefaultButton(const CWnd& wnd);
    // The selected text of the edit wnd (UTF-8); empty when nothing is selected.
    static std::string SelectedText(const CWnd& wnd);
    // Whether the control that has the keyboard focus is wnd.
    static bool HasFocus(const CWnd& wnd);

    // A control of a dialog as shown, an id of its own or not.
    struct Control {
        int id = IDC_STATIC;  // IDC_STATIC when it has none of its own
        ControlKind kind = ControlKind::Static;
        std::string text;  // UTF-8, as the template gives it (a group box's title)
        bool visible = false;
        bool enabled = false;
    };
    // Every control of dialog, in template order.
    static std::vector<Control> Controls(const CWnd& dialog);

    // The window's outer rectangle in screen coordinates, the frame and title bar the
    // window system draws around it included.
    static CRect FrameRect(const CWnd& window);
    // The top-level window that owns window's own, as the window system knows it (the
    // window the system takes with it when it goes); null when none does.
    static CWnd* OwnerWindow(const CWnd& window);
    // The middle of the thumb of the scroll bar control wnd, in its client coordinates.
    static CPoint ThumbCentre(const CWnd& wnd);

    // Counts the paints and the size changes that reach wnd from its construction to its
    // destruction (or until wnd's window goes).
    class Events {
    public:
        explicit Events(const CWnd& wnd);
        ~Events();
        Events(const Events&) = delete;
        Events& operator=(const Events&) = delete;

        int Paints() const;
        int Resizes() const;
        void Reset();

        struct Watch;  // the back end's

    private:
        std::unique_ptr<Watch> m_watch;
    };
};

} // namespace ui
