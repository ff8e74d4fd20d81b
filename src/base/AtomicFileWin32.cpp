// Windows: the temporary is a file beside the target, made with CREATE_NEW, flushed with
// FlushFileBuffers and moved over the target with MoveFileExW (replace, write through).
// While it is written it is marked for deletion (the disposition of its handle), so that
// the system removes it when the process ends in any way, killed included; the mark is
// taken back just before the move. The descriptor fields hold C runtime descriptors of
// the Win32 handles; the directory descriptor is not used, the clean-up knows the
// temporary by its whole path.
#include "base/AtomicFile.h"

#include "base/Paths.h"
#include "base/TemporaryCleanup.h"
#include "base/Utf16.h"
#include "base/Win32Files.h"

#include <atomic>
#include <cerrno>
#include <utility>

#include <io.h>
#include <windows.h>

namespace {

constexpr int kCreateAttempts = 100;
// How often, and how far apart, a replace that an open handle refuses is tried again.
constexpr int kReplaceAttempts = 40;
constexpr DWORD kReplaceRetryMilliseconds = 25;

HANDLE HandleOf(int fd)
{
    return reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
}

// Whether the file of handle goes when its last handle closes.
bool MarkForDeletion(HANDLE handle, bool remove)
{
    FILE_DISPOSITION_INFO disposition {};
    disposition.DeleteFile = remove ? TRUE : FALSE;
    return ::SetFileInformationByHandle(handle, FileDispositionInfo, &disposition,
                                        sizeof disposition) != 0;
}

// A C runtime descriptor that owns handle; -1 (and the handle closed) when none is left.
int DescriptorOf(HANDLE handle)
{
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), 0);
    if (fd < 0)
        ::CloseHandle(handle);
    return fd;
}

} // namespace

void AtomicFile::AllowUnnamedTemporaries(bool)
{
    // Windows has no unnamed temporaries: every temporary is named from the start.
}

Status AtomicFile::Open()
{
    if (m_fd >= 0 || m_failed)
        return Misuse(FileStep::Open);
    if (m_path.empty())
        return Fail(FileStep::Open, ENOENT);
    if (NamesDevice(m_path)) {
        m_target = m_path;
        return OpenInPlace();
    }
    // A link is followed: the file it names is replaced, and the link stays.
    m_target = ResolveWriteTarget(m_path).value_or(m_path);

    const std::wstring target = Win32Path(m_target);
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY)
            return Fail(FileStep::Open, EISDIR);
        // A read-only file is refused, as a plain open for writing would refuse it.
        if (attributes & FILE_ATTRIBUTE_READONLY)
            return Fail(FileStep::Open, EACCES);
    }
    const std::size_t start = FileNameStart(m_target);
    m_name = m_target.substr(start);
    if (m_name.empty())
        return Fail(FileStep::Open, EISDIR);
    const std::string directory = m_target.substr(0, start);
    if (!directory.empty()) {
        const DWORD dir = ::GetFileAttributesW(Win32Path(directory).c_str());
        if (dir == INVALID_FILE_ATTRIBUTES)
            return Fail(FileStep::Open, ErrnoFromWin32(::GetLastError()));
        if (!(dir & FILE_ATTRIBUTE_DIRECTORY))
            return Fail(FileStep::Open, ENOTDIR);
    }
    m_dirFd = -1;
    return OpenNamed();
}

Status AtomicFile::OpenNamed()
{
    const std::string directory = m_target.substr(0, m_target.size() - m_name.size());
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        std::string temp = directory + TemporaryName(m_name, kMaxNameLength);
        // Known to the clean-up before it exists. Deleting is shared, so that a Ctrl+C
        // can remove the file while it is being written.
        m_cleanupSlot = TemporaryCleanup::Register(-1, temp);
        const HANDLE handle = ::CreateFileW(Win32Path(temp).c_str(), GENERIC_WRITE | DELETE,
                                            FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                            FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            TemporaryCleanup::Named(m_cleanupSlot);
            // Where the file system cannot mark it, the console clean-up alone removes it.
            m_unnamed = MarkForDeletion(handle, true);
            m_fd = DescriptorOf(handle);
            if (m_fd < 0) {
                ::DeleteFileW(Win32Path(temp).c_str());
                ForgetName();
                return Fail(FileStep::Open, EMFILE);
            }
            m_tempName = std::move(temp);
            return {};
        }
        const DWORD error = ::GetLastError();
        ForgetName();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            return Fail(FileStep::Open, ErrnoFromWin32(error));
    }
    return Fail(FileStep::Open, EEXIST);
}

Status AtomicFile::NameUnnamed()
{
    return {};
}

Status AtomicFile::OpenInPlace()
{
    // A device or a pipe cannot be replaced: it is written in place. Opening a pipe that
    // nobody serves fails at once instead of waiting.
    const HANDLE handle = ::CreateFileW(Win32Path(m_target).c_str(), GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return Fail(FileStep::Open, ErrnoFromWin32(::GetLastError()));
    m_fd = DescriptorOf(handle);
    if (m_fd < 0)
        return Fail(FileStep::Open, EMFILE);
    m_inPlace = true;
    return {};
}

int AtomicFile::WriteSome(const char* bytes, std::size_t size, std::size_t& written)
{
    const DWORD chunk = DWORD(std::min<std::size_t>(size, 1u << 30));
    DWORD count = 0;
    if (!::WriteFile(HandleOf(m_fd), bytes, chunk, &count, nullptr))
        return ErrnoFromWin32(::GetLastError());
    written = count;
    return 0;
}

Status AtomicFile::FinishInPlace()
{
    ::_close(std::exchange(m_fd, -1));
    return {};
}

Status AtomicFile::ReplaceTarget()
{
    // The data reaches the disk before the name does.
    if (!::FlushFileBuffers(HandleOf(m_fd))) {
        const DWORD error = ::GetLastError();
        if (error != ERROR_INVALID_FUNCTION && error != ERROR_NOT_SUPPORTED)
            return Fail(FileStep::Replace, ErrnoFromWin32(error));
    }
    if (m_unnamed && !MarkForDeletion(HandleOf(m_fd), false))
        return Fail(FileStep::Replace, ErrnoFromWin32(::GetLastError()));
    m_unnamed = false;
    ::_close(std::exchange(m_fd, -1));
    // A file that is open anywhere (a search indexer, a virus scanner, another thread
    // looking at which file a name is) cannot be replaced until it is closed again: such
    // refusals are tried again for a while before they count.
    const std::wstring temp = Win32Path(m_tempName);
    const std::wstring target = Win32Path(m_target);
    for (int attempt = 0;; ++attempt) {
        if (::MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            break;
        const DWORD error = ::GetLastError();
        if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) ||
            attempt >= kReplaceAttempts)
            return Fail(FileStep::Replace, ErrnoFromWin32(error));
        ::Sleep(kReplaceRetryMilliseconds);
    }
    m_tempName.clear();
    ForgetName();
    return {};
}

void AtomicFile::Discard()
{
    if (m_fd >= 0)
        ::_close(std::exchange(m_fd, -1));
    if (!m_tempName.empty()) {
        ::DeleteFileW(Win32Path(m_tempName).c_str());
        m_tempName.clear();
    }
    ForgetName();
}
