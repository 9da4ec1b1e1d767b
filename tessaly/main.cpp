/*
 * Builds the forms runtime and the user's services, hands both to the App with the arguments,
 * starts it and returns the event loop's result.
 */
#include <memory>
#include <string>
#include <vector>
#include "forms/qt/backend.h"
#include "platform/programfolder.h"
#include "tessaly/app.h"

int main(int argc, char** argv) {
    auto backend = forms::qt::makeBackend(argc, argv);
    auto runtime = std::make_unique<forms::Runtime>(std::move(backend));
    forms::qt::setProgramIcon({"tessaly", PROGRAM_ICON_RGB, PROGRAM_ICON_MARK});
    auto services = platform::Services::forUser("Tessaly", platform::installedDataFolder("tessaly", TESSALY_DATA_DIR));
    // The program's own name is skipped; with argc 0 the range is empty.
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    tessaly::App app(std::move(runtime), std::move(services), std::move(args));
    app.start();
    return forms::qt::exec(*app.runtime);
}
