#include "ui/win32/Win32Desktop.h"

#include "gdi/GdiTypes.h"
#include "ui/CDialog.h"
#include "ui/CWnd.h"
#include "ui/FileFilter.h"
#include "ui/win32/DialogWindow.h"
#include "ui/win32/LogFontW.h"
#include "ui/win32/WideText.h"
#include "ui/win32/Win32Api.h"

#include <cmath>
#include <cwchar>

namespace ui {
namespace {

HWND OwnerWindow(CWnd* owner)
{
    HWND window = owner ? owner->GetSafeHwnd() : nullptr;
    // A child control may be passed in; its top-level window is the one a modal dialog has to
    // disable.
    if (window)
        return GetAncestor(window, GA_ROOT);
    return GetActiveWindow();
}

// The filter as the open-file dialog takes it: description, patterns, ..., two zeros.
std::wstring NativeFilter(const std::string& filter)
{
    // One entry with two patterns becomes "Text", zero, "*.txt;*.csv", zero, zero. No entries
    // leave a single zero, which GetOpenFileName turns into a null filter.
    std::wstring out;
    for (const FileFilter& f : ParseFileFilter(filter)) {
        out += Widen(f.description);
        out += L'\0';
        for (std::size_t i = 0; i < f.patterns.size(); ++i) {
            if (i)
                out += L';';
            out += Widen(f.patterns[i]);
        }
        out += L'\0';
    }
    out += L'\0';
    return out;
}

// The screen's pixels per inch; the program's font heights are at 96.
int ScreenDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : gdi::kPixelsPerInch;
    if (screen)
        ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : gdi::kPixelsPerInch;
}

} // namespace

Desktop& Desktop::Native()
{
    // Built on the first call and shared by later ones.
    static Win32Desktop desktop;
    return desktop;
}

int Win32Desktop::MessageBox(CWnd* owner, const MessageBoxRequest& request)
{
    UINT type = request.buttons == Buttons::YesNo ? MB_YESNO : MB_OK;
    if (request.icon == Icon::Warning)
        type |= MB_ICONWARNING;
    if (request.buttons == Buttons::YesNo && request.defaultButton == IDNO)
        type |= MB_DEFBUTTON2;
    const int answer = MessageBoxW(OwnerWindow(owner), Widen(request.text).c_str(),
                                   Widen(request.caption).c_str(), type);
    // Any answer but Yes counts as No, including the 0 of a failed call.
    if (request.buttons == Buttons::YesNo)
        return answer == IDYES ? IDYES : IDNO;
    return IDOK;
}

std::optional<std::string> Win32Desktop::GetOpenFileName(CWnd* owner, const OpenFileRequest& request)
{
    const std::wstring filter = NativeFilter(request.filter);
    // Room for the longest path the system's dialog hands back.
    std::wstring file(32768, L'\0');
    const std::wstring initial = Widen(request.initialName);
    wcsncpy(file.data(), initial.c_str(), file.size() - 1);
    const std::wstring initialDir = Widen(request.initialDir);
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = OwnerWindow(owner);
    ofn.lpstrFilter = filter.size() > 1 ? filter.c_str() : nullptr;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = DWORD(file.size());
    if (initial.empty() && !initialDir.empty())
        ofn.lpstrInitialDir = initialDir.c_str();
    // The working directory holds the settings file: the dialog never moves it.
    ofn.Flags = request.flags | OFN_EXPLORER | OFN_NOCHANGEDIR;
    if (!GetOpenFileNameW(&ofn))
        return std::nullopt;
    return Narrow(std::wstring_view(file.c_str()));
}

std::optional<Desktop::FontChoice> Win32Desktop::ChooseFont(CWnd* owner, const FontRequest& request)
{
    // The chooser shows and returns heights at the screen's resolution; the program's
    // descriptions are at 96 pixels per inch, so the heights are scaled both ways.
    const int dpi = ScreenDpi();
    LOGFONTW lf{};
    CHOOSEFONTW cf{};
    cf.lStructSize = sizeof(cf);
    cf.hwndOwner = OwnerWindow(owner);
    cf.lpLogFont = &lf;
    cf.Flags = CF_SCREENFONTS | CF_SCALABLEONLY | CF_FORCEFONTEXIST | CF_NOVERTFONTS;
    if (request.fixedPitchOnly)
        cf.Flags |= CF_FIXEDPITCHONLY;
    if (request.initial) {
        lf = ToLogFontW(*request.initial);
        // At 144 pixels per inch a height of -12 becomes -18; the return conversion makes it -12
        // again. The sign survives, and with it the meaning of the height.
        lf.lfHeight = MulDiv(lf.lfHeight, dpi, gdi::kPixelsPerInch);
        // Without this flag the chooser ignores the initial font in lf.
        cf.Flags |= CF_INITTOLOGFONTSTRUCT;
    }
    if (!ChooseFontW(&cf))
        return std::nullopt;
    FontChoice choice;
    choice.logFont = FromLogFontW(lf);
    choice.logFont.lfHeight = MulDiv(lf.lfHeight, gdi::kPixelsPerInch, dpi);
    choice.pointSizeTenths = cf.iPointSize;
    return choice;
}

int Win32Desktop::RunModal(CDialog& dialog)
{
    return DialogWindow::RunModal(dialog);
}

// The shell reports a failure before it returns: nothing fails later.
bool Win32Desktop::OpenHelp(const std::string& path, std::function<void()>)
{
    const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(
        nullptr, L"open", Widen(path).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    return result > 32;
}

} // namespace ui
