// letterkiln-cli on Windows: the command line is read as UTF-16 (any file name works) and
// handed on as UTF-8; the output reaches a console as UTF-16 and a file or pipe as UTF-8.
#include "CliRunner.h"
#include "ConsoleOutput.h"

#include "base/TextUtil.h"
#include "base/Utf16.h"

#include <cstdio>

#include <ostream>
#include <string>
#include <vector>

#include <windows.h>
#include <shellapi.h>

namespace {

// An argument with an unpaired surrogate, as a message can show it: each such unit as
// \uXXXX.
std::string ShownArgument(std::wstring_view arg)
{
    std::string shown;
    for (std::size_t bad; (bad = FindUnpairedSurrogate(arg)) != std::wstring_view::npos;) {
        char unit[8];
        std::snprintf(unit, sizeof unit, "\\u%04X", unsigned(arg[bad]));
        shown += Utf16ToUtf8(arg.substr(0, bad)) + unit;
        arg.remove_prefix(bad + 1);
    }
    return shown + Utf16ToUtf8(arg);
}

} // namespace

int main()
{
    ConsoleOutput outBuffer(ConsoleOutput::Stream::Output);
    ConsoleOutput errBuffer(ConsoleOutput::Stream::Error);
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);
    std::vector<std::string> args;
    int count = 0;
    if (LPWSTR* argv = ::CommandLineToArgvW(::GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i) {
            // An unpaired surrogate has no UTF-8 form: made into U+FFFD, a file name would
            // name another file.
            if (FindUnpairedSurrogate(argv[i]) != std::wstring_view::npos) {
                err << "letterkiln-cli: argument " << i << " (" << Printable(ShownArgument(argv[i]))
                    << ") is not valid UTF-16 text: it holds a lone surrogate.\n";
                err.flush();
                ::LocalFree(argv);
                return kExitUnusableOptions;
            }
            args.push_back(Utf16ToUtf8(argv[i]));
        }
        ::LocalFree(argv);
    }
    const int status = CliMain(args, out, err);
    err.flush();
    // The FONT lines are the run's result: a script that cannot have them must not be
    // told that the run succeeded.
    if (const Status closed = outBuffer.Close(); !closed) {
        err << "letterkiln-cli: cannot write to standard output: " << closed.Error().reason << '\n';
        err.flush();
        return kExitGenerationFailed;
    }
    return status;
}
