#include "ardentine/tagdialogs/edittag.h"

#include <algorithm>
#include <initializer_list>
#include "ardentine/app.h"
#include "ardentine/editor/documentwindows.h"
#include "ardentine/editor/findreplace.h"
#include "ardentine/editor/form2.h"
#include "ardentine/editor/tagcommands.h"
#include "ardentine/tagdialogs/alignpreview.h"
#include "ardentine/tagdialogs/applet.h"
#include "ardentine/tagdialogs/elements.h"
#include "ardentine/tagdialogs/formatchar.h"
#include "ardentine/tagdialogs/hyperlink.h"
#include "ardentine/tagdialogs/linkgraph.h"
#include "ardentine/tagdialogs/pageproperties.h"
#include "ardentine/tagdialogs/tagkit.h"
#include "base/error.h"
#include "base/strings.h"

namespace ardentine {

using base::tryStep;

namespace edittag {

TagKind KindOf(std::string_view tagText) {
    struct Prefix {
        const char* upper;
        TagKind kind;
    };
    static const Prefix prefixes[] = {{"IMG", TagKind::Image},      {"APPLET", TagKind::Applet},
                                      {"PARAM", TagKind::Parameter}, {"A HREF", TagKind::Hyperlink},
                                      {"BODY", TagKind::Body},       {"FONT", TagKind::Font},
                                      {"HR", TagKind::Rule}};
    for (const Prefix& p : prefixes)
        if (base::startsWithNoCase(tagText, p.upper)) return p.kind;
    return TagKind::Other;
}

FoundTag FindEditedTag(std::string_view text, std::size_t caret) {
    FoundTag t;
    caret = std::min(caret, text.size());
    // The character at the caret is not looked at: a caret right before a "<" takes the tag before.
    std::size_t s = caret;
    while (s > 0 && text[s - 1] != '<') --s;
    if (s == 0) return t;
    --s;
    std::size_t e = text.find('>', s);
    if (e == std::string_view::npos) e = text.size() - 1;   // the tag runs to the end of the text
    t.found = true;
    t.start = s;
    t.length = e - s + 1;
    t.startTag = std::string(text.substr(s + 1, e - s));
    t.tagText = t.startTag;
    t.kind = KindOf(t.startTag);
    if (t.kind != TagKind::Hyperlink) return t;
    // The whole element, through the first "</A>" after the start tag; without one the start tag
    // alone.
    const std::size_t close = textsearch::forward(text, "</A>", e + 1, true);
    if (close == std::string_view::npos) return t;
    const std::size_t z = close + 3;
    t.length = z - s + 1;
    t.tagText = std::string(text.substr(s + 1, z - s));
    t.linkText = std::string(text.substr(e + 1, close - e - 1));
    return t;
}

} // namespace edittag

const std::string& GetTagAttribute(ui::Form2& window, std::string_view startTag, std::string_view name) {
    window.TagAttributeValue = tagkit::GetTagAttribute(startTag, name);
    return window.TagAttributeValue;
}

namespace {

using edittag::FoundTag;
using edittag::TagKind;

// What filling a dialog needs: the window whose reader and state it uses and the start tag.
struct Filler {
    ui::Form2& window;
    const FoundTag& tag;

