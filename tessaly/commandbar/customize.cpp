/*
 * Builds the dialog that rearranges a command bar and applies each edit straight to the live bar.
 * Loading fills the band and category boxes; choosing a band lists its tools, choosing a category
 * lists the matching commands, and the buttons edit the chosen band, have the bar lay itself out
 * again and refill the list. Rows lead back to objects by position alone, so bands_ and commands_
 * must keep the order of their controls. While filling_ is set, the handlers that check it return
 * at once, so changes made by the code do not count as user edits.
 */
#include "tessaly/commandbar/customize.h"

#include <algorithm>
#include "base/error.h"
#include "tessaly/commandbar/commandbar.h"

namespace tessaly::bar {

namespace {
// Drops the access-key marks: "&Bold" gives "Bold", "Save && Close" gives "Save & Close", and a
// lone & at the end vanishes.
std::string plain(const std::string& caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') { out += '&'; ++i; }
            continue;
        }
        out += caption[i];
    }
    return out;
}
std::string shown(const Tool& t) {
    // A caption with nothing left once its marks are gone gives way to the tool's name.
    std::string c = plain(t.caption());
    if (c.empty()) c = t.name();
    return (t.beginGroup() ? "| " : "") + c;
}
// The categories in the order a user looks for them; others follow as found.
const std::vector<std::string> kCategoryOrder = {"File", "Edit", "Tags", "Tools", "Window", "Help",
                                                 "Built-In Menus", "Menus", "Hot Stuff", "Misc"};
} // namespace

CustomizeDialog::CustomizeDialog(forms::Runtime& runtime, CommandBar& b) : forms::Form(runtime, "frmCustomize"), bar(b) {
    setCaption("Customize Toolbars and Menus");
    setBorderStyle(3);
    minButton = false;
    maxButton = false;
    showInTaskbar = false;
    move(0, 0, 7800, 5460);

    // The band's tools on the left, the commands by category on the right, the add button
    // between them.
    lblBand.move(120, 120, 3300, 255);
    lblBand.setCaption("&Toolbar or menu:");
    cboBand.move(120, 390, 3300, 315);
    cboBand.setStyle(2);
    chkVisible.move(120, 780, 3300, 255);
    chkVisible.setCaption("&Show this toolbar");
    lstBandTools.move(120, 1110, 3300, 3015);
    chkGroup.move(120, 4200, 3300, 255);
    chkGroup.setCaption("Begins a &group");
    // The three buttons are 1080 wide with gaps of 30, so the last one ends at 3420, level with
    // the list above.
    cmdUp.move(120, 4560, 1080, 375);
    cmdUp.setCaption("Move &Up");
    cmdDown.move(1230, 4560, 1080, 375);
    cmdDown.setCaption("Move &Down");
    cmdRemove.move(2340, 4560, 1080, 375);
    cmdRemove.setCaption("&Remove");
    // Spans 3540 to 4020, which leaves 120 on either side: the left column ends at 3420 and the
    // right one starts at 4140.
    cmdAdd.move(3540, 2160, 480, 375);
    cmdAdd.setCaption("<<");
    cmdAdd.setToolTipText("Add the command to the toolbar or menu");
    lblCategory.move(4140, 120, 3420, 255);
    lblCategory.setCaption("C&ategory:");
    cboCategory.move(4140, 390, 3420, 315);
    cboCategory.setStyle(2);
    lstCommands.move(4140, 780, 3420, 2955);
    lblDescription.move(4140, 3810, 3420, 615);
    lblDescription.setWordWrap(true);
    cmdClose.move(6300, 4560, 1260, 375);
    cmdClose.setCaption("Close");
    cmdClose.setCancel(true);

    // Handlers are attached after the controls are set up, so none of the settings above can run
    // one.
    onLoad = [this] { Form_Load(); };
    cboBand.onClick = [this] { cboBand_Click(); };
    chkVisible.onClick = [this] { chkVisible_Click(); };
    lstBandTools.onClick = [this] { lstBandTools_Click(); };
    chkGroup.onClick = [this] { chkGroup_Click(); };
    cboCategory.onClick = [this] { cboCategory_Click(); };
    lstCommands.onClick = [this] { lstCommands_Click(); };
    cmdAdd.onClick = [this] { cmdAdd_Click(); };
    cmdRemove.onClick = [this] { cmdRemove_Click(); };
    cmdUp.onClick = [this] { cmdUp_Click(); };
    cmdDown.onClick = [this] { cmdDown_Click(); };
    cmdClose.onClick = [this] { cmdClose_Click(); };
}

