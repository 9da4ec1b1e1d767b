#pragma once
// The notice about the FTP program: one picture, no border; a click on it closes the window.
#include "forms/runtime.h"

namespace tessaly {
class App;

// The notice's picture in the program folder.
inline constexpr const char* VisitPicture = "Velleton.png";

namespace ui {

class frmVisitWWW : public forms::Form {
public:
    explicit frmVisitWWW(App& app);
    App& app;

    forms::Image Image1{this, "Image1"};

    void Form_Load();
    void Image1_Click();
};

} // namespace ui

// The width and height in pixels of a PNG file; false when it is none.
bool PngSize(const std::string& path, int& width, int& height);

} // namespace tessaly
