#pragma once
// Small helpers of the benchmarks that time the suite next to a standard tool over the same files.
#include <spawn.h>
#include <sys/wait.h>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace benchtools {

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Runs a program with an argument vector (no shell) and waits for it.
inline void runProgram(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0].c_str(), nullptr, nullptr, args.data(), environ) != 0) return;
    int status = 0;
    waitpid(pid, &status, 0);
}

} // namespace benchtools