void CustomizeDialog::Form_Load() {
    base::tryStep([&] { CenterOnScreen(); });
    filling_ = true;
    bands_.clear();
    // Tool bars first: they are what users change most.
    for (BandKind kind : {BandKind::ToolBar, BandKind::MenuBar, BandKind::Popup})
        for (auto& b : bar.bands())
            if (b->kind() == kind) bands_.push_back(b.get());
    for (Band* b : bands_) {
        std::string c = plain(b->caption());
        // A band without a caption reads as "Menu Bar"; the name in brackets tells bands with
        // equal captions apart.
        cboBand.AddItem((c.empty() ? std::string("Menu Bar") : c) + " (" + b->name() + ")");
    }
    std::vector<std::string> categories;
    // The break adds a category once, at its first tool; a category that no tool has is left out.
    for (const auto& c : kCategoryOrder)
        for (auto& t : bar.tools())
            if (t->category() == c) { categories.push_back(c); break; }
    // Picks up the categories outside the fixed order, each once. Tools with an empty category get
    // no entry, so they cannot be chosen on the right.
    for (auto& t : bar.tools())
        if (!t->category().empty() && std::find(categories.begin(), categories.end(), t->category()) == categories.end())
            categories.push_back(t->category());
    for (const auto& c : categories) cboCategory.AddItem(c);
    filling_ = false;
    // Selected only after filling_ is off, so that the clicks this raises get past the guards and
    // fill both lists.
    if (cboBand.listCount() > 0) cboBand.setListIndex(0);
    if (cboCategory.listCount() > 0) cboCategory.setListIndex(0);
}

// Null when no row is chosen or the row lies beyond bands_; callers must check.
Band* CustomizeDialog::chosenBand() const {
    int i = cboBand.listIndex();
    return i >= 0 && i < static_cast<int>(bands_.size()) ? bands_[static_cast<std::size_t>(i)] : nullptr;
}

Tool* CustomizeDialog::chosenCommand() const {
    int i = lstCommands.listIndex();
    return i >= 0 && i < static_cast<int>(commands_.size()) ? commands_[static_cast<std::size_t>(i)] : nullptr;
}

// Rebuilds the list after a change of band or an edit, then selects the given row; -1 means none.
// filling_ is a plain flag, not a counter, and is cleared here, so do not call this while the
// caller still needs the guard.
void CustomizeDialog::fillBandTools(int select) {
    filling_ = true;
    lstBandTools.Clear();
    if (Band* b = chosenBand())
        for (Tool* t : b->tools()) lstBandTools.AddItem(shown(*t));
    filling_ = false;
    // Without a row to select, the handler is called directly, so that the buttons are disabled
    // instead of keeping the state of the former row.
    if (select >= 0 && select < lstBandTools.listCount()) lstBandTools.setListIndex(select);
    else lstBandTools_Click();
}

void CustomizeDialog::cboBand_Click() {
    if (filling_) return;
    Band* b = chosenBand();
    // Guarded because setting the check box would otherwise run chkVisible_Click and write the
    // value back to the band.
    filling_ = true;
    chkVisible.setEnabled(b && b->kind() == BandKind::ToolBar);
    chkVisible.setValue(b && b->visible() ? 1 : 0);
    filling_ = false;
    fillBandTools(-1);
}

void CustomizeDialog::chkVisible_Click() {
    if (filling_) return;
    if (Band* b = chosenBand()) {
        b->setVisible(chkVisible.value() == 1);
        bar.RecalcLayout();
    }
}

