#include "tessaly/ui/frmsplash.h"

#include "base/error.h"
#include "tessaly/app.h"
#include "tessaly/core/modforms.h"
#include "tessaly/core/modmain.h"
#include "tessaly/core/utilities.h"

namespace tessaly::ui {

namespace {
// Dark yellow: red 192, green 192, blue 0.
constexpr forms::Color DarkYellow = 192 + 192 * 256;
constexpr forms::Color Black = 0;

// Fields not named here, such as italics, keep the defaults of a new Font.
forms::Font font(const char* name, double size, bool bold = false) {
    forms::Font f;
    f.name = name;
    f.size = size;
    f.bold = bold;
    return f;
}
}

frmSplash::frmSplash(App& a) : forms::Form(*a.runtime, "frmSplash"), app(a) {
    move(0, 0, 6465, 2670);
    setBorderStyle(0);
    controlBox = false;
    minButton = false;
    maxButton = false;
    showInTaskbar = false;
    setBackColor(Black);

    // The frame starts at 0, 0 with the window's own size, so positions inside it equal positions
    // in the window.
    bvcSplash.move(0, 0, 6465, 2670);
    bvcSplash.setBackColor(Black);
    imgSplash.setContainer(&bvcSplash);
    // The picture ends at 120 + 2115 = 2235, which leaves 165 twips before the texts at 2400.
    imgSplash.move(120, 180, 2115, 2325);
    imgSplash.setStretch(true);

    lblProduct.move(2400, 180, 3855, 450);
    lblProduct.setAlignment(1);
    lblProduct.setFont(font("Times New Roman", 15.75, true));
    lblCopyright.move(2400, 720, 3855, 450);
    lblCopyright.setAlignment(1);
    lblCopyright.setWordWrap(true);
    lblCopyright.setFont(font("Arial", 8.25));
    lblVersion.move(2400, 1260, 3855, 255);
    lblVersion.setAlignment(1);
    lblVersion.setFont(font("Arial", 8.25, true));
    lblPicture.move(2400, 1980, 1800, 195);
    lblPicture.setFont(font("Arial", 6.75));
    lblPicture.setCaption("Brumble");
    lblArtist.move(2400, 2190, 1800, 195);
    lblArtist.setFont(font("Arial", 6.75));
    lblArtist.setCaption(ArtistCredit);
    lblWarning.move(4260, 1860, 2085, 690);
    lblWarning.setAlignment(2);
    lblWarning.setWordWrap(true);
    lblWarning.setFont(font("Arial", 6.75));
    lblWarning.setCaption(SplashWarning);
    // Every label needs the frame as its container, or it would not lie on it with the picture.
    for (forms::Label* l : {&lblProduct, &lblCopyright, &lblVersion, &lblPicture, &lblArtist, &lblWarning}) {
        l->setContainer(&bvcSplash);
        l->setForeColor(DarkYellow);
        l->setBackColor(Black);
        l->setBackStyleTransparent(true);
    }
    // It takes no input: nothing on it answers a click. (A disabled window would grey its
    // picture and texts.)

    onLoad = [this] { Form_Load(); };
}

void frmSplash::Form_Load() {
    base::tryStep([&] {
        const std::string picture = BuiltInPicture(app);
        // Without the file the image stays empty and the texts stand alone.
        if (PathExists(picture)) imgSplash.setPicture(picture);
    });
    base::tryStep([&] { BringToTop(app, *this); });
    // The frame is fitted again to the real inner area, which need not match the size set in the
    // constructor.
    base::tryStep([&] { bvcSplash.move(0, 0, scaleWidth(), scaleHeight()); });
    base::tryStep([&] {
        lblCopyright.setCaption(LegalCopyright);
        lblProduct.setCaption(ProductName);
        // The minor number is not padded: 2 and 5 give "Version 2.5".
        lblVersion.setCaption("Version " + std::to_string(VersionMajor) + "." + std::to_string(VersionMinor));
    });
    // Centred before it is shown, so it does not jump across the screen.
    base::tryStep([&] { CenterOnScreen(); });
    base::tryStep([&] { Show(); });
}

} // namespace tessaly::ui
