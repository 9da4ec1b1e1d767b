/*
 * Keeps writes to the hand-off slots inside their arrays: the setters check the slot before they
 * index, and addUserFile uses two of them to append at a running count.
 */
#include "orvanta/core/handoff.h"
#include <algorithm>

namespace orvanta {

// Empties the strings only. UserFileCount keeps its value, so a caller that wants addUserFile to
// begin at slot 0 must reset it.
void HandOffState::clearFileSlots() {
    for (auto& s : UserFileNames) s.clear();
    for (auto& s : UserFilePaths) s.clear();
    for (auto& s : ClassFiles) s.clear();
}

bool HandOffState::setUserFileName(int slot, const std::string& name) {
    // Tested while still signed: -1 cast to size_t would be a huge index.
    if (slot < 0 || slot >= UserFileSlots) return false;
    UserFileNames[static_cast<std::size_t>(slot)] = name;
    return true;
}

bool HandOffState::setUserFilePath(int slot, const std::string& path) {
    if (slot < 0 || slot >= UserFileSlots) return false;
    UserFilePaths[static_cast<std::size_t>(slot)] = path;
    return true;
}

bool HandOffState::setClassFile(int slot, const std::string& name) {
    if (slot < 0 || slot >= ClassFileSlots) return false;
    ClassFiles[static_cast<std::size_t>(slot)] = name;
    return true;
}

bool HandOffState::addUserFile(const std::string& name, const std::string& path) {
    // The count is a public field, so it is first brought back into range: -3 becomes 0, and 60
    // becomes 51 and is refused.
    if (UserFileCount < 0) UserFileCount = 0;
    if (UserFileCount >= UserFileSlots) {
        UserFileCount = UserFileSlots;
        return false;
    }
    setUserFileName(UserFileCount, name);
    setUserFilePath(UserFileCount, path);
    ++UserFileCount;
    return true;
}

std::int16_t HandOffState::itemInBounds(int item) {
    // Clamped before narrowing: 40000 gives 10, whereas narrowed first it would turn into -25536
    // and give 0.
    return static_cast<std::int16_t>(std::clamp(item, static_cast<int>(FirstItem), static_cast<int>(LastItem)));
}

} // namespace orvanta
