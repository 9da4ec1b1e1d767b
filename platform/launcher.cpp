#include "platform/launcher.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include "base/error.h"
#include "base/paths.h"
#include "base/strings.h"

extern char** environ;

namespace platform {

using base::RuntimeError;
namespace errnum = base::errnum;

std::vector<std::string> splitCommandLine(std::string_view s) {
    std::vector<std::string> argv;
    std::size_t i = 0;
    auto blank = [&](std::size_t k) { return k < s.size() && (s[k] == ' ' || s[k] == '\t'); };
    while (blank(i)) ++i;
    if (i >= s.size()) return argv;

    // The program part: up to the closing quote, or to the first blank; backslashes as they are.
    std::string program;
    if (s[i] == '"') {
        ++i;
        while (i < s.size() && s[i] != '"') program += s[i++];
        if (i < s.size()) ++i;
    } else {
        while (i < s.size() && !blank(i)) program += s[i++];
    }
    argv.push_back(program);

    while (true) {
        while (blank(i)) ++i;
        if (i >= s.size()) break;
        std::string arg;
        bool quoted = false;
        while (i < s.size() && (quoted || !blank(i))) {
            if (s[i] == '\\') {
                std::size_t n = 0;
                while (i < s.size() && s[i] == '\\') ++n, ++i;
                if (i < s.size() && s[i] == '"') {
                    arg.append(n / 2, '\\');
                    if (n % 2 == 1) {
                        arg += '"';
                        ++i;
                    }
                    // an even count leaves the quote to toggle quoting below
                } else {
                    arg.append(n, '\\');
                }
                continue;
            }
            if (s[i] == '"') {
                if (quoted && i + 1 < s.size() && s[i + 1] == '"') {
                    arg += '"';  // "" inside quotes is one literal quote
                    i += 2;
                    continue;
                }
                quoted = !quoted;
                ++i;
                continue;
            }
            arg += s[i++];
        }
        argv.push_back(arg);
    }
    return argv;
}

std::vector<std::string> substituteArgument(std::vector<std::string> argv, std::string_view path,
                                            bool appendIfMissing) {
    bool used = false;
    for (std::size_t k = 1; k < argv.size(); ++k) {
        // One walk over the stored argument: each placeholder is replaced once, and the path put
        // in is never searched again (a page named "100%Less.htm" stays as it is).
        const std::string& in = argv[k];
        std::string out;
        bool here = false;
        for (std::size_t i = 0; i < in.size(); ++i) {
            if (in[i] == '%' && i + 1 < in.size() && (in[i + 1] == '1' || in[i + 1] == 'L' || in[i + 1] == 'l')) {
                out.append(path);
                ++i;
                here = true;
            } else {
                out += in[i];
            }
        }
        if (here) {
            argv[k] = std::move(out);
            used = true;
        }
    }
    if (!used && appendIfMissing && !argv.empty()) argv.emplace_back(path);
    return argv;
}

namespace {

bool isExecutableFile(const std::string& p, bool& existsButNot) {
    struct stat st;
    if (::stat(p.c_str(), &st) != 0) return false;
    if (S_ISDIR(st.st_mode) || ::access(p.c_str(), X_OK) != 0) {
        existsButNot = true;
        return false;
    }
    return true;
}

// The program file to execute; raises 53 / 70 as the runtime's Shell did.
std::string resolveProgram(const std::string& name) {
    if (name.empty()) throw RuntimeError(errnum::FileNotFound);
    bool notExecutable = false;
    if (name.find('/') != std::string::npos) {
        if (isExecutableFile(name, notExecutable)) return name;
        throw RuntimeError(notExecutable ? errnum::PermissionDenied : errnum::FileNotFound);
    }
    const char* envPath = std::getenv("PATH");
    std::string path = envPath && *envPath ? envPath : "/usr/local/bin:/usr/bin:/bin";
    for (const auto& dir : base::split(path, ":")) {
        std::string candidate = base::joinPath(dir.empty() ? "." : dir, name);
        if (isExecutableFile(candidate, notExecutable)) return candidate;
    }
    throw RuntimeError(notExecutable ? errnum::PermissionDenied : errnum::FileNotFound);
}

void writeErrno(int fd, int e) {
    ssize_t ignored = ::write(fd, &e, sizeof e);
    (void)ignored;
}

} // namespace

void startProgram(const std::vector<std::string>& argv) {
    if (argv.empty()) throw RuntimeError(errnum::InvalidCall);
    const std::string program = resolveProgram(argv[0]);

    // Everything the children need is prepared here: after fork only async-signal-safe calls.
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    int pipefd[2];
    if (::pipe2(pipefd, O_CLOEXEC) != 0) throw RuntimeError(errnum::InvalidCall);
    int devnull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);

    pid_t child = ::fork();
    if (child < 0) {
        ::close(pipefd[0]);
        ::close(pipefd[1]);
        if (devnull >= 0) ::close(devnull);
        throw RuntimeError(errnum::InvalidCall);
    }
    if (child == 0) {
        // The middle process: a new session, then the real program in a grandchild, so the
        // program is adopted by init and never becomes our zombie.
        ::close(pipefd[0]);
        ::setsid();
        pid_t grandchild = ::fork();
        if (grandchild < 0) {
            writeErrno(pipefd[1], errno);
            ::_exit(127);
        }
        if (grandchild == 0) {
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            ::signal(SIGPIPE, SIG_DFL);
            if (devnull >= 0) ::dup2(devnull, 0);
            ::execve(program.c_str(), args.data(), environ);
            writeErrno(pipefd[1], errno);
            ::_exit(127);
        }
        ::_exit(0);
    }
    ::close(pipefd[1]);
    if (devnull >= 0) ::close(devnull);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The pipe closes on a successful exec; otherwise it carries the errno.
    int e = 0;
    ssize_t n;
    do {
        n = ::read(pipefd[0], &e, sizeof e);
    } while (n < 0 && errno == EINTR);
    ::close(pipefd[0]);
    if (n == static_cast<ssize_t>(sizeof e)) {
        if (e == ENOENT || e == ENOTDIR) throw RuntimeError(errnum::FileNotFound);
        if (e == EACCES || e == EPERM || e == EISDIR) throw RuntimeError(errnum::PermissionDenied);
        throw RuntimeError(errnum::InvalidCall);
    }
}

void shellOpen(const std::string& target) {
    if (target.empty()) throw RuntimeError(errnum::InvalidCall);
    // A relative name starting with "-" would read as an option of xdg-open.
    std::string t = target[0] == '-' ? "./" + target : target;
    startProgram({"xdg-open", t});
}

void RecordingLauncher::start(const std::vector<std::string>& argv) {
    if (failNext_) {
        int n = failNext_;
        failNext_ = 0;
        throw RuntimeError(n);
    }
    if (argv.empty()) throw RuntimeError(errnum::InvalidCall);
    if (checkExists_) resolveProgram(argv[0]);
    started.push_back(argv);
}

void RecordingLauncher::open(const std::string& target) {
    if (failNext_) {
        int n = failNext_;
        failNext_ = 0;
        throw RuntimeError(n);
    }
    if (target.empty()) throw RuntimeError(errnum::InvalidCall);
    opened.push_back(target);
}

} // namespace platform