void CustomizeDialog::lstBandTools_Click() {
    if (filling_) return;
    Band* b = chosenBand();
    int i = lstBandTools.listIndex();
    // The order of the tests matters: b->tool(i) and b->toolCount() below are reached only when
    // has is true.
    bool has = b && i >= 0 && i < b->toolCount();
    filling_ = true;
    chkGroup.setValue(has && b->tool(i).beginGroup() ? 1 : 0);
    filling_ = false;
    chkGroup.setEnabled(has);
    cmdRemove.setEnabled(has);
    cmdUp.setEnabled(has && i > 0);
    cmdDown.setEnabled(has && i + 1 < b->toolCount());
}

void CustomizeDialog::chkGroup_Click() {
    if (filling_) return;
    Band* b = chosenBand();
    int i = lstBandTools.listIndex();
    if (!b || i < 0 || i >= b->toolCount()) return;
    b->tool(i).setBeginGroup(chkGroup.value() == 1);
    bar.RecalcLayout();
    // The row's text carries the "| " mark of a group, so the list is rebuilt with the same row
    // selected.
    fillBandTools(i);
}

void CustomizeDialog::cboCategory_Click() {
    if (filling_) return;
    std::string category = cboCategory.list(cboCategory.listIndex());
    filling_ = true;
    lstCommands.Clear();
    commands_.clear();
    for (auto& t : bar.tools())
        if (t->category() == category) commands_.push_back(t.get());
    // Tools that read alike (the application tools before they are set up) show their names.
    for (Tool* t : commands_) {
        std::string row = shown(*t);
        int alike = 0;
        // The count includes the tool itself, so only 2 or more means a clash: two tools reading
        // "Run" both get their names added.
        for (Tool* o : commands_) alike += shown(*o) == row ? 1 : 0;
        lstCommands.AddItem(alike > 1 ? row + " (" + t->name() + ")" : row);
    }
    filling_ = false;
    // The new list has no chosen command yet, so the former description must go.
    lblDescription.setCaption("");
}

void CustomizeDialog::lstCommands_Click() {
    if (filling_) return;
    Tool* t = chosenCommand();
    lblDescription.setCaption(t ? t->description() : std::string());
}

void CustomizeDialog::cmdAdd_Click() {
    Band* b = chosenBand();
    Tool* t = chosenCommand();
    if (!b || !t) return;
    // Goes below the chosen row, or to the end without one: with row 2 chosen it lands at 3. The
    // new row is then selected, so further commands follow in the order they were added.
    int at = lstBandTools.listIndex() >= 0 ? lstBandTools.listIndex() + 1 : b->toolCount();
    b->insertToolAt(*t, at);
    bar.RecalcLayout();
    fillBandTools(at);
}

void CustomizeDialog::cmdRemove_Click() {
    Band* b = chosenBand();
    int i = lstBandTools.listIndex();
    if (!b || i < 0 || i >= b->toolCount()) return;
    b->removeTool(i);
    bar.RecalcLayout();
    // Stays on the same position, or on the new last row: removing row 3 of 4 selects row 2.
    // Removing the only tool gives -1, which selects nothing.
    fillBandTools(std::min(i, b->toolCount() - 1));
}

void CustomizeDialog::cmdUp_Click() {
    Band* b = chosenBand();
    int i = lstBandTools.listIndex();
    if (!b || i <= 0 || i >= b->toolCount()) return;
    b->moveTool(i, i - 1);
    bar.RecalcLayout();
    fillBandTools(i - 1);
}

void CustomizeDialog::cmdDown_Click() {
    Band* b = chosenBand();
    int i = lstBandTools.listIndex();
    // Checked here as well as by the button's enabled state, since both neighbours must exist for
    // the move.
    if (!b || i < 0 || i + 1 >= b->toolCount()) return;
    b->moveTool(i, i + 1);
    bar.RecalcLayout();
    fillBandTools(i + 1);
}

void CustomizeDialog::cmdClose_Click() { Unload(); }

} // namespace tessaly::bar
