#pragma once
// Printing a box's text on the default printer, line by line, in the printer's own font; lines
// wider than the page are broken by characters. No print dialog is shown.
#include <string>
#include "platform/printer.h"

namespace tessaly {

class App;

// The font the printer starts a job with.
platform::PrintFont PrinterFont();
// Prints the text (of a document box or the preview box); failures go to the error box.
void PrintControlText(App& app, const std::string& text);

} // namespace tessaly
