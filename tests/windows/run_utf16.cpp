// Starts a program with CreateProcessW on a command line that may hold any UTF-16 units,
// also unpaired surrogates, which no UTF-8 command line can carry. Each argument's
// "\uXXXX" stands for the unit XXXX. Waits for the program and exits with its status.
//
//     run_utf16.exe PROGRAM [ARG...]
#include <cstdio>
#include <cwchar>
#include <string>

#include <windows.h>

namespace {

std::wstring Decoded(const wchar_t* arg)
{
    std::wstring out;
    for (const wchar_t* p = arg; *p; ++p) {
        if (p[0] == L'\\' && p[1] == L'u' && std::wcslen(p) >= 6) {
            out += wchar_t(std::wcstoul(std::wstring(p + 2, 4).c_str(), nullptr, 16));
            p += 5;
        } else {
            out += *p;
        }
    }
    return out;
}

// An argument as CommandLineToArgvW reads it back.
std::wstring Quoted(const std::wstring& arg)
{
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        out.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(2 * backslashes, L'\\');
    return out + L"\"";
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2) {
        std::fputs("usage: run_utf16.exe PROGRAM [ARG...]\n", stderr);
        return 125;
    }
    std::wstring line = Quoted(argv[1]);
    for (int i = 2; i < argc; ++i)
        line += L" " + Quoted(Decoded(argv[i]));
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    if (!::CreateProcessW(argv[1], line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                          &startup, &process)) {
        std::fprintf(stderr, "run_utf16.exe: cannot start the program (error %lu)\n", ::GetLastError());
        return 125;
    }
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 125;
    ::GetExitCodeProcess(process.hProcess, &status);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return int(status);
}
