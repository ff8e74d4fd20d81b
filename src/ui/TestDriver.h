#pragma once
// Input as the user gives it, for tests: a click on a control, text typed into it, a key
// pressed in a window. Each back end sends it through its own toolkit the way the real
// input arrives (mouse and key events, the dialog manager's keys), so that one test text
// drives the program on every platform.

#include "ui/FrameworkTypes.h"

#include <functional>
#include <string>

namespace ui {

class CWnd;

class TestDriver {
public:
    enum class Key { Enter, Escape, Tab, Space, Left, Right, Up, Down, Home, End, PageUp, PageDown, F1 };

    // A left click in the middle of the control id of parent: buttons click, check boxes and
    // radios change their state first. False when parent has no such control.
    static bool Click(const CWnd& parent, int id);
    // A left button press and release at a point of wnd's client area.
    static void ClickAt(const CWnd& wnd, CPoint client);
    // What the window system sends for a double click there: press, release, the second
    // press as the toolkit reports a double click, release.
    static void DoubleClickAt(const CWnd& wnd, CPoint client);
    // A left button press at from, the pointer moved to to with the button held, and the
    // release there, in wnd's client coordinates: a drag.
    static void DragFromTo(const CWnd& wnd, CPoint from, CPoint to);
    // The same drag with whileHeld run after the move, while the button is still down.
    static void DragFromTo(const CWnd& wnd, CPoint from, CPoint to, const std::function<void()>& whileHeld);
    // What the close box of window's title bar does: the close command (SC_CLOSE), which
    // the dialog may take and otherwise ends as WM_CLOSE, the cancel command.
    static void Close(const CWnd& window);
    // A click on the up (true) or down arrow of the up-down control id of parent.
    static bool ClickSpin(const CWnd& parent, int id, bool up);
    // Focuses the control id of parent and types text (UTF-8) into it, a key per character.
    static bool Type(const CWnd& parent, int id, const std::string& text);
    // A key pressed and released in wnd: a dialog's own keys (Enter, Escape, Tab) work as
    // the dialog manager gives them.
    static void PressKey(const CWnd& wnd, Key key);
    // The key pressed in the control that has the focus, or in wnd when none of its
    // controls has it.
    static void PressKeyInFocus(const CWnd& wnd, Key key);
    // Delivers the input and the events it caused that are still waiting.
    static void ProcessEvents();
};

} // namespace ui
