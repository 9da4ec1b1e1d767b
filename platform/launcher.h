#pragma once
// Starting other programs. A stored command line is split the way Windows splits one and the
// program is started with that argument vector: never through a shell, so no character of a
// file name or URL is ever interpreted.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Splits like CommandLineToArgvW: the program part runs to the first blank outside quotes and
// keeps backslashes as they are; the arguments follow the backslash/quote rules (2n backslashes
// before a quote give n and the quote toggles quoting; 2n+1 give n and a literal quote; "" inside
// quotes is a literal quote). Leading blanks are skipped.
std::vector<std::string> splitCommandLine(std::string_view commandLine);
// Replaces "%1" (and "%L") in every argument by the path, so a path with blanks or any other
// character stays ONE argument. When no argument holds "%1" and appendIfMissing, the path is
// added as the last argument.
std::vector<std::string> substituteArgument(std::vector<std::string> argv, std::string_view path,
                                            bool appendIfMissing = true);

// Starts a program detached (no zombie is left; it keeps running when we end). argv[0] is a
// path or a name found on PATH. Failures raise RuntimeError: 53 "File not found" (no such
// program), 70 "Permission denied" (not executable, or a folder), 5 for anything else
// (including an empty argv).
void startProgram(const std::vector<std::string>& argv);
// Asks the desktop to open a document or URL ("xdg-open target", as an argument vector).
void shellOpen(const std::string& target);

class Launcher {
public:
    virtual ~Launcher() = default;
    virtual void start(const std::vector<std::string>& argv) = 0;
    virtual void open(const std::string& target) = 0;
    // A command line as Windows would run it (split, then started).
    void startCommandLine(std::string_view commandLine) { start(splitCommandLine(commandLine)); }
};

class ProcessLauncher : public Launcher {
public:
    void start(const std::vector<std::string>& argv) override { startProgram(argv); }
    void open(const std::string& target) override { shellOpen(target); }
};

// Records instead of running; a test can make the next start fail.
class RecordingLauncher : public Launcher {
public:
    void start(const std::vector<std::string>& argv) override;
    void open(const std::string& target) override;
    // The next start/open raises RuntimeError with this number (0 = none).
    void failNext(int errorNumber) { failNext_ = errorNumber; }
    // Check argv[0] as startProgram does (53 missing, 70 not executable) before recording it.
    void checkProgramsExist(bool on) { checkExists_ = on; }

    std::vector<std::vector<std::string>> started;
    std::vector<std::string> opened;

private:
    int failNext_ = 0;
    bool checkExists_ = false;
};

} // namespace platform
