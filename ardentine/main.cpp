// ardentine: the main window loads and runs the start-up; the program ends when it closes.
#include <memory>
#include <string>
#include <vector>
#include "ardentine/app.h"
#include "forms/qt/backend.h"
#include "platform/programfolder.h"

int main(int argc, char** argv) {
    auto backend = forms::qt::makeBackend(argc, argv);
    auto runtime = std::make_unique<forms::Runtime>(std::move(backend));
    forms::qt::setProgramIcon({"ardentine", PROGRAM_ICON_RGB, PROGRAM_ICON_MARK});
    auto services = platform::Services::forUser("Ardentine", platform::installedDataFolder("ardentine", ARDENTINE_DATA_DIR));
    std::vector<std::string> args(argv + 1, argv + argc);
    ardentine::App app(std::move(runtime), std::move(services), std::move(args));
    app.start();
    return forms::qt::exec(*app.runtime);
}
