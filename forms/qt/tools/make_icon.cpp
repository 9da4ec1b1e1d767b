// Writes a program's icon at one size: make_icon <name> <rrggbb> <mark> <size> <out.png>.
// Run by the build for the icon theme's files.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include "forms/qt/backend.h"

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: make_icon NAME RRGGBB MARK SIZE OUT.png\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    forms::qt::ProgramIcon icon{argv[1], static_cast<unsigned>(std::strtoul(argv[2], nullptr, 16)), argv[3]};
    return forms::qt::writeProgramIcon(icon, std::atoi(argv[4]), argv[5]) ? 0 : 1;
}
