#pragma once
// The Qt 6 Widgets backend: real windows for the same forms. Programs include only this header
// (no Qt types in it).
#include <memory>
#include <string>
#include <vector>
#include "forms/runtime.h"

namespace forms::qt {

// Creates the application object (once per process) and a backend for one runtime.
std::unique_ptr<Backend> makeBackend(int& argc, char** argv);
// Runs the event loop until the program ends (Runtime::End or the last visible top-level form
// is gone). Returns the exit code.
int exec(Runtime& runtime);
// Processes pending window events (tests).
void processEvents();
// Renders a loaded form into a PNG file (tests and screenshots).
bool grab(Form& form, const std::string& pngPath);

// Every visible caption of a shown form that does not fit its control, as
// "form.control \"caption\" needs WxH px, has WxH" (tests walk the programs' forms with it).
std::vector<std::string> clippedCaptions(const Form& form);

// A dark palette for the whole application, as a dark desktop theme gives (on = false: the
// style's own palette again). Windows made afterwards follow it.
void setDarkPalette(bool on);

// Every enabled caption of a shown form that reads worse than 4.5:1 against what is painted
// behind it, as "form.control \"caption\" #text on #ground: ratio" (tests).
std::vector<std::string> lowContrastCaptions(const Form& form);

// A program's own icon: its name in the icon theme and on its desktop entry, its colour
// (0xRRGGBB) and the mark drawn on it.
struct ProgramIcon {
    std::string name;
    unsigned rgb = 0;
    std::string mark;
};
// Every window of the program (dialogs included) shows this icon, at every size.
void setProgramIcon(const ProgramIcon& icon);
// The icon at one size as a PNG file (the icon theme's files are made with it).
bool writeProgramIcon(const ProgramIcon& icon, int size, const std::string& pngPath);

} // namespace forms::qt
