#pragma once
// What an effect dialog hands to the preview window: the generated code, the effect number, the
// class files and the user's images and sounds. Alive for the whole run, never saved.
#include <array>
#include <cstdint>
#include <string>
#include "ardentine/editor/shellregistry.h"

namespace orvanta {

struct HandOffState {
    static constexpr int ClassFileSlots = 3;
    static constexpr int UserFileSlots = 51;     // slots 0 to 50
    static constexpr int FirstItem = 0, LastItem = 10;

    std::string AppletCode;
    std::int16_t AppletKind = 0;                 // 1 to 16, 0 until the first Done
    std::array<std::string, ClassFileSlots> ClassFiles;
    std::array<std::string, UserFileSlots> UserFileNames;
    std::array<std::string, UserFileSlots> UserFilePaths;
    std::int16_t UserFileCount = 0;              // next free slot of the animation dialogs
    std::int16_t CurrentItem = 0;                // item on screen in the paged editors
    std::string ButtonWidthAttr, ButtonHeightAttr, ButtonParamLines;
    std::string PickedProgramFile;
    shellreg::RegistryVariant RegistryValue;

    // The load of every effect dialog: all slots free again, bounds kept.
    void clearFileSlots();

    // Fixed-slot writers. A slot outside the arrays stores nothing and answers false, so no
    // caller can write past the 51 user-file or 3 class-file slots.
    bool setUserFileName(int slot, const std::string& name);
    bool setUserFilePath(int slot, const std::string& path);
    bool setClassFile(int slot, const std::string& name);

    // The animation family's writer: stores at UserFileCount and moves it on. Once every slot is
    // used it stores nothing, leaves UserFileCount at 51 and answers false.
    bool addUserFile(const std::string& name, const std::string& path);

    // Paged editors keep CurrentItem in 0..10; any arithmetic on it goes through here.
    static std::int16_t itemInBounds(int item);
};

} // namespace orvanta
