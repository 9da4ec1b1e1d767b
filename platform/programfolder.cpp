/*
 * Works out a program's own data folder under the user's data home, creates it and fills it from
 * the installed data. programFolder resolves the data home and hands over to programFolderIn,
 * which makes the folder and then calls seedFolder. installedDataFolder finds the source of that
 * copy from the place of the running executable.
 */
#include "platform/programfolder.h"

#include <cstdlib>
#include <filesystem>
#include "base/error.h"
#include "base/paths.h"

namespace fs = std::filesystem;

namespace platform {

namespace {
// An unset, empty or relative variable gives the fallback below the home folder.
std::string xdg(const char* variable, const char* fallback) {
    const char* v = std::getenv(variable);
    // The XDG rules ignore relative values.
    if (v && *v == '/') return base::removeTrailingSlash(v);
    return base::joinPath(base::homeFolder(), fallback);
}
} // namespace

std::string dataHome() { return xdg("XDG_DATA_HOME", ".local/share"); }
std::string configHome() { return xdg("XDG_CONFIG_HOME", ".config"); }

bool isDataFile(const std::string& name) {
    // The scripts that made some of the pictures live beside them in the source; they are no data.
    const std::string ext = base::extension(name);
    return ext != ".sh" && ext != ".py";
}

int seedFolder(const std::string& from, const std::string& to) {
    int copied = 0;
    std::error_code ec;
    if (!fs::is_directory(from, ec)) return 0;
    fs::recursive_directory_iterator it(from, fs::directory_options::skip_permission_denied, ec);
    if (ec) return 0;
    for (auto end = fs::recursive_directory_iterator(); it != end; it.increment(ec)) {
        if (ec) break;
        // Each entry has its own error code, apart from the iterator's ec, so one file that fails
        // does not stop the walk.
        std::error_code e2;
        fs::path rel = fs::relative(it->path(), from, e2);
        if (e2) continue;
        fs::path dest = fs::path(to) / rel;
        // Folders are made even when empty. For files, symlink_status looks at a link itself, so a
        // dangling link at the destination counts as present and is left alone.
        if (it->is_directory(e2)) {
            fs::create_directories(dest, e2);
        } else if (it->is_regular_file(e2) && isDataFile(it->path().filename().string()) &&
                   !fs::exists(fs::symlink_status(dest, e2))) {
            fs::create_directories(dest.parent_path(), e2);
            if (fs::copy_file(it->path(), dest, fs::copy_options::skip_existing, e2) && !e2) ++copied;
        }
    }
    return copied;
}

std::string programFolderIn(const std::string& home, const std::string& programName,
                            const std::string& installedDataDir) {
    std::string folder = base::joinPath(home, programName);
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The error code of create_directories is not consulted; what counts is whether the folder is
    // there afterwards.
    if (!base::folderExists(folder)) throw base::RuntimeError(base::errnum::PathFileAccess);
    if (!installedDataDir.empty()) seedFolder(installedDataDir, folder);
    return base::removeTrailingSlash(folder);
}

std::string installedDataFolder(const std::string& name, const std::string& buildTimeFolder,
                                const std::string& executable) {
    std::error_code ec;
    // canonical() follows the /proc/self/exe link to the real program file. Dropping the file name
    // and then its folder leaves the prefix: /usr/bin/prog gives /usr.
    const fs::path exe = fs::canonical(executable, ec);
    if (ec) return buildTimeFolder;
    // <prefix>/bin/<program> and <prefix>/<datadir>/<program>.
    const fs::path installed = exe.parent_path().parent_path() / SUITE_INSTALL_DATADIR / name;
    return fs::is_directory(installed, ec) ? installed.string() : buildTimeFolder;
}

std::string programFolder(const std::string& programName, const std::string& installedDataDir) {
    return programFolderIn(dataHome(), programName, installedDataDir);
}

} // namespace platform
