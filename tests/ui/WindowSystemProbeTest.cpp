// Whether the program finds a display to open its window on, and which window systems it
// tries before it lets Qt start.

#include "ui/qt/WindowSystemProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using namespace ui;

// A null stands for an unset variable, and an empty string counts the same: three empty strings
// give no display. A platform named on its own is enough, as "offscreen" with both display
// variables unset shows.
TEST(DisplayCheck, AnyDisplayOrAPlatformOfItsOwnWillDo)
{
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
    // The message has to stay on one line and point to the command-line program, whose name is the
    // program's own with "-cli" added.
    const std::string message = NoDisplayMessage("letterkiln");
    EXPECT_EQ(message.find('\n'), std::string::npos);
    EXPECT_NE(message.find("letterkiln-cli"), std::string::npos);
    // The program name is escaped too: the ESC byte must come out as the four characters \x1B.
    // rfind from position 0 matches only a prefix, so this also pins the name to the start of the
    // message.
    EXPECT_EQ(NoDisplayMessage("let\x1B[2Jter").rfind("let\\x1B[2Jter: ", 0), 0u);
}

// A non-empty platform decides alone: "xcb" gives X11 only, even with a Wayland display and
// session. Otherwise Wayland comes first when its display or the session names it, and X11 follows
// in each case. A platform list is split at ";" and the options after ":" are dropped, so
// "xcb:nograb;offscreen" gives X11 and Other, while ";" alone gives an empty list.
TEST(DisplayCheck, WindowSystemsInQtsOrder)
{
    using enum WindowSystem;
    const struct {
        const char* platform;
        const char* wayland;
        const char* session;
        std::vector<WindowSystem> systems;
    } cases[] = {
        {nullptr, nullptr, nullptr, {X11}},
        {"", nullptr, "x11", {X11}},
        {nullptr, "wayland-0", nullptr, {Wayland, X11}},
        {nullptr, nullptr, "wayland", {Wayland, X11}},
        {"xcb", "wayland-0", "wayland", {X11}},
        {"wayland-egl", nullptr, nullptr, {Wayland}},
        {"wayland;xcb", nullptr, nullptr, {Wayland, X11}},
        {"xcb:nograb;offscreen", nullptr, nullptr, {X11, Other}},
        {"vnc:size=800x600", nullptr, nullptr, {Other}},
        {";", nullptr, nullptr, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowSystemsToTry(c.platform, c.wayland, c.session), c.systems)
            << (c.platform ? c.platform : "(unset)");
}

TEST(DisplayCheck, StartsWhenOneWindowSystemAnswersOrCannotBeProbed)
{
    using enum WindowSystem;
    const struct {
        const char* display;
        const char* wayland;
        const char* platform;
        // What the fake probe says for each window system: true for reached, false for not
        // reached, nullopt for one that cannot be probed.
        std::map<WindowSystem, std::optional<bool>> answers;
        bool starts;
        const char* names;  // what the message must name when it does not start
    } cases[] = {
        {":0", nullptr, nullptr, {{X11, true}}, true, nullptr},
        {":12345", nullptr, nullptr, {{X11, false}}, false, "X11 display :12345 (DISPLAY)"},
        // No X client library: Qt's own error, whatever it is, is left to Qt.
        {":12345", nullptr, nullptr, {{X11, std::nullopt}}, true, nullptr},
        {":0", "wayland-9", nullptr, {{Wayland, false}, {X11, true}}, true, nullptr},
        {":12345", "wayland-9", nullptr, {{Wayland, false}, {X11, false}}, false,
         "neither the Wayland display wayland-9 (WAYLAND_DISPLAY) nor the X11 display :12345"},
        {nullptr, "wayland-9", nullptr, {{Wayland, false}, {X11, false}}, false,
         "the X11 display (DISPLAY not set)"},
        {nullptr, nullptr, "wayland", {{Wayland, false}}, false,
         "the Wayland display (WAYLAND_DISPLAY not set) cannot be reached"},
        {":12345", nullptr, "offscreen", {}, true, nullptr},
        {nullptr, nullptr, nullptr, {}, false, "DISPLAY and WAYLAND_DISPLAY are not set"},
        // Control characters of the variables are shown, not sent to the terminal.
        {"\x1B]0;x\a:1", nullptr, nullptr, {{X11, false}}, false,
         "the X11 display \\x1B]0;x\\x07:1 (DISPLAY)"},
        {":1", "w\x1B[2J", nullptr, {{Wayland, false}, {X11, false}}, false,
         "the Wayland display w\\x1B[2J (WAYLAND_DISPLAY)"},
    };
    for (const auto& c : cases) {
        std::vector<WindowSystem> asked;
        const DisplayProbe probe = [&](WindowSystem s) -> std::optional<bool> {
            asked.push_back(s);
            // A system without an entry answers nullopt, the same as one that cannot be probed, so
            // a case lists only the answers that matter to it.
            const auto it = c.answers.find(s);
            return it == c.answers.end() ? std::nullopt : it->second;
        };
        const std::optional<std::string> problem =
            DisplayProblem("letterkiln", c.display, c.wayland, c.platform, nullptr, probe);
        SCOPED_TRACE(std::string(c.display ? c.display : "(unset)") + " " +
                     (c.wayland ? c.wayland : "(unset)") + " " +
                     (c.platform ? c.platform : "(unset)"));
        // No problem text means that the program may start. When the two disagree, the text is
        // printed to show why.
        EXPECT_EQ(!problem, c.starts) << problem.value_or("");
        // Cases that start have a null names, which find must not be given.
        if (!problem)
            continue;
        EXPECT_NE(problem->find(c.names), std::string::npos) << *problem;
        EXPECT_EQ(problem->rfind("letterkiln: ", 0), 0u) << *problem;
        // The cast keeps bytes from 0x80 up from turning negative where char is signed, which
        // would make them count as control characters. A line break is below 0x20, so this also
        // holds the message to one line.
        EXPECT_TRUE(std::none_of(problem->begin(), problem->end(), [](char ch) {
            return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F;
        })) << *problem;
        EXPECT_NE(problem->find("letterkiln-cli"), std::string::npos);
    }
}

} // namespace
