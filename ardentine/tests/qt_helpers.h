#pragma once
// Small helpers of the Qt-side tests: the folder the pictures go to and a form's widget by name.
#include <QApplication>
#include <QString>
#include <QWidget>
#include <cstdlib>
#include <filesystem>

namespace ardentine::testing {

// $ARDENTINE_SCREENSHOTS, else "screenshots" in the folder the test starts in (created).
inline std::filesystem::path screenshotFolder() {
    const char* where = std::getenv("ARDENTINE_SCREENSHOTS");
    std::error_code ec;
    std::filesystem::path here = std::filesystem::current_path(ec);
    if (ec) here = std::filesystem::temp_directory_path();   // an earlier run left a removed folder
    std::filesystem::path shots = where && *where ? std::filesystem::path(where) : here / "screenshots";
    std::filesystem::create_directories(shots);
    return shots;
}

// The widget of a control (its object name is the control's name) inside a top-level window.
template <class W = QWidget>
W* findWidget(const QString& window, const QString& name) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() != window) continue;
        for (W* w : top->findChildren<W*>(name)) return w;
    }
    return nullptr;
}

} // namespace ardentine::testing
