#pragma once
#include "base/error.h"

namespace forms {
using RuntimeError = base::RuntimeError;

// Error numbers of the original runtime that the programs show or test for.
namespace err {
inline constexpr int InvalidCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int FileNotFound = 53;
inline constexpr int DeviceIO = 57;
inline constexpr int DiskFull = 61;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccess = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int ObjectVariableNotSet = 91;
inline constexpr int InvalidPropertyValue = 380;
inline constexpr int ReadOnlyProperty = 383;     // "'Text' property is read-only"
inline constexpr int ControlArrayElementMissing = 340;
inline constexpr int PrinterError = 482;
inline constexpr int Cancelled = 32755;
} // namespace err

[[noreturn]] void raise(int number);
[[noreturn]] void raise(int number, std::string description);
std::string errorDescription(int number);
} // namespace forms
