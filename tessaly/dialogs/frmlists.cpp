#include "tessaly/dialogs/frmlists.h"

#include <string>
#include "base/error.h"
#include "base/strings.h"
#include "tessaly/app.h"
#include "tessaly/core/modforms.h"
#include "tessaly/core/modmain.h"
#include "tessaly/dialogs/dialogkit.h"

namespace tessaly::ui {

namespace {

enum ListType { Bulleted = 0, Numbered = 1, Definition = 2, None = 3 };

constexpr const char* CrLf = "\r\n";
constexpr const char* ItemIndent = "    ";

// The parts of each list type.
struct ListParts {
    const char* opening;
    const char* closing;
    const char* itemTag;
};
const ListParts Parts[] = {{"<UL", "</UL>", "    <LI>"},
                           {"<OL", "</OL>", "    <LI>"},
                           {"<DL", "</DL>", "    <DT>"},
                           {"", "", "    <LI>"}};

// The TYPE values of the item-type options; "" writes no attribute.
const char* const BulletTypes[] = {"", "circle", "disk", "square", ""};
const char* const NumberTypes[] = {"1", "I", "i", "A", "a"};

} // namespace

frmLists::frmLists(App& a) : forms::Form(*a.runtime, "frmLists"), app(a) {
    SetUpFixedDialog(*this, "Insert List", 6465, 5355);
    int tab = 0;

    fraListType.setCaption("List Type");
    fraListType.move(120, 120, 2895, 1575);
    const char* types[] = {"Bulleted", "Numbered", "Definition", "None, Just add list items"};
    for (int i = 0; i < 4; ++i) {
        forms::OptionButton& o = optListType.load(i);
        o.setCaption(types[i]);
        o.setContainer(&fraListType);
        o.move(150, 270 + i * 315, 2625, 255);
        o.setTabIndex(tab++);
        o.onClick = [this, i] { optListType_Click(i); };
    }
    FrameItemType.move(3135, 120, 3135, 1575);
    for (int i = 0; i < 5; ++i) {
        forms::OptionButton& o = optItemType.load(i);
        o.setContainer(&FrameItemType);
        o.move(150, 240 + i * 255, 2835, 255);
        o.setTabIndex(tab++);
    }
    lblHeader.setCaption("List Header Text:");
    lblHeader.move(120, 1815, 6150, 240);
    txtHeader.move(120, 2055, 6150, 315);
    txtHeader.setTabIndex(tab++);
    lblItems.setCaption("Enter each List Item on a Separate Line:");
    lblItems.move(120, 2490, 6150, 240);
    txtItems.move(120, 2730, 6150, 1575);
    txtItems.setMultiLine(true);
    txtItems.setScrollBars(2);
    txtItems.setTabIndex(tab++);
    MakeActionButtons(cmdAction, 6270, 4425, [this](int i) { cmdAction_Click(i); });
    cmdAction(0).setTabIndex(tab++);
    cmdAction(1).setTabIndex(tab++);
    onLoad = [this] { Form_Load(); };
    onUnload = [this](int& c) { Form_Unload(c); };
}

void frmLists::Form_Load() {
    base::tryStep([&] { RestoreFormPlacement(app, *this, "Center"); });
    optListType(Bulleted).setValue(true);   // its Click sets the item types
    optItemType(0).setValue(true);
}

void frmLists::Form_Unload(int&) { SaveFormPlacement(app, *this); }

void frmLists::optListType_Click(int index) { SetItemTypeOptions(index); }

void frmLists::SetItemTypeOptions(int listType) {
    if (listType == Bulleted || listType == Numbered) {
        const bool bullets = listType == Bulleted;
        FrameItemType.setCaption(bullets ? "Bullet Style" : "List Number Style");
        const char* bulletCaptions[] = {"Bullet", "Circle", "Disk", "Square", ""};
        const char* numberCaptions[] = {"1, 2, 3", "I, II, III", "i, ii, iii", "A, B, C", "a, b, c"};
        for (int i = 0; i < 5; ++i) optItemType(i).setCaption(bullets ? bulletCaptions[i] : numberCaptions[i]);
        optItemType(4).setVisible(!bullets);
        FrameItemType.setVisible(true);
        FrameItemType.setEnabled(true);
        lblHeader.setVisible(true);
        lblHeader.setEnabled(true);
        txtHeader.setVisible(true);
        txtHeader.setEnabled(true);
    } else {
        FrameItemType.setVisible(false);
        lblHeader.setEnabled(false);
        txtHeader.setEnabled(false);
    }
}

void frmLists::cmdAction_Click(int index) {
    if (index == 0) InsertListTags();
    Unload();
}

void frmLists::InsertListTags() {
    ErrorRule step(app, "InsertList");
    int type = Bulleted;
    std::string opening, closing, itemTag, header, items;
    std::size_t caret = 0;
    step([&] {
        for (int i = 0; i < 4; ++i)
            if (optListType(i).value()) type = i;
        opening = Parts[type].opening;
        closing = Parts[type].closing;
        itemTag = Parts[type].itemTag;
    });
    step([&] {
        int option = 0;
        for (int i = 0; i < 5; ++i)
            if (optItemType(i).value()) option = i;
        std::string value;
        if (type == Bulleted) value = BulletTypes[option];
        if (type == Numbered) value = NumberTypes[option];
        if (!value.empty()) opening += " TYPE=\"" + value + "\"";
    });
    step([&] {
        if (type != None) opening += std::string(">") + CrLf;
    });
    step([&] {
        const std::string trimmed = base::Trim(txtHeader.text());
        if (type != None && !trimmed.empty()) header = "<LH>" + trimmed + "</LH>" + CrLf;
    });
    step([&] {
        const std::string definition = type == Definition ? std::string(ItemIndent) + "<DD>" + CrLf : "";
        const std::string& text = txtItems.text();
        std::size_t from = 0;
        for (std::size_t at = text.find(CrLf); at != std::string::npos; at = text.find(CrLf, from)) {
            items += itemTag + text.substr(from, at - from) + CrLf + definition;
            from = at + 2;
        }
        items += itemTag + text.substr(from);
        if (type != None) items += CrLf + definition;
    });
    step([&] { ReplaceDocumentSelection(app, opening + header + items); });
    step([&] { caret = DocumentBox(app).selStart(); });
    step([&] { ReplaceDocumentSelection(app, closing); });
    step([&] { DocumentBox(app).setSelStart(static_cast<long long>(caret)); });
}

} // namespace tessaly::ui
