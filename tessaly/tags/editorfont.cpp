// The editor font: chosen in the font dialog, kept as the template "rtffont.dat".
#include "base/error.h"
#include "tessaly/app.h"
#include "tessaly/documents/frmeditor.h"
#include "tessaly/tags/dialoghooks.h"
#include "tessaly/tags/frmrtfdummy.h"
#include "tessaly/tags/modrtfmanipulate.h"

namespace tessaly {

namespace ui {
frmRTFDummy::frmRTFDummy(App& a) : forms::Form(*a.runtime, "frmRTFDummy"), app(a) {
    setCaption("Dummy RTF form");
    setVisible(false);
    rtfDummy.setTextRTF(RtfDummyContent);
}
} // namespace ui

namespace {

void unloadDummy(App& app) {
    for (forms::Form* f : app.runtime->forms())
        if (f->name() == "frmRTFDummy") f->Unload();
}

void chooseEditorFont(App& app) {
    ModMain& m = app.modMain;
    const FontChoice choice = ShowFontDialog(app, FontDialogUse::EditorFont);
    if (choice.bCancel || choice.pFontName.empty()) return;
    const std::string face = choice.pFontName;
    m.giEditorFontSize = choice.pFontSize != 0 ? choice.pFontSize : 8;

    // A fresh dummy box, so the template starts from its designed content.
    unloadDummy(app);
    ui::frmRTFDummy& dummy = app.runtime->newForm<ui::frmRTFDummy>(app);
    dummy.Load();
    forms::RichTextBox& box = dummy.rtfDummy;
    box.setSelRTF("");
    forms::Font font = box.font();
    font.name = face;
    font.size = m.giEditorFontSize;
    box.setFont(font);
    box.setSelStart(0);
    box.setSelLength(static_cast<long long>(box.text().size()));
    const std::string rtf = box.selRTF();
    box.SaveFile(m.gsRtfFontFile);

    // Where the face stands in the template's font table, it becomes font 2 of every rebuild.
    for (int i = 1; i <= 4; ++i) {
        const std::string number = "{\\f" + std::to_string(i);
        const std::string entry = ExtractFontEntry(rtf, number + "\\");
        if (!entry.empty() && FontNameFromEntry(entry) == face) m.gsEditorFont = "{\\f2" + entry.substr(number.size());
    }

    for (ui::frmEditor* w : DocumentWindows(app)) {
        if (!w->visible()) continue;
        forms::RichTextBox& doc = w->txtEditor;
        const std::string text = doc.text();
        const std::size_t start = doc.selStart(), length = doc.selLength();
        doc.LoadFile(m.gsRtfFontFile);
        doc.setText(text);
        doc.setSelStart(static_cast<long long>(start));
        doc.setSelLength(static_cast<long long>(length));
        // Reloading is a change, also of an empty document.
        w->IsDirty = true;
        if (m.gbHighlightTags) HighlightTags(app, doc);
    }
    unloadDummy(app);
}

} // namespace

void ChooseEditorFont(App& app) {
    // Any failure ends the command at once, without a message.
    base::tryStep([&] { chooseEditorFont(app); });
}

} // namespace tessaly
