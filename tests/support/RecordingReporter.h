#pragma once
// A message reporter that keeps every message for the test to look at.

#include "base/MessageReporter.h"

#include <string>
#include <vector>

class RecordingReporter : public MessageReporter {
public:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    std::vector<std::string> messages;
};
