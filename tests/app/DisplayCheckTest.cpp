// Whether the program finds a display to open its window on.

#include "app/DisplayCheck.h"

#include <gtest/gtest.h>

namespace {

// Each row gives the three settings and the answer HasDisplay must return: one non-empty value
// among them is enough.
TEST(DisplayCheck, AnyDisplayOrAPlatformOfItsOwnWillDo)
{
    // Null stands for a variable that is unset and "" for one set to nothing. Both count as
    // absent, so the last row passes on "xcb" alone.
    const struct {
        const char* display;
        const char* wayland;
        const char* platform;
        bool has;
    } cases[] = {
        {nullptr, nullptr, nullptr, false}, {"", "", "", false},
        {":0", nullptr, nullptr, true},      {nullptr, "wayland-0", nullptr, true},
        {nullptr, nullptr, "offscreen", true}, {"", nullptr, "xcb", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HasDisplay(c.display, c.wayland, c.platform), c.has)
            << (c.display ? c.display : "(unset)") << " " << (c.wayland ? c.wayland : "(unset)")
            << " " << (c.platform ? c.platform : "(unset)");
    }
    // The message has to stay on one line and name the command-line program.
    const std::string message = NoDisplayMessage("letterkiln");
    EXPECT_EQ(message.find('\n'), std::string::npos);
    EXPECT_NE(message.find("letterkiln-cli"), std::string::npos);
}

} // namespace
