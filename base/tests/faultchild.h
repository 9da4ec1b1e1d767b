#pragma once
// Runs a piece of a test in a child process that can meet faults a normal run cannot make on
// demand: as an ordinary user (so folder permissions hold even when the tests run as root) and
// with a tiny file system mounted over a folder (so a disk fills up). The child has its own mount
// namespace, so nothing it mounts outlives it. Its result is the text the piece returns.
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

namespace testutil {

struct ChildFaults {
    bool asOrdinaryUser = false;      // uid/gid 65534 (nobody) when run as root
    std::string smallDiskAt;          // mount a tmpfs of `smallDiskBytes` over this folder
    std::size_t smallDiskBytes = 64 * 1024;
};

// nullopt when the faults cannot be set up here (no privileges for a mount namespace).
inline std::optional<std::string> runInChild(const ChildFaults& faults, const std::function<std::string()>& piece) {
    int fds[2];
    if (::pipe(fds) != 0) return std::nullopt;
    pid_t pid = ::fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
        ::close(fds[0]);
        auto fail = [&](int code) { ::_exit(code); };
        if (!faults.smallDiskAt.empty()) {
            if (::unshare(CLONE_NEWNS) != 0) fail(77);
            if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) fail(77);
            const std::string opts = "size=" + std::to_string(faults.smallDiskBytes) + ",mode=0777";
            if (::mount("tmpfs", faults.smallDiskAt.c_str(), "tmpfs", 0, opts.c_str()) != 0) fail(77);
        }
        if (faults.asOrdinaryUser && ::geteuid() == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) fail(77);
        }
        std::string out = piece();
        std::size_t done = 0;
        while (done < out.size()) {
            ssize_t n = ::write(fds[1], out.data() + done, out.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::close(fds[1]);
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string out;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 77) return std::nullopt;
    return out;
}

} // namespace testutil
