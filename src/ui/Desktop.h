#pragma once
// The desktop: every modal interaction of the program goes through this one interface, so
// that tests can answer it from a script. Each back end has a desktop that shows the
// window system's dialogs; the tests' scripted desktop records each request and answers
// from a queue.

#include "gdi/GdiTypes.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ui {

class CDialog;
class CWnd;

class Desktop {
public:
    enum class Buttons { Ok, YesNo };
    enum class Icon { None, Warning };

    struct MessageBoxRequest {
        std::string text;
        std::string caption;
        Buttons buttons = Buttons::Ok;
        int defaultButton = 1;  // IDOK, IDYES or IDNO
        Icon icon = Icon::None;
    };

    struct OpenFileRequest {
        std::string initialName;
        // The folder the dialog opens in while initialName is empty (empty: the working
        // directory); a dialog with a side bar of places offers it there in any case.
        std::string initialDir;
        // "description|pattern|description|pattern||"; the first pair is selected.
        std::string filter;
        std::uint32_t flags = 0;  // OFN_ bits
    };

    struct FontRequest {
        std::optional<gdi::LOGFONT> initial;
        bool fixedPitchOnly = false;
    };

    struct FontChoice {
        gdi::LOGFONT logFont;
        int pointSizeTenths = 0;
    };

    virtual ~Desktop() = default;

    // IDOK, IDYES or IDNO.
    virtual int MessageBox(CWnd* owner, const MessageBoxRequest& request) = 0;
    // The chosen full path; empty when the dialog was cancelled.
    virtual std::optional<std::string> GetOpenFileName(CWnd* owner,
                                                       const OpenFileRequest& request) = 0;
    // The chosen font; empty when the chooser was cancelled.
    virtual std::optional<FontChoice> ChooseFont(CWnd* owner, const FontRequest& request) = 0;
    // Runs dialog modally: creates its window, runs OnInitDialog, waits for EndDialog and
    // returns its result (-1 when the window cannot be made).
    virtual int RunModal(CDialog& dialog) = 0;
    // Opens a document in the desktop's viewer; false when that failed at once. Where the
    // opener's failure shows only when it ends (its exit status), failedLater runs then, on
    // this thread, from the event loop.
    virtual bool OpenHelp(const std::string& path, std::function<void()> failedLater) = 0;

    // The desktop in use: the installed one, else the back end's own.
    static Desktop& Current();
    // Installs desktop (null: back to the back end's own) and returns the one it replaces.
    static Desktop* Install(Desktop* desktop);
    // The back end's own desktop.
    static Desktop& Native();
};

} // namespace ui
