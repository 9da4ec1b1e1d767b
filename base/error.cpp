/*
 * Supplies the texts for the numbered runtime errors and builds the exception that carries them. A
 * RuntimeError made from a number alone takes its description from errorText, so both give the
 * same wording.
 */
#include "base/error.h"

namespace base {

std::string errorText(int number) {
    switch (number) {
    case 3: return "Return without GoSub";
    case 5: return "Invalid procedure call or argument";
    case 6: return "Overflow";
    case 7: return "Out of memory";
    case 9: return "Subscript out of range";
    case 11: return "Division by zero";
    case 13: return "Type mismatch";
    case 52: return "Bad file name or number";
    case 53: return "File not found";
    case 54: return "Bad file mode";
    case 55: return "File already open";
    case 57: return "Device I/O error";
    case 58: return "File already exists";
    case 61: return "Disk full";
    case 62: return "Input past end of file";
    case 68: return "Device unavailable";
    case 70: return "Permission denied";
    case 71: return "Disk not ready";
    case 75: return "Path/File access error";
    case 76: return "Path not found";
    case 91: return "Object variable or With block variable not set";
    case 282: return "No foreign application responded to a DDE initiate";
    case 286: return "Timeout occurred while waiting for DDE response";
    case 340: return "Control array element does not exist";
    case 380: return "Invalid property value";
    case 383: return "'Text' property is read-only";
    case 482: return "Printer error";
    case 32755: return "Cancel was selected.";
    // Unlisted numbers, including 0 and negative ones, end here, so the result is never empty.
    default: return "Application-defined or object-defined error";
    }
}

// The base class is initialised first and copies the text for what(); only then is the parameter
// moved into the member. The cause stays empty until someone sets it.
RuntimeError::RuntimeError(int number, std::string description)
    : std::runtime_error(description), number(number), description(std::move(description)) {}

// For example, 53 gives the description "File not found".
RuntimeError::RuntimeError(int number) : RuntimeError(number, errorText(number)) {}

} // namespace base
