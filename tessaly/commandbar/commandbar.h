#pragma once
// The command bar of the main window: bands (the menu bar, menus and pop-ups, tool bars) holding
// tools (entries, buttons, combo boxes). The program reaches everything by name. A tool of the
// bar is one object in every band that shows it; a band may also hold tools of its own (the
// recent files, the window list), several of them with the same name. The bar keeps its layout
// in ".tb" files of our own readable format.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "forms/controls.h"
#include "forms/event.h"
#include "forms/qt/commandbar_view.h"

namespace tessaly::bar {

class CommandBar;
class Band;

enum class ToolKind { Button, Combo };
enum class BandKind { MenuBar, Popup, ToolBar };

// Error numbers the bar raises.
namespace err {
inline constexpr int ElementNotFound = 35601;   // no band or tool of that name or position
inline constexpr int InvalidFileFormat = 321;   // a layout file we cannot read
}

class Tool {
public:
    Tool(CommandBar& bar, long id, std::string name);
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;

    CommandBar& bar() const { return *bar_; }
    std::uint64_t serial() const { return serial_; }
    long id() const { return id_; }
    const std::string& name() const { return name_; }

    ToolKind kind() const { return kind_; }
    void setKind(ToolKind k);
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    const std::string& toolTipText() const { return toolTip_; }
    void setToolTipText(std::string t);
    // The status-bar text shown while the pointer is on the tool.
    const std::string& description() const { return description_; }
    void setDescription(std::string d);
    const std::string& category() const { return category_; }
    void setCategory(std::string c);
    // The band a menu entry opens as its sub-menu ("" for none).
    const std::string& subBand() const { return subBand_; }
    void setSubBand(std::string b);
    // A short text drawn as the tool's picture on a tool bar.
    const std::string& glyph() const { return glyph_; }
    void setGlyph(std::string g);
    // "F5", "Shift+F7", "Alt+X": the key that clicks the tool through the bar's key handling.
    const std::string& shortcut() const { return shortcut_; }
    void setShortcut(std::string s);
    bool enabled() const { return enabled_; }
    void setEnabled(bool b);
    bool visible() const { return visible_; }
    void setVisible(bool b);
    bool checked() const { return checked_; }
    void setChecked(bool b);
    // A separator stands before the tool wherever it shows.
    bool beginGroup() const { return beginGroup_; }
    void setBeginGroup(bool b);

    // --- combo tools
    const std::string& text() const { return text_; }
    void setText(std::string t);
    bool editable() const { return editable_; }     // the user may type into the box
    void setEditable(bool b);
    int comboWidth() const { return comboWidth_; }  // twips
    void setComboWidth(int w);
    int listCount() const { return static_cast<int>(list_.size()); }
    const std::vector<std::string>& list() const { return list_; }
    std::string listItem(int index) const;         // "" outside the list
    void addItem(std::string item);
    void clearList();
    int listIndex() const { return listIndex_; }
    // Selects an entry (its text becomes the tool's text) and raises ComboSelChange, also when
    // the entry was already selected; -1 selects none and raises nothing. Fails with 380 outside.
    void setListIndex(int index);

private:
    friend class CommandBar;
    void changed();
    CommandBar* bar_;
    std::uint64_t serial_;
    long id_;
    std::string name_;
    ToolKind kind_ = ToolKind::Button;
    std::string caption_, toolTip_, description_, category_, subBand_, glyph_, shortcut_;
    bool enabled_ = true, visible_ = true, checked_ = false, beginGroup_ = false;
    std::string text_;
    bool editable_ = false;
    int comboWidth_ = 1800;
    std::vector<std::string> list_;
    int listIndex_ = -1;
};

class Band {
public:
    Band(CommandBar& bar, std::string name, BandKind kind);
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    CommandBar& bar() const { return *bar_; }
    std::uint64_t serial() const { return serial_; }
    const std::string& name() const { return name_; }
    BandKind kind() const { return kind_; }
    void setKind(BandKind k);
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    bool visible() const { return visible_; }
    void setVisible(bool b);

    // --- its tools, by position from 0
    int toolCount() const { return static_cast<int>(tools_.size()); }
    Tool& tool(int position) const;                 // fails with 35601 outside
    Tool* findTool(const std::string& name) const;  // the first entry of that name
    const std::vector<Tool*>& tools() const { return tools_; }
    // A new tool of this band's own, at the end.
    Tool& addTool(long id, std::string name);
    // A tool of the bar (the same object wherever it stands), at the end.
    void insertTool(Tool& tool);
    // The same at a position (the customising dialog places tools where the user asks).
    void insertToolAt(Tool& tool, int position);
    void moveTool(int from, int to);
    void removeTool(int position);
    void removeAll();
    bool owns(const Tool& t) const;

    // Shows the band as a pop-up menu at the mouse; the chosen tool's Click follows.
    void PopupMenu();
    // Closes the band where it shows as a pop-up.
    void Hide();

    // The focus position while a tool of the band has the keyboard focus (-1: none).
    int currentToolPosition() const { return current_; }

private:
    friend class CommandBar;
    CommandBar* bar_;
    std::uint64_t serial_;
    std::string name_, caption_;
    BandKind kind_;
    bool visible_ = true;
    std::vector<Tool*> tools_;
    std::vector<std::unique_ptr<Tool>> own_;
    int current_ = -1;
};

// The bar docks along the top of its form like a picture box aligned there; its view tells it
// the height it needs.
class CommandBar : public forms::PictureBox, public forms::qt::CommandBarModel {
public:
    CommandBar(forms::Form* form, std::string name, int index = -1);
    ~CommandBar() override;
    const char* kind() const override { return "CommandBar"; }
    bool canFocus() const override { return false; }

