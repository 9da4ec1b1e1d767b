#include "base/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>
#include "base/error.h"
#include "base/paths.h"
#include "base/strings.h"

namespace base {

namespace {

// Code points of the bytes 0x80..0x9F; the five bytes the code page leaves undefined stand for
// the C1 controls of the same number so they round-trip.
const char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

[[noreturn]] void failOpenForRead(int e) {
    switch (e) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG: throw RuntimeError(errnum::FileNotFound);
    case EACCES:
    case EPERM: throw RuntimeError(errnum::PermissionDenied);
    default: throw RuntimeError(errnum::PathFileAccess);
    }
}

RuntimeError writeError(int e) {
    int number;
    switch (e) {
    case ENOENT:
    case ENOTDIR: number = errnum::PathNotFound; break;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY: number = errnum::PermissionDenied; break;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: number = errnum::DiskFull; break;
    default: number = errnum::PathFileAccess;
    }
    RuntimeError error(number);
    if (e != 0) error.cause = std::strerror(e);
    return error;
}

[[noreturn]] void failWrite(int e) { throw writeError(e); }

bool writeAll(int fd, std::string_view bytes, int& err) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string tempNameFor(const std::string& folder, const std::string& name) {
    static std::atomic<unsigned> counter{0};
    static std::random_device rd;
    std::string tag = std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                      std::to_string(rd() % 100000);
    return joinPath(folder, "." + name + ".tmp-" + tag);
}

// The file a save must replace: the end of a chain of symbolic links, so every link stays a
// link; a link that dangles names the file to create.
std::string resolveTarget(const std::string& path) {
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        char buf[PATH_MAX];
        ssize_t n = ::readlink(current.c_str(), buf, sizeof buf - 1);
        if (n < 0) return current;
        std::string target(buf, static_cast<std::size_t>(n));
        if (target.empty()) return current;
        if (target[0] != '/') {
            std::string folder = parentFolder(current);
            target = folder.empty() ? target : joinPath(folder, target);
        }
        current = target;
    }
    RuntimeError error(errnum::PathFileAccess);
    error.cause = std::strerror(ELOOP);
    throw error;
}

// Writes the file where it stands, for when a new file cannot be put beside it (the folder is
// not writable) or the file has other hard links that must keep seeing it. If the write fails
// half way, the old bytes are written back.
void writeInPlace(const std::string& path, std::string_view bytes, bool durable) {
    std::string old;
    try {
        old = readFileBytes(path, SIZE_MAX);
    } catch (const RuntimeError& e) {
        RuntimeError error = e;
        if (error.cause.empty()) error.cause = "the file could not be read back before writing it";
        throw error;
    }
    int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) failWrite(errno);
    int err = 0;
    bool ok = ::ftruncate(fd, 0) == 0;
    if (!ok) err = errno;
    if (ok) ok = writeAll(fd, bytes, err);
    if (ok && durable && ::fsync(fd) != 0) {
        err = errno;
        ok = false;
    }
    if (!ok) {
        // Put the old text back so the failure leaves the file as it was.
        int e2 = 0;
        if (::ftruncate(fd, 0) == 0 && ::lseek(fd, 0, SEEK_SET) == 0) (void)writeAll(fd, old, e2);
        ::fsync(fd);
        ::close(fd);
        failWrite(err);
    }
    if (::close(fd) != 0) failWrite(errno);
}

// Makes a rename in the folder durable; a failure here does not undo the write.
void syncFolderEntry(const std::string& folder) {
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

// The end of every replacing write: the temporary file flushed (when durable), closed and renamed
// over the target; on any failure it is removed and the target stays as it was.
void finishTemp(int fd, bool ok, int err, const std::string& temp, const std::string& path,
                const std::string& folder, bool durable) {
    if (ok && durable && ::fsync(fd) != 0) {
        err = errno;
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        err = errno;
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        err = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        failWrite(err);
    }
    if (durable) syncFolderEntry(folder);
}

} // namespace

