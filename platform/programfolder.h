#pragma once
// The per-user program folder (App.Path of the programs): "$XDG_DATA_HOME/<Program>"
// (default ~/.local/share/<Program>), created and seeded from the installed data folder on
// first use. Seeding copies, recursively, every file that is not already there, so the user's
// own changes are never overwritten and files added by a newer installation arrive.
#include <string>

namespace platform {

// Returns the folder without a trailing "/". Failures to create or copy raise RuntimeError 75.
std::string programFolder(const std::string& programName, const std::string& installedDataDir);
// The same with the data home given (tests).
std::string programFolderIn(const std::string& dataHome, const std::string& programName,
                            const std::string& installedDataDir);
// Copies missing data files from `from` into `to` (recursively); returns how many were copied.
int seedFolder(const std::string& from, const std::string& to);
// Whether a file of an installed data folder is data for the program folder (not a script).
bool isDataFile(const std::string& name);
// Where the program's data is installed: "<prefix>/share/<name>" beside the "<prefix>/bin" the
// executable runs from, else (a program run from its build folder) the folder it was built with.
std::string installedDataFolder(const std::string& name, const std::string& buildTimeFolder,
                                const std::string& executable = "/proc/self/exe");
// $XDG_DATA_HOME, else ~/.local/share.
std::string dataHome();
// $XDG_CONFIG_HOME, else ~/.config.
std::string configHome();

} // namespace platform
