#pragma once
// Base of every object that receives messages through a handler table (MessageMap.h).

#include "ui/MessageMap.h"

namespace ui {

class CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // Runs the handler of msg from the class's table or a base class's; false when none
    // handles it. DECLARE_MESSAGE_MAP overrides this.
    virtual bool OnMessage(Message&) { return false; }
};

} // namespace ui
