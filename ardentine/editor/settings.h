#pragma once
// The settings variables: what the last LoadSettings read from the per-user settings store
// (application "Ardentine"), read by every part of the editor.
#include <array>
#include <cstdint>
#include <string>
#include "forms/richtext.h"

namespace ardentine {
class App;

// The stored value that means "no folder or program chosen" (the old drive root).
inline constexpr const char* NoPathChosen = "/";

struct Settings {
    std::string DocumentFontName;
    std::int16_t DocumentFontSize = 0;
    std::string TagFontName;
    std::string WorkingFolder;
    std::string ImageFolder;
    std::string Browser1Path, Browser2Path, ImageMapperPath, FtpClientPath, PrintProgramPath;
    // The main window's place and size in twips; 32-bit, so large screens and negative places of
    // a second monitor survive.
    std::int32_t WindowLeft = 0, WindowTop = 0, WindowWidth = 0, WindowHeight = 0;
    std::int16_t TipOfTheDayOn = 0;
    std::int16_t TableWizardOn = 0;
    std::int16_t TagsUpperCase = 0;
    std::int16_t BlankNewDocOn = 0;
    std::int16_t ShowPagePropsOn = 0;
    std::int16_t StartNewDocOn = 0;
    std::int16_t CascadeOpenedOn = 0;
    std::int16_t WordWrapOn = 0;
    std::int16_t ColorTagsOn = 0;
    forms::Color TagColor = 0;
    std::int16_t ColorTableTagsOn = 0;
    forms::Color TableTagsColor = 0;
    std::int16_t ColorQuotesOn = 0;
    forms::Color QuotesColor = 0;
    std::int16_t ColorCommentsOn = 0;
    forms::Color CommentsColor = 0;
    std::int16_t CommentsItalicOn = 0;
    std::string MenuLevel;
    std::string MenuHtml3;
    std::string MenuStructure, MenuAnchors, MenuForms, MenuTables, MenuNetscape, MenuIE, MenuJava;
    // Entries 1 to 15 (0 unused).
    std::array<std::string, 16> FavoriteUrls;
    // Entries 4 to 8 (custom buttons 0 to 4).
    std::array<std::string, 9> CustomButtonStartTags;
    std::array<std::string, 9> CustomButtonEndTags;
};

// Reads every setting into the variables, gives the active editor the stored font and the
// custom buttons their captions.
void LoadSettings(App& app);

// The "on"/"1"/"upper" switches: on when the stored text is the on text or empty, else off.
std::int16_t SwitchOnUnlessOther(const std::string& stored, const char* onText);

} // namespace ardentine
