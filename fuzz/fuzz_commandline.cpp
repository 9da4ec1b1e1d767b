// The command-line splitter and the placeholder substitution: no fault, and the path put in is
// never split or searched again.
#include "fuzzing.h"
#include "platform/launcher.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    fuzzing::Input in(data, size);
    const std::string path = in.text(30);
    const std::string command = in.rest();
    const std::vector<std::string> argv = platform::splitCommandLine(command);
    for (const auto& a : argv) fuzzing::check(a.find('\0') == std::string::npos || command.find('\0') != std::string::npos, "no NUL made up");
    const auto out = platform::substituteArgument(argv, path);
    fuzzing::check(out.size() == argv.size() || out.size() == argv.size() + 1, "one argument at most added");
    if (out.size() == argv.size() + 1) fuzzing::check(out.back() == path, "the path added whole");
    return 0;
}
