/*
 * Maps error numbers to message texts and throws them as RuntimeError, an alias of
 * base::RuntimeError, so a handler for the base type catches them too. The one-argument raise asks
 * errorDescription for the text, while the two-argument one carries the caller's own text and
 * skips the lookup. Neither returns, so the code after a guarded call can rely on the guard's
 * condition being false.
 */
#include "forms/error.h"

namespace forms {

std::string errorDescription(int number) {
    // The numbers the form runtime raises beyond those every part of the suite shares.
    switch (number) {
    case 28: return "Out of stack space";
    case 35: return "Sub or Function not defined";
    case 63: return "Bad record number";
    case 67: return "Too many files";
    case 74: return "Can't rename with different drive";
    case 94: return "Invalid use of Null";
    case 360: return "Object already loaded";
    case 364: return "Object was unloaded";
    case 366: return "No MDI form available to load";
    case 381: return "Invalid property array index";
    case 384: return "A form can't be moved or sized while minimized or maximized";
    // Form::Show raises 400 when a form already in its modal loop is shown modally again.
    case 400: return "Form already displayed; can't show modally";
    case 401: return "Can't show non-modal form when modal form is displayed";
    case 422: return "Property not found";
    case 423: return "Property or method not found";
    case 424: return "Object required";
    case 429: return "ActiveX component can't create object";
    case 438: return "Object doesn't support this property or method";
    case 440: return "Automation error";
    case 445: return "Object doesn't support this action";
    case 449: return "Argument not optional";
    case 450: return "Wrong number of arguments or invalid property assignment";
    case 457: return "This key is already associated with an element of this collection";
    case 481: return "Invalid picture";
    case 484: return "Printer driver does not support specified property";
    case 485: return "Invalid picture type";
    case 486: return "Can't print form image to this type of printer";
    case 520: return "Can't empty Clipboard";
    case 521: return "Can't open Clipboard";
    case 735: return "Can't save file to TEMP";
    case 744: return "Search text not found";
    case 746: return "Replacements too long";
    case 35600: return "Index out of bounds";
    case 35601: return "Element not found";
    case 35602: return "Key is not unique in collection";
    // Numbers without a case above take their text from the base function, for example 380
    // (err::InvalidPropertyValue).
    default: return base::errorText(number);
    }
}

void raise(int number) { throw RuntimeError(number, errorDescription(number)); }

// The number is not checked against the list, so a caller can pair a known number with a more
// specific text.
void raise(int number, std::string description) { throw RuntimeError(number, std::move(description)); }

} // namespace forms
