#pragma once
// Back-link from a framework widget to the CWnd object that is attached to it, so that the
// widget can deliver its paint, mouse, scroll and size events to that object's handlers.

namespace ui {

class CWnd;

class WndLink {
public:
    virtual ~WndLink() = default;
    CWnd* LinkedWnd() const { return m_linked; }
    void SetLinkedWnd(CWnd* wnd) { m_linked = wnd; }

private:
    CWnd* m_linked = nullptr;
};

} // namespace ui
