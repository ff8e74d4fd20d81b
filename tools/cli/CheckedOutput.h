#pragma once
// Standard output as a stream buffer that keeps the first failure to write, so that a
// full disk or a broken device is reported instead of lost.

#include "base/Result.h"

#include <array>
#include <optional>
#include <streambuf>

class CheckedOutput final : public std::streambuf {
public:
    // fd: the descriptor written to; Close closes it.
    explicit CheckedOutput(int fd);
    ~CheckedOutput() override;
    CheckedOutput(const CheckedOutput&) = delete;
    CheckedOutput& operator=(const CheckedOutput&) = delete;

    // Writes what is buffered and closes the descriptor. The first failure of any write,
    // of this flush or of the close, with the system's reason.
    Status Close();

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize size) override;
    int sync() override;

private:
    bool WriteAll(const char* data, std::size_t size);
    bool Drain();

    int m_fd;
    std::array<char, 8192> m_buffer{};
    std::optional<Failure> m_failure;
};
