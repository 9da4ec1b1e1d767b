// ardentine: the main window loads and runs the start-up; the program ends when it closes.
#include <memory>
#include <string>
#include <vector>
#include "ardentine/app.h"
#include "forms/qt/backend.h"

int main(int argc, char** argv) {
    auto backend = forms::qt::makeBackend(argc, argv);
    auto runtime = std::make_unique<forms::Runtime>(std::move(backend));
    auto services = platform::Services::forUser("Ardentine", ARDENTINE_DATA_DIR);
    std::vector<std::string> args(argv + 1, argv + argc);
    ardentine::App app(std::move(runtime), std::move(services), std::move(args));
    app.start();
    return forms::qt::exec(*app.runtime);
}
