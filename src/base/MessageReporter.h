#pragma once
// Where the engine's user-facing failure messages go: the dialog shows each in a modal
// message box with an OK button, the command line prints it.

#include <string>

class MessageReporter {
public:
    virtual ~MessageReporter() = default;
    // Returns once the user has seen the message.
    virtual void ShowMessage(const std::string& text) = 0;
};
