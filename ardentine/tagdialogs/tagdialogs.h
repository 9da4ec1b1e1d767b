#pragma once
// The tag dialogs as the program object knows them: their forms' loading accessors, the state
// their modules share with Edit Tag, and the table through which the tag commands open them.
// Kept light, so the App needs only names from here; the kit itself is tagkit.h.
#include <string>
#include <string_view>
#include "forms/form.h"

namespace ardentine {
class App;

namespace ui {
class LinkGraph;
class Video;
class BGCOLOR;
class Metatags;
forms::FormRef<LinkGraph> LinkGraphRef(App& app);
forms::FormRef<Video> VideoRef(App& app);
forms::FormRef<BGCOLOR> BGCOLORRef(App& app);
forms::FormRef<Metatags> MetatagsRef(App& app);
} // namespace ui

// The image's attribute texts that the two image dialogs and Edit Tag hand to InsertImage. Each
// is empty or begins with one blank.
struct ImageAttributes {
    std::string ImageAlignAttribute;
    std::string ImageMapAttributes;
    std::string VideoLoopAttribute;
    std::string VideoStartAttribute;
    std::string VideoControlsAttribute;
    std::string VideoFile;
    std::string VideoAttributes;
};

// Shows a tag dialog modally by its form name; null for a form that is not part of the program
// yet (its menu items and buttons then stay disabled). FindTagDialog asks here.
using TagDialogOpener = void (*)(App&);
TagDialogOpener RegisteredTagDialog(std::string_view form);

// The page-properties dialog, as the new-page command shows it after writing the skeleton.
void ShowPageProperties(App& app);

} // namespace ardentine
