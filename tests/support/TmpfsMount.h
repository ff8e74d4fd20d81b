#pragma once
// A small tmpfs mounted for one test, so that a full or read-only file system is real.
// Mounting needs root (CAP_SYS_ADMIN); without it Mounted() is false and the test skips.

#include <cerrno>
#include <string>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

class TmpfsMount {
public:
    // Mounts a tmpfs of sizeBytes at the existing, empty directory path.
    TmpfsMount(std::string path, std::size_t sizeBytes) : m_path(std::move(path))
    {
        // In a mount namespace of the test process's own, so that a test that dies leaves
        // no mount behind on the machine.
        static const bool privateMounts = ::unshare(CLONE_NEWNS) == 0 &&
                                          ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        (void)privateMounts;
        const std::string options = "size=" + std::to_string(sizeBytes) + ",mode=0755";
        m_mounted = ::mount("tmpfs", m_path.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~TmpfsMount()
    {
        if (m_mounted)
            ::umount2(m_path.c_str(), MNT_DETACH);
    }
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool Mounted() const { return m_mounted; }
    // Makes the whole file system read-only: no write succeeds, not even root's.
    bool RemountReadOnly()
    {
        return ::mount("tmpfs", m_path.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    std::string m_path;
    bool m_mounted = false;
};
