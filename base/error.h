#pragma once
// Failures of a statement, carrying the error number and description of the original runtime,
// because the programs show them in their messages and test for the numbers.
#include <stdexcept>
#include <string>
#include <utility>

namespace base {

// Error numbers used by base and platform (forms::err has the complete list the programs use).
namespace errnum {
inline constexpr int InvalidCall = 5;        // "Invalid procedure call or argument"
inline constexpr int Overflow = 6;           // "Overflow"
inline constexpr int OutOfMemory = 7;        // "Out of memory"
inline constexpr int FileNotFound = 53;      // "File not found"
inline constexpr int DeviceIO = 57;          // "Device I/O error"
inline constexpr int DiskFull = 61;          // "Disk full"
inline constexpr int PermissionDenied = 70;  // "Permission denied"
inline constexpr int PathFileAccess = 75;    // "Path/File access error"
inline constexpr int PathNotFound = 76;      // "Path not found"
inline constexpr int ReadOnlyProperty = 383; // "'Text' property is read-only"
inline constexpr int PrinterError = 482;     // "Printer error"
inline constexpr int Cancelled = 32755;      // "Cancel was selected."
} // namespace errnum

// The runtime's own description of an error number ("File not found" for 53); an unknown number
// gives "Application-defined or object-defined error".
std::string errorText(int number);

struct RuntimeError : std::runtime_error {
    int number;
    std::string description;
    // The system's own reason where one is known ("No space left on device"), so a message can
    // say what happened when the number alone would mislead; empty otherwise.
    std::string cause;
    RuntimeError(int number, std::string description);
    // With the runtime's own description of the number.
    explicit RuntimeError(int number);
};

// Runs one statement; a RuntimeError it raises is swallowed and reported as false, so a handler
// can "go on past a failing statement". Other exceptions pass through: they are real faults.
template <class F>
bool tryStep(F&& statement) {
    try {
        std::forward<F>(statement)();
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

// As tryStep, and hands the failure to the caller (for messages that show the number).
template <class F>
bool tryStep(F&& statement, RuntimeError& failure) {
    try {
        std::forward<F>(statement)();
        return true;
    } catch (const RuntimeError& e) {
        failure = e;
        return false;
    }
}

} // namespace base
