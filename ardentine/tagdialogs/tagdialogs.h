#pragma once
// The tag dialogs as the program object knows them: their forms' loading accessors, the state
// their modules share with Edit Tag, and the table through which the tag commands open them.
// Kept light, so the App needs only names from here; the kit itself is tagkit.h.
#include <cstdint>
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
class LINKTEXT;
class UseMap;
class Anchor1;
class MailToForm;
class HRForm;
class BGSound;
class Marquee;
class EMBEDITEM;
class Applet;
class Parametr;
class Bulleted;
class Numbered;
class Descriptive;
class FormatChar;
class Vowels;
class WebWiz;
forms::FormRef<LinkGraph> LinkGraphRef(App& app);
forms::FormRef<Video> VideoRef(App& app);
forms::FormRef<BGCOLOR> BGCOLORRef(App& app);
forms::FormRef<Metatags> MetatagsRef(App& app);
forms::FormRef<LINKTEXT> LINKTEXTRef(App& app);
forms::FormRef<UseMap> UseMapRef(App& app);
forms::FormRef<Anchor1> Anchor1Ref(App& app);
forms::FormRef<MailToForm> MailToFormRef(App& app);
forms::FormRef<HRForm> HRFormRef(App& app);
forms::FormRef<BGSound> BGSoundRef(App& app);
forms::FormRef<Marquee> MarqueeRef(App& app);
forms::FormRef<EMBEDITEM> EMBEDITEMRef(App& app);
forms::FormRef<Applet> AppletRef(App& app);
forms::FormRef<Parametr> ParametrRef(App& app);
forms::FormRef<Bulleted> BulletedRef(App& app);
forms::FormRef<Numbered> NumberedRef(App& app);
forms::FormRef<Descriptive> DescriptiveRef(App& app);
forms::FormRef<FormatChar> FormatCharRef(App& app);
forms::FormRef<Vowels> VowelsRef(App& app);
forms::FormRef<WebWiz> WebWizRef(App& app);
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

// The module texts of the link, element and applet dialogs that outlive one opening.
struct ElementAttributes {
    // The image map: the shape word ("Circle", "Rect", "Poly"; kept across openings), the pieces
    // of the last AREA line, and 1 once this opening wrote the MAP start tag.
    std::string AreaShape;
    std::string AreaCoordsAttribute;
    std::string AreaHrefAttribute;
    std::string AreaTargetAttribute;
    std::int16_t MapStarted = 0;
    // Background Sound's LOOP piece, emptied by each load of that dialog.
    std::string SoundLoopAttribute;
    // The applet's ALIGN piece, emptied by each load of the Java Applet dialog.
    std::string AppletAlignAttribute;
    // What the last click on the special-character palette chose; kept between clicks and
    // between openings of the palette.
    std::string CharacterToInsert;
};

// Shows a tag dialog modally by its form name; null for a form that is not part of the program
// yet (its menu items and buttons then stay disabled). FindTagDialog asks here.
using TagDialogOpener = void (*)(App&);
TagDialogOpener RegisteredTagDialog(std::string_view form);

// The page-properties dialog, as the new-page command shows it after writing the skeleton.
void ShowPageProperties(App& app);
// The page wizard, modal, on the active document.
void ShowWebWizard(App& app);

} // namespace ardentine
