/*
 * Gathers written bytes in m_pending and hands them to Windows in larger pieces. No put area is
 * set, so characters arrive through overflow() or xsputn(), which flush once 65536 bytes are
 * waiting; sync(), Close() and the destructor flush as well. The constructor settles whether
 * Flush() takes the console or the byte route. The first failure stays in m_failure until Close()
 * reports it.
 */
#include "ConsoleOutput.h"

#include "base/Utf16.h"
#include "base/Win32Files.h"

#include <windows.h>

namespace {

constexpr std::size_t kFlushAt = 1 << 16;

// How many bytes of text make whole UTF-8 characters: a lead byte near the end whose
// continuation bytes have not come yet is held back.
std::size_t WholeCharacters(const std::string& text)
{
    const std::size_t size = text.size();
    // A sequence has at most three continuation bytes, so the search goes no further back. For 'a'
    // E2 82, E2 is found at back 2 and needs 3 bytes, so only 1 byte is whole.
    for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(text[size - back]);
        if ((byte & 0xC0) == 0x80)
            continue;
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? size - back : size;
    }
    return size;
}

} // namespace

ConsoleOutput::ConsoleOutput(Stream stream)
    : m_handle(::GetStdHandle(stream == Stream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE))
{
    DWORD mode = 0;
    // GetConsoleMode fails for a file or a pipe, which selects the byte route.
    m_console = m_handle && m_handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(m_handle, &mode);
}

ConsoleOutput::~ConsoleOutput()
{
    Flush();
}

ConsoleOutput::int_type ConsoleOutput::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    m_pending += traits_type::to_char_type(c);
    if (m_pending.size() >= kFlushAt && !Flush())
        return traits_type::eof();
    return c;
}

std::streamsize ConsoleOutput::xsputn(const char* s, std::streamsize n)
{
    m_pending.append(s, std::size_t(n));
    if (m_pending.size() >= kFlushAt && !Flush())
        return 0;
    return n;
}

Status ConsoleOutput::Close()
{
    Flush();
    // Checked instead of Flush()'s result, so an earlier failure still counts when the last write
    // succeeds.
    if (m_failure)
        return *m_failure;
    return {};
}

int ConsoleOutput::sync()
{
    return Flush() ? 0 : -1;
}

bool ConsoleOutput::Flush()
{
    if (m_pending.empty())
        return true;
    if (!m_handle || m_handle == INVALID_HANDLE_VALUE) {
        m_pending.clear();
        if (!m_failure)
            m_failure = Failure::Because(FileStep::Write, "There is no standard output");
        return false;
    }
    if (m_console) {
        const std::size_t whole = WholeCharacters(m_pending);
        const std::wstring text = Utf8ToUtf16(std::string_view(m_pending).substr(0, whole));
        // Erased before writing, so a failed write is not repeated; a cut sequence stays in front
        // of the bytes that follow.
        m_pending.erase(0, whole);
        std::size_t done = 0;
        while (done < text.size()) {
            DWORD written = 0;
            const DWORD chunk = DWORD(std::min<std::size_t>(text.size() - done, 8192));
            if (!::WriteConsoleW(m_handle, text.data() + done, chunk, &written, nullptr) || written == 0) {
                if (!m_failure)
                    m_failure = Failure::FromErrno(FileStep::Write, ErrnoFromWin32(::GetLastError()));
                return false;
            }
            // Counted in UTF-16 units, not bytes; a partial write resumes from here.
            done += written;
        }
        return true;
    }
    std::size_t done = 0;
    bool ok = true;
    while (done < m_pending.size()) {
        DWORD written = 0;
        const DWORD chunk = DWORD(std::min<std::size_t>(m_pending.size() - done, 1u << 20));
        // Zero bytes written counts as a failure, or the loop could spin forever.
        if (!::WriteFile(m_handle, m_pending.data() + done, chunk, &written, nullptr) || written == 0) {
            if (!m_failure)
                m_failure = Failure::FromErrno(FileStep::Write, ErrnoFromWin32(::GetLastError()));
            ok = false;
            break;
        }
        done += written;
    }
    // Dropped after a failure too, so a later flush cannot send the part already written again.
    m_pending.clear();
    return ok;
}