std::string readFileBytes(const std::string& path, std::size_t maxBytes) {
    if (path.empty()) throw RuntimeError(errnum::FileNotFound);
    // Non-blocking so a named pipe cannot hang the program; it is refused below anyway.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) failOpenForRead(errno);
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw RuntimeError(errnum::PathFileAccess);
    }
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        ::close(fd);
        throw RuntimeError(errnum::OutOfMemory);
    }
    std::string out;
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    while (true) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            int e = errno;
            ::close(fd);
            throw RuntimeError(e == EIO ? errnum::DeviceIO : errnum::PathFileAccess);
        }
        if (n == 0) break;
        if (out.size() + static_cast<std::size_t>(n) > maxBytes) {
            ::close(fd);
            throw RuntimeError(errnum::OutOfMemory);
        }
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
}

TextFile readTextFile(const std::string& path, std::size_t maxBytes) {
    std::string bytes = readFileBytes(path, maxBytes);
    if (isValidUtf8(bytes)) return TextFile{std::move(bytes), Encoding::Utf8};
    return TextFile{cp1252ToUtf8(bytes), Encoding::Windows1252};
}

void writeFileBytesAtomic(const std::string& requested, std::string_view bytes, bool durable) {
    if (requested.empty()) throw RuntimeError(errnum::PathNotFound);
    const std::string path = resolveTarget(requested);
    std::string folder = parentFolder(path);
    if (folder.empty()) folder = ".";
    struct stat fst;
    if (::stat(folder.c_str(), &fst) != 0) failWrite(errno);
    if (!S_ISDIR(fst.st_mode)) throw RuntimeError(errnum::PathNotFound);

    struct stat old;
    bool hadOld = ::stat(path.c_str(), &old) == 0;
    if (hadOld && S_ISDIR(old.st_mode)) {
        RuntimeError error(errnum::PathFileAccess);
        error.cause = "a folder of that name stands in place of the file";
        throw error;
    }
    if (hadOld && !S_ISREG(old.st_mode)) throw RuntimeError(errnum::PathFileAccess);
    // Other names of the file keep seeing the new text only if it is written in place.
    if (hadOld && old.st_nlink > 1) return writeInPlace(path, bytes, durable);

    std::string temp = tempNameFor(folder, fileName(path));
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int e = errno;
        // A writable file in a folder that takes no new files is still saved, in place.
        if (hadOld && (e == EACCES || e == EPERM) && ::access(path.c_str(), W_OK) == 0)
            return writeInPlace(path, bytes, durable);
        failWrite(e);
    }
    int err = 0;
    bool ok = writeAll(fd, bytes, err);
    if (ok && hadOld) {
        // Keep the old file's permission bits and, where allowed, its owner.
        if (::fchmod(fd, old.st_mode & 07777) != 0) {
            err = errno;
            ok = false;
        }
        if (ok && (old.st_uid != ::geteuid() || old.st_gid != ::getegid()))
            (void)!::fchown(fd, old.st_uid, old.st_gid);
    }
    finishTemp(fd, ok, err, temp, path, folder, durable);
}