    std::string value(std::string_view name) const { return GetTagAttribute(window, tag.startTag, name); }
    bool word(std::string_view w) const { return tagkit::HasTagWord(tag.startTag, w); }
    template <class Box>
    void put(Box& box, std::string_view name) const {
        const std::string v = value(name);
        tryStep([&] { box.setText(v); });
    }
    template <class Box>
    void putText(Box& box, const std::string& text) const {
        tryStep([&] { box.setText(text); });
    }
    // A check box ticked (its Click runs, as the user's tick does).
    static void tick(forms::CheckBox& box) { tryStep([&] { box.setValue(1); }); }
    // A list-only align list: the entry the ALIGN value stands for, as a choice from the list.
    void align(forms::ComboBox& list) const {
        const int entry = tagkit::AlignEntryIndex(value("ALIGN="));
        if (entry >= 0) tryStep([&] { list.setListIndex(entry); });
    }
};

// Text boxes of a dialog and the attributes they show.
template <class Dialog>
struct BoxRow {
    forms::TextBox Dialog::*box;
    const char* attribute;
};
template <class Dialog>
void putBoxes(const Filler& f, Dialog& d, std::initializer_list<BoxRow<Dialog>> rows) {
    for (const BoxRow<Dialog>& row : rows) f.put(d.*row.box, row.attribute);
}

// The dialog loaded (its Load runs), filled, then shown modally; nothing when it fails to load.
template <class Dialog, class Fill>
void fillAndShow(forms::FormRef<Dialog>& form, Fill fill) {
    Dialog* d = nullptr;
    tryStep([&] { d = &form(); });
    if (!d) return;
    fill(*d);
    tryStep([&] { d->Show(true); });
}

void editImage(App& app, const Filler& f) {
    f.value("ALT=");
    ui::Video* video = nullptr;
    fillAndShow(app.LinkGraph, [&](ui::LinkGraph& image) {
        tryStep([&] { video = &app.Video(); });
        if (!video) return;
        tryStep([&] { video->Hide(); });
        f.putText(image.Alt, f.window.TagAttributeValue);
        f.put(video->Text1, "DYNSRC=");
        f.put(video->Combo2, "LOOP=");
        f.put(video->Combo1, "START=");
        if (f.word("CONTROLS")) Filler::tick(video->SSCheck1);
        const std::string map = f.value("USEMAP=");
        if (!map.empty()) {
            Filler::tick(video->SSCheck2);
            f.putText(video->Text7, tagkit::WithoutHash(map));
        }
        if (f.word("ISMAP")) Filler::tick(video->SSCheck3);
        BuildVideoAttributes(app);
        putBoxes<ui::LinkGraph>(f, image, {{&ui::LinkGraph::Text1, "WIDTH="}, {&ui::LinkGraph::Text2, "HEIGHT="},
                                           {&ui::LinkGraph::GraphText, "SRC="}, {&ui::LinkGraph::Text3, "BORDER="},
                                           {&ui::LinkGraph::Text8, "LOWSRC="}});
        f.align(image.Combo1);
        putBoxes<ui::LinkGraph>(f, image, {{&ui::LinkGraph::Text4, "VSPACE="}, {&ui::LinkGraph::Text5, "HSPACE="}});
    });
}

void editApplet(App& app, const Filler& f) {
    fillAndShow(app.Applet, [&](ui::Applet& d) {
        putBoxes<ui::Applet>(f, d, {{&ui::Applet::Text4, "ALT="}, {&ui::Applet::Text3, "WIDTH="},
                                    {&ui::Applet::Text2, "HEIGHT="}, {&ui::Applet::Text1, "CODE="},
                                    {&ui::Applet::Text5, "CODEBASE="}});
        f.align(d.Combo1);
        putBoxes<ui::Applet>(f, d, {{&ui::Applet::Text6, "VSPACE="}, {&ui::Applet::Text7, "HSPACE="}});
    });
}

void editParameter(App& app, const Filler& f) {
    fillAndShow(app.Parametr, [&](ui::Parametr& d) {
        putBoxes<ui::Parametr>(f, d, {{&ui::Parametr::Text1, "NAME="}, {&ui::Parametr::Text2, "VALUE="}});
    });
}

void editHyperlink(App& app, const Filler& f) {
    fillAndShow(app.LINKTEXT, [&](ui::LINKTEXT& d) {
        f.put(d.httpsite, "HREF=");
        f.put(d.Combo1, "TARGET=");
        f.putText(d.LText1, f.tag.linkText);
    });
}

void editBody(App& app, const Filler& f) {
    // Its load selects the document's BODY tag and fills the boxes; the tag at the caret then
    // fills them again.
    fillAndShow(app.BGCOLOR, [&](ui::BGCOLOR& d) { d.fillFromBodyTag(f.tag.startTag); });
}

void editFont(App& app, const Filler& f) {
    fillAndShow(app.FormatChar, [&](ui::FormatChar& d) {
        f.put(d.Combo3, "FACE=");
        f.put(d.Combo1, "SIZE=");
        f.putText(d.Text1, tagkit::WithoutHash(f.value("COLOR=")));
    });
}

void editRule(App& app, const Filler& f) {
    fillAndShow(app.HRForm, [&](ui::HRForm& d) {
        putBoxes<ui::HRForm>(f, d, {{&ui::HRForm::Text2, "WIDTH="}, {&ui::HRForm::Text1, "SIZE="}});
        if (f.word("NOSHADE")) Filler::tick(d.SSCheck1);
        const std::string align = base::UCase(f.value("ALIGN="));
        forms::OptionButton* option = align == "LEFT"     ? &d.Option1
                                      : align == "RIGHT"  ? &d.Option2
                                      : align == "CENTER" ? &d.Option3
                                                          : nullptr;
        if (option) tryStep([&] { option->setValue(true); });
    });
}

} // namespace

void EditTag(App& app) {
    ui::Form2* window = ActiveDocument(app);
    if (!window) return;
    forms::RichTextBox& editor = window->RichTextBox1;
    auto& tc = app.tagCommands;
    tc.EditTagMode = 1;
    const FoundTag tag = edittag::FindEditedTag(editor.text(), editor.selStart());
    if (!tag.found) {
        tc.EditTagMode = 0;
        return;
    }
    window->EditedTagText = tag.tagText;
    tryStep([&] {
        editor.setSelStart(static_cast<long long>(tag.start));
        editor.setSelLength(static_cast<long long>(tag.length));
    });
    const Filler f{*window, tag};
    switch (tag.kind) {
    case TagKind::Image: editImage(app, f); break;
    case TagKind::Applet: editApplet(app, f); break;
    case TagKind::Parameter: editParameter(app, f); break;
    case TagKind::Hyperlink: editHyperlink(app, f); break;
    case TagKind::Body: editBody(app, f); break;
    case TagKind::Font: editFont(app, f); break;
    case TagKind::Rule: editRule(app, f); break;
    case TagKind::Other: break;
    }
    // The dialogs clear it as they unload; a dialog that failed to open must not leave the next
    // tag command replacing the selection.
    tc.EditTagMode = 0;
}

void wireEditTag(ui::Form2& window) {
    window.mnuEditTag.onClick = [&window] { EditTag(window.app); };
}

} // namespace ardentine
