// letterkiln-cli on Windows: the command line is read as UTF-16 (any file name works) and
// handed on as UTF-8; the output reaches a console as UTF-16 and a file or pipe as UTF-8.
#include "CliRunner.h"
#include "ConsoleOutput.h"

#include "base/Utf16.h"

#include <ostream>
#include <string>
#include <vector>

#include <windows.h>
#include <shellapi.h>

int main()
{
    std::vector<std::string> args;
    int count = 0;
    if (LPWSTR* argv = ::CommandLineToArgvW(::GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i)
            args.push_back(Utf16ToUtf8(argv[i]));
        ::LocalFree(argv);
    }
    ConsoleOutput outBuffer(ConsoleOutput::Stream::Output);
    ConsoleOutput errBuffer(ConsoleOutput::Stream::Error);
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);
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