void copyFileAtomic(const std::string& source, const std::string& requested, bool durable) {
    if (source.empty()) throw RuntimeError(errnum::FileNotFound);
    if (requested.empty()) throw RuntimeError(errnum::PathNotFound);
    // Non-blocking so a named pipe cannot hang the copy; it is refused as not a regular file.
    int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0) failOpenForRead(errno);
    struct stat src;
    if (::fstat(in, &src) != 0 || !S_ISREG(src.st_mode)) {
        ::close(in);
        throw RuntimeError(errnum::PathFileAccess);
    }
    const std::string path = resolveTarget(requested);
    struct stat old;
    if (::stat(path.c_str(), &old) == 0) {
        if (old.st_dev == src.st_dev && old.st_ino == src.st_ino) {
            ::close(in);
            return;   // the file already is its own copy
        }
        if (!S_ISREG(old.st_mode)) {
            ::close(in);
            throw RuntimeError(errnum::PathFileAccess);
        }
    }
    std::string folder = parentFolder(path);
    if (folder.empty()) folder = ".";
    struct stat fst;
    if (::stat(folder.c_str(), &fst) != 0) {
        int e = errno;
        ::close(in);
        failWrite(e);
    }
    if (!S_ISDIR(fst.st_mode)) {
        ::close(in);
        throw RuntimeError(errnum::PathNotFound);
    }

    const std::string temp = tempNameFor(folder, fileName(path));
    int out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0) {
        int e = errno;
        ::close(in);
        failWrite(e);
    }
    int writeErr = 0, readErr = 0;
    bool ok = true;
    std::string buf(1 << 20, '\0');
    while (ok) {
        ssize_t n = ::read(in, buf.data(), buf.size());
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            readErr = errno;
            ok = false;
            break;
        }
        if (n == 0) break;
        ok = writeAll(out, std::string_view(buf.data(), static_cast<std::size_t>(n)), writeErr);
    }
    ::close(in);
    if (readErr) {
        ::close(out);
        ::unlink(temp.c_str());
        throw RuntimeError(readErr == EIO ? errnum::DeviceIO : errnum::PathFileAccess);
    }
    finishTemp(out, ok, writeErr, temp, path, folder, durable);
}

bool syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::syncfs(fd) == 0;
    ::close(fd);
    return ok;
}

Encoding writeTextFileAtomic(const std::string& path, std::string_view text, Encoding encoding) {
    if (encoding == Encoding::Windows1252) {
        bool lossless = true;
        std::string bytes = utf8ToCp1252(text, '?', &lossless);
        if (lossless) {
            writeFileBytesAtomic(path, bytes);
            return Encoding::Windows1252;
        }
    }
    writeFileBytesAtomic(path, text);
    return Encoding::Utf8;
}

void appendTextFile(const std::string& path, std::string_view text) {
    if (path.empty()) throw RuntimeError(errnum::PathNotFound);
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        throw RuntimeError(errnum::PathFileAccess);
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) failWrite(errno);
    int err = 0;
    bool ok = writeAll(fd, text, err);
    if (::close(fd) != 0 && ok) {
        err = errno;
        ok = false;
    }
    if (!ok) failWrite(err);
}

bool isValidUtf8(std::string_view s) {
    std::size_t pos = 0;
    while (pos < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[pos]);
        if (c < 0x80) {
            ++pos;
            continue;
        }
        std::size_t before = pos;
        char32_t cp = utf8Next(s, pos);
        // utf8Next gives U+FFFD for a bad byte (one byte); a real U+FFFD takes three.
        if (cp == 0xFFFD && pos - before == 1) return false;
    }
    return true;
}

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char ch : bytes) {
        unsigned char b = static_cast<unsigned char>(ch);
        if (b < 0x80) out += ch;
        else if (b < 0xA0) utf8Append(out, kHigh[b - 0x80]);
        else utf8Append(out, b);
    }
    return out;
}

std::string utf8ToCp1252(std::string_view text, char replacement, bool* lossless) {
    std::string out;
    out.reserve(text.size());
    bool ok = true;
    std::size_t pos = 0;
    while (pos < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[pos]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++pos;
            continue;
        }
        std::size_t before = pos;
        char32_t cp = utf8Next(text, pos);
        if (cp == 0xFFFD && pos - before == 1) {
            out += replacement;
            ok = false;
            continue;
        }
        if (cp >= 0xA0 && cp <= 0xFF) {
            out += static_cast<char>(cp);
            continue;
        }
        int found = -1;
        for (int k = 0; k < 32; ++k)
            if (kHigh[k] == cp) found = k;
        if (found >= 0) {
            out += static_cast<char>(0x80 + found);
        } else {
            out += replacement;
            ok = false;
        }
    }
    if (lossless) *lossless = ok;
    return out;
}

bool looksBinary(std::string_view bytes) { return bytes.find('\0') != std::string_view::npos; }

} // namespace base
