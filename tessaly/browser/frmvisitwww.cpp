/*
 * Shows one picture in a borderless window centred on the screen and closes it on a click or on
 * Escape, Return or Space. The constructor sets a default size and wires the handlers; on load the
 * picture is set, the window takes the size read from the PNG header, and the result is centred.
 */
#include "tessaly/browser/frmvisitwww.h"

#include <fstream>
#include "base/error.h"
#include "tessaly/app.h"

namespace tessaly {

// Reads just the first 24 bytes: the 8-byte signature, then the first chunk's length and type,
// then width at offset 16 and height at 20. The outputs are written on success alone, so after a
// false return the caller's values stand.
bool PngSize(const std::string& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (int i = 0; i < 8; ++i)
        if (head[i] != signature[i]) return false;
    auto be32 = [&](int at) {
        // PNG stores numbers with the high byte first: 00 00 01 90 gives 256 + 144 = 400.
        return (static_cast<long>(head[at]) << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    const long w = be32(16), h = be32(20);
    if (w <= 0 || h <= 0 || w > 10000 || h > 10000) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

namespace ui {

frmVisitWWW::frmVisitWWW(App& a) : forms::Form(*a.runtime, "frmVisitWWW"), app(a) {
    setCaption("Velleton FTP");
    move(0, 0, 6000, 3900);
    setBorderStyle(0);
    controlBox = false;
    minButton = false;
    maxButton = false;
    showInTaskbar = false;
    Image1.move(0, 0, 6000, 3900);
    Image1.setToolTipText("Click to close");
    Image1.onClick = [this] { Image1_Click(); };
    // Without a mouse the keyboard closes it too.
    onKeyDown = [this](int& key, int) {
        if (key == forms::key::Escape || key == forms::key::Return || key == forms::key::Space) Unload();
    };
    onLoad = [this] { Form_Load(); };
}

void frmVisitWWW::Form_Load() {
    base::tryStep([&] {
        const std::string picture = app.modMain.gsAppPath + VisitPicture;
        Image1.setPicture(picture);
        const forms::ScreenInfo screen = app.runtime->screen();
        int w = 0, h = 0;
        if (PngSize(picture, w, h)) {
            // The window takes exactly the picture's size.
            const int tw = w * screen.twipsPerPixelX, th = h * screen.twipsPerPixelY;
            Image1.move(0, 0, tw, th);
            move(left(), top(), tw, th);
        }
        // Centring comes after the resize because it uses the final width() and height().
        move((screen.width - width()) / 2, (screen.height - height()) / 2, width(), height());
    });
}

void frmVisitWWW::Image1_Click() { Unload(); }

} // namespace ui
} // namespace tessaly