    // --- bands
    int bandCount() const { return static_cast<int>(bands_.size()); }
    Band& band(int position) const;
    Band& band(const std::string& name) const;      // fails with 35601 when missing
    Band* findBand(const std::string& name) const;
    Band& addBand(std::string name, BandKind kind);
    void removeBand(const std::string& name);
    const std::vector<std::unique_ptr<Band>>& bands() const { return bands_; }

    // --- the bar's tools (in no band until inserted)
    Tool& tool(const std::string& name) const;      // fails with 35601 when missing
    Tool* findTool(const std::string& name) const;
    Tool& addTool(long id, std::string name);       // fails when the name is taken
    const std::vector<std::unique_ptr<Tool>>& tools() const { return tools_; }
    // Bands that show the tool.
    std::vector<Band*> bandsShowing(const Tool& t) const;

    // Recalculates the layout after tools, captions or visibility changed.
    void RecalcLayout();
    // Layout files; fail with 53 (missing), 75 (unwritable) or 321 (not a layout); a failed load
    // keeps the layout the bar had.
    void SaveLayout(const std::string& path, const std::string& unused = {});
    void LoadLayout(const std::string& path, const std::string& unused = {});
    std::string layoutText() const;
    void loadLayoutText(const std::string& text);
    // Forgets every band and tool.
    void clearLayout();

    // The bar's own customising dialog (modal).
    void Customize();
    // Gives the keyboard focus back after a combo choice and before the window closes.
    void ReleaseFocus();
    // The band that has the keyboard focus (nullptr: none) and the tool at its focus position.
    Band* activeBand() const { return activeBand_; }
    Tool* focusedTool() const;
    // Offered a key: true when one of the tools took it (a tool's shortcut clicks it; Alt with a
    // menu's access letter opens that menu).
    bool handleKey(int keyCode, int shift);

    // --- events (KeyDown is Control::onKeyDown: key code and shift)
    forms::Event<Tool&> onToolClick;
    forms::Event<Tool&> onComboSelChange;
    forms::Event<Band&> onBandOpen;
    forms::Event<Tool&> onMenuItemEnter;
    forms::Event<Tool&> onMenuItemExit;

    // --- what the user does (the Qt view and the tests)
    // Opens a menu or pop-up band: BandOpen.
    void userOpenBand(Band& b);
    // Clicks a tool as shown in `band` (nullptr: wherever it shows); a disabled or hidden tool
    // takes no click. Returns whether the click went through.
    bool userClickTool(Tool& t, Band* band = nullptr);
    // Opens the menus down to the tool, as a user does, and clicks it: "mnuFile", "miNew".
    bool userChoose(const std::string& bandName, const std::string& toolName);
    void userSelectCombo(Tool& t, int index);
    void userTypeCombo(Tool& t, const std::string& text);
    // A key in a combo tool of `band`: KeyDown first, then Up and Down step through the list.
    void userComboKey(Tool& t, Band& band, int keyCode, int shift = 0);
    void userEnterItem(Tool& t);
    void userExitItem(Tool& t);
    // Headless pop-ups: the next pop-up takes this answer (a tool name, or nullopt to dismiss).
    void answerPopup(std::optional<std::string> toolName) { popupAnswers_.push_back(std::move(toolName)); }
    const std::vector<std::string>& popupsShown() const { return popupsShown_; }
    const std::vector<std::string>& menusOpened() const { return menusOpened_; }
    // The height the view asked for (twips), 0 headless.
    int viewHeightTwips() const { return viewHeight_; }
    // The view gave the bar another height (its tools wrapped into more or fewer rows).
    forms::Event<> onHeightChange;

    // --- CommandBarModel (the Qt view)
    std::vector<forms::qt::BarBand> barBands() const override;
    void viewBandOpening(const std::string& band) override;
    void viewClick(std::uint64_t tool) override;
    void viewComboSelect(std::uint64_t tool, int index) override;
    void viewComboText(std::uint64_t tool, const std::string& text) override;
    void viewComboKey(std::uint64_t tool, const std::string& band, int keyCode, int shift) override;
    void viewItemEnter(std::uint64_t tool) override;
    void viewItemExit(std::uint64_t tool) override;
    void viewHeight(int twips) override;

    // Called by tools and bands when they change.
    void layoutChanged();
    std::uint64_t nextSerial() { return ++serial_; }
    Tool* toolBySerial(std::uint64_t serial) const;
    // Parts of the machinery: a removed tool stays alive until no bar event is running.
    void retire(std::unique_ptr<Tool> t);

private:
    friend class Tool;
    friend class Band;
    struct EventScope;
    void firePopupChoice(Band& b, Tool* chosen);
    void collect();
    forms::qt::CommandBarPeer* barPeer() const;

    std::vector<std::unique_ptr<Band>> bands_;
    std::vector<std::unique_ptr<Tool>> tools_;
    std::vector<std::unique_ptr<Tool>> retired_;
    std::vector<std::unique_ptr<Band>> retiredBands_;
    std::uint64_t serial_ = 0;
    int eventDepth_ = 0;
    Band* activeBand_ = nullptr;
    std::deque<std::optional<std::string>> popupAnswers_;
    std::vector<std::string> popupsShown_, menusOpened_;
    int viewHeight_ = 0;
};

// The access letter of a caption ("&File" gives 'F'), 0 when none.
char accessKey(const std::string& caption);
// "F5", "Shift+F5", "Ctrl+Alt+X" into a key code and shift state; false when not understood.
bool parseShortcut(const std::string& text, int& keyCode, int& shift);

} // namespace tessaly::bar
