#pragma once
// The splash: a borderless window with the program's picture, name and version, shown while
// the settings are read; the main window's load unloads it.
#include "forms/runtime.h"
#include "tessaly/controls/usercontrols.h"

namespace tessaly {
class App;
namespace ui {

class frmSplash : public forms::Form {
public:
    explicit frmSplash(App& app);
    App& app;

    controls::BevelContainer bvcSplash{this, "bvcSplash"};
    forms::Image imgSplash{this, "imgSplash"};
    forms::Label lblProduct{this, "lblProduct"};
    forms::Label lblCopyright{this, "lblCopyright"};
    forms::Label lblVersion{this, "lblVersion"};
    forms::Label lblPicture{this, "lblPicture"};
    forms::Label lblArtist{this, "lblArtist"};
    forms::Label lblWarning{this, "lblWarning"};

    void Form_Load();
};

// Texts of the splash that the version information holds.
inline constexpr const char* LegalCopyright = "Copyright \xC2\xA9 1998 The Tessaly Team.\r\nAll rights reserved.";
inline constexpr const char* ArtistCredit = "Drawn at the Tessaly Studio";
inline constexpr const char* SplashWarning =
    "This program is protected by copyright law. See Help, About for details.";

} // namespace ui
} // namespace tessaly
