#pragma once
// Standard output or standard error of the Windows program as a stream buffer: text
// reaches a console as UTF-16 through WriteConsoleW, whatever the console's code page,
// and a file or a pipe as the program's UTF-8 bytes. Windows only.

#include "base/Result.h"

#include <optional>
#include <streambuf>
#include <string>

class ConsoleOutput : public std::streambuf {
public:
    enum class Stream { Output, Error };
    explicit ConsoleOutput(Stream stream);
    ~ConsoleOutput() override;
    ConsoleOutput(const ConsoleOutput&) = delete;
    ConsoleOutput& operator=(const ConsoleOutput&) = delete;

    // Writes what is pending. The first failure of any write, with the system's reason.
    Status Close();

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    // Writes what is pending; a UTF-8 sequence cut at the end waits for its rest.
    bool Flush();

    std::optional<Failure> m_failure;
    void* m_handle = nullptr;
    bool m_console = false;
    std::string m_pending;
};
