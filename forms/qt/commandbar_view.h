#pragma once
// A command bar (menu bar, tool bars, sub-menus, pop-ups and combo tools) as its Qt view sees it.
// No Qt types here: a program's own command-bar control implements CommandBarModel, and the Qt
// backend gives any control that does the view made by makeCommandBarPeer as its peer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "forms/control.h"

class QWidget;

namespace forms::qt {

// One entry of a band. A tool that stands in several bands has the same id in each.
struct BarTool {
    std::uint64_t id = 0;
    std::string name, caption, toolTip, description, shortcut, glyph, subBand;
    bool combo = false, editable = false;
    bool enabled = true, visible = true, checked = false, beginGroup = false;
    std::string text;
    std::vector<std::string> list;
    int listIndex = -1;
    int comboWidth = 0;          // twips
    bool operator==(const BarTool&) const = default;
};

enum class BarBandKind { MenuBar, Popup, ToolBar };

struct BarBand {
    std::uint64_t id = 0;
    std::string name, caption;
    BarBandKind kind = BarBandKind::ToolBar;
    bool visible = true;
    std::vector<BarTool> tools;
    bool operator==(const BarBand&) const = default;
};

// What the view reads and what it reports; the model fires its own events from these calls.
class CommandBarModel {
public:
    virtual ~CommandBarModel() = default;
    virtual std::vector<BarBand> barBands() const = 0;
    virtual void viewBandOpening(const std::string& band) = 0;        // before a menu is drawn
    virtual void viewClick(std::uint64_t tool) = 0;
    virtual void viewComboSelect(std::uint64_t tool, int index) = 0;  // also the arrow keys
    virtual void viewComboText(std::uint64_t tool, const std::string& text) = 0;  // typing
    // A key pressed while a combo tool of `band` has the focus, before the combo acts on it.
    virtual void viewComboKey(std::uint64_t tool, const std::string& band, int keyCode, int shift) = 0;
    virtual void viewItemEnter(std::uint64_t tool) = 0;
    virtual void viewItemExit(std::uint64_t tool) = 0;
    // The height in twips the bar needs at its present width, so the form can lay out below it.
    virtual void viewHeight(int twips) = 0;
};

// The side of the peer that the model calls, beyond ControlPeer::changed; the model finds it on
// its peer by dynamic_cast.
class CommandBarPeer {
public:
    virtual ~CommandBarPeer() = default;
    // Shows a band as a pop-up menu at the mouse; the chosen tool's id, 0 when dismissed.
    virtual std::uint64_t popup(const std::string& band) = 0;
    // Opens a menu of the menu bar as its access key does.
    virtual void openMenu(const std::string& band) = 0;
    // Gives the keyboard focus back to the window that had it before the bar took it.
    virtual void releaseFocus() = 0;
};

// Screenshots (tests): the bar's window with one of its menus open over it, as a PNG: a menu of
// the menu bar, or a sub-menu shown beside the menu that holds it.
bool grabWithMenuOpen(Control& bar, const std::string& band, const std::string& pngPath);

// The Qt view for `control` when it implements CommandBarModel, placed in `parent`; nullptr for
// any other control. The backend calls this before it makes a peer of its own.
std::unique_ptr<ControlPeer> makeCommandBarPeer(Control& control, QWidget* parent);

} // namespace forms::qt
