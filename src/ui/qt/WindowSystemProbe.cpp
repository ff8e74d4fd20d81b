#include "ui/qt/WindowSystemProbe.h"

#include "ui/DisplayCheck.h"

#include "base/TextUtil.h"

#include <dlfcn.h>

#include <cstdarg>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace ui {

namespace {

bool IsSet(const char* value)
{
    return value && *value;
}

constexpr std::string_view kAdvice =
    "start it from a desktop session, or use letterkiln-cli to make sheets from the command "
    "line.";

WindowSystem WindowSystemNamed(std::string_view name)
{
    if (name == "xcb")
        return WindowSystem::X11;
    // wayland, wayland-egl, wayland-brcm, ...
    if (name.starts_with("wayland"))
        return WindowSystem::Wayland;
    return WindowSystem::Other;
}

// A client library for a probe. It stays loaded: the platform plugin that Qt loads next
// links the same library, and would only load it again.
class Library {
public:
    explicit Library(const char* name) : m_handle(::dlopen(name, RTLD_LAZY | RTLD_LOCAL)) {}

    template <class F>
    F* Symbol(const char* name) const
    {
        return m_handle ? reinterpret_cast<F*>(::dlsym(m_handle, name)) : nullptr;
    }

private:
    void* m_handle;
};

std::optional<bool> ProbeX11()
{
    // libxcb is what Qt's X11 platform connects with; its connection is made and dropped
    // here without any window.
    const Library xcb("libxcb.so.1");
    using Connect = void*(const char*, int*);
    using HasError = int(void*);
    using Disconnect = void(void*);
    auto* connect = xcb.Symbol<Connect>("xcb_connect");
    auto* hasError = xcb.Symbol<HasError>("xcb_connection_has_error");
    auto* disconnect = xcb.Symbol<Disconnect>("xcb_disconnect");
    if (!connect || !hasError || !disconnect)
        return std::nullopt;
    // xcb_connect never returns null: a failed connection is an error object that must be
    // disconnected all the same.
    void* connection = connect(nullptr, nullptr);
    const bool ok = hasError(connection) == 0;
    disconnect(connection);
    return ok;
}

std::optional<bool> ProbeWayland()
{
    const Library wayland("libwayland-client.so.0");
    using Connect = void*(const char*);
    using Disconnect = void(void*);
    auto* connect = wayland.Symbol<Connect>("wl_display_connect");
    auto* disconnect = wayland.Symbol<Disconnect>("wl_display_disconnect");
    using LogHandler = void(const char*, va_list);
    using SetLogHandler = void(LogHandler*);
    auto* setLogHandler = wayland.Symbol<SetLogHandler>("wl_log_set_handler_client");
    if (!connect || !disconnect || !setLogHandler)
        return std::nullopt;
    // The library's own complaints (no runtime directory, no socket) would stand beside
    // the program's one line; the answer is all the probe needs. Qt sets its own handler
    // when it connects.
    setLogHandler([](const char*, va_list) {});
    void* display = connect(nullptr);
    if (!display)
        return false;
    disconnect(display);
    return true;
}

// "the X11 display :1 (DISPLAY)", "the Wayland display (WAYLAND_DISPLAY not set)".
std::string Described(WindowSystem system, const char* value)
{
    const bool x11 = system == WindowSystem::X11;
    const std::string variable = x11 ? "DISPLAY" : "WAYLAND_DISPLAY";
    std::string text = x11 ? "the X11 display " : "the Wayland display ";
    if (IsSet(value))
        return text + value + " (" + variable + ")";
    return text + "(" + variable + " not set)";
}

} // namespace

bool HasDisplay(const char* display, const char* waylandDisplay, const char* qpaPlatform)
{
    return IsSet(display) || IsSet(waylandDisplay) || IsSet(qpaPlatform);
}

std::string NoDisplayMessage(const std::string& programName)
{
    return Printable(programName) +
           ": no X11 or Wayland display to open the window on (DISPLAY and WAYLAND_DISPLAY are "
           "not set); " + std::string(kAdvice);
}

std::vector<WindowSystem> WindowSystemsToTry(const char* qpaPlatform, const char* waylandDisplay,
                                             const char* sessionType)
{
    std::vector<WindowSystem> systems;
    if (IsSet(qpaPlatform)) {
        std::string_view list(qpaPlatform);
        while (!list.empty()) {
            const std::size_t end = std::min(list.find(';'), list.size());
            std::string_view entry = list.substr(0, end);
            list.remove_prefix(std::min(end + 1, list.size()));
            entry = entry.substr(0, entry.find(':'));
            if (!entry.empty())
                systems.push_back(WindowSystemNamed(entry));
        }
        return systems;
    }
    if (IsSet(waylandDisplay) || std::string_view(sessionType ? sessionType : "") == "wayland")
        systems.push_back(WindowSystem::Wayland);
    systems.push_back(WindowSystem::X11);
    return systems;
}

std::optional<bool> ProbeWindowSystem(WindowSystem system)
{
    switch (system) {
    case WindowSystem::X11: return ProbeX11();
    case WindowSystem::Wayland: return ProbeWayland();
    case WindowSystem::Other: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> DisplayProblem(const std::string& programName, const char* display,
                                          const char* waylandDisplay, const char* qpaPlatform,
                                          const char* sessionType, const DisplayProbe& probe)
{
    if (!HasDisplay(display, waylandDisplay, qpaPlatform))
        return NoDisplayMessage(programName);
    const std::vector<WindowSystem> systems =
        WindowSystemsToTry(qpaPlatform, waylandDisplay, sessionType);
    bool triedX11 = false;
    bool triedWayland = false;
    for (WindowSystem system : systems) {
        const std::optional<bool> reached = probe(system);
        // A platform of its own, or one whose library is not there: Qt decides.
        if (!reached || *reached)
            return std::nullopt;
        (system == WindowSystem::X11 ? triedX11 : triedWayland) = true;
    }
    if (systems.empty())
        return std::nullopt;
    std::string what;
    if (triedWayland && triedX11)
        what = "neither " + Described(WindowSystem::Wayland, waylandDisplay) + " nor " +
               Described(WindowSystem::X11, display) + " can be reached";
    else
        what = Described(triedX11 ? WindowSystem::X11 : WindowSystem::Wayland,
                         triedX11 ? display : waylandDisplay) +
               " cannot be reached";
    // The variables' values and the program's name come from outside: their control
    // characters would act on the terminal.
    return Printable(programName + ": cannot open the window: " + what + "; ") +
           std::string(kAdvice);
}

std::optional<std::string> DisplayProblem(const std::string& programName)
{
    return DisplayProblem(programName, std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                          std::getenv("QT_QPA_PLATFORM"), std::getenv("XDG_SESSION_TYPE"),
                          ProbeWindowSystem);
}

} // namespace ui
