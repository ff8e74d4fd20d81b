#pragma once
// Mouse messages from Qt mouse events: the client point and the key flags.

#include "ui/MessageMap.h"

class QMouseEvent;

namespace ui {

class CWnd;

// MK_ flags of the keys and buttons still held.
enum : UINT {
    MK_LBUTTON = 0x1,
    MK_RBUTTON = 0x2,
    MK_SHIFT = 0x4,
    MK_CONTROL = 0x8,
    MK_MBUTTON = 0x10,
};

// The message of kind for event, in wnd's client coordinates.
Message MouseMessage(MessageKind kind, const QMouseEvent& event, const CWnd& wnd);

} // namespace ui
