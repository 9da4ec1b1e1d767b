#pragma once
// What the fuzz targets share: a temporary folder of their own, and a way to say that an
// invariant broke (abort, so libFuzzer keeps the input that did it).
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzzing {

inline const std::string& scratch() {
    static const std::string dir = [] {
        // Memory-backed where there is such a folder: the stores flush every write to disk.
        std::error_code ec;
        const auto base = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                                        : std::filesystem::temp_directory_path();
        auto d = base / ("suite-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d.string();
    }();
    return dir;
}

inline void put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

[[noreturn]] inline void broken(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

inline void check(bool ok, const char* what) {
    if (!ok) broken(what);
}

// Reads the input as a stream of small numbers and texts.
class Input {
public:
    Input(const unsigned char* data, std::size_t size) : p_(data), end_(data + size) {}
    bool more() const { return p_ < end_; }
    unsigned byte() { return p_ < end_ ? *p_++ : 0; }
    std::size_t number(std::size_t limit) { return limit == 0 ? 0 : (byte() | byte() << 8) % limit; }
    std::string text(std::size_t maxLength) {
        std::size_t n = std::min<std::size_t>(byte() % (maxLength + 1), static_cast<std::size_t>(end_ - p_));
        std::string s(reinterpret_cast<const char*>(p_), n);
        p_ += n;
        return s;
    }
    std::string rest() {
        std::string s(reinterpret_cast<const char*>(p_), static_cast<std::size_t>(end_ - p_));
        p_ = end_;
        return s;
    }
private:
    const unsigned char* p_;
    const unsigned char* end_;
};

} // namespace fuzzing
