#pragma once
// The standard controls the programs' forms are made of.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>
#include "forms/control.h"
#include "forms/rtf.h"

namespace forms {

class Label : public Control {
public:
    using Control::Control;
    const char* kind() const override { return "Label"; }
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    int alignment() const { return alignment_; }       // 0 left, 1 right, 2 centre
    void setAlignment(int a) { alignment_ = a; notify(Prop::Other); }
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool b) { autoSize_ = b; }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool b) { wordWrap_ = b; notify(Prop::Other); }
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int b) { borderStyle_ = b; notify(Prop::Other); }
    bool backStyleTransparent() const { return transparent_; }
    void setBackStyleTransparent(bool b) { transparent_ = b; notify(Prop::Colors); }
    Event<> onChange;
    bool canFocus() const override { return false; }
private:
    std::string caption_;
    int alignment_ = 0, borderStyle_ = 0;
    bool autoSize_ = false, wordWrap_ = false, transparent_ = false;
};

// Single-line or multi-line text box. Setting Text fires Change (not when unchanged).
class TextBox : public Control {
public:
    TextBox(Form* form, std::string name, int index = -1);
    const char* kind() const override { return "TextBox"; }
    const std::string& text() const { return text_; }
    void setText(std::string_view t);
    std::size_t selStart() const { return selStart_; }
    std::size_t selLength() const { return selLength_; }
    std::string selText() const { return text_.substr(selStart_, selLength_); }
    void setSelStart(long long p);
    void setSelLength(long long n);
    void setSelText(std::string_view t);
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool b) { multiLine_ = b; notify(Prop::Other); }
    bool locked() const { return locked_; }
    void setLocked(bool b) { locked_ = b; notify(Prop::Locked); }
    int maxLength() const { return maxLength_; }       // 0: no limit
    void setMaxLength(int n) { maxLength_ = n; }
    const std::string& passwordChar() const { return passwordChar_; }
    void setPasswordChar(std::string c) { passwordChar_ = std::move(c); notify(Prop::Other); }
    int scrollBars() const { return scrollBars_; }     // 0 none, 1 horizontal, 2 vertical, 3 both
    void setScrollBars(int s) { scrollBars_ = s; notify(Prop::Other); }
    int alignment() const { return alignment_; }
    void setAlignment(int a) { alignment_ = a; notify(Prop::Other); }
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int b) { borderStyle_ = b; notify(Prop::Other); }
    Event<> onChange;

    // The user's edit of a range (typing, cutting, pasting in a view).
    void userReplace(std::size_t pos, std::size_t len, std::string_view text);
    void userSelect(std::size_t start, std::size_t len);
protected:
    void typed(int keyAscii) override;
    void keyAction(int keyCode, int shiftState) override;
    bool takesReturn() const override { return multiLine_; }
private:
    void changeText(std::string t, std::size_t caret);
    std::string text_;
    std::size_t selStart_ = 0, selLength_ = 0, anchor_ = 0;
    bool multiLine_ = false, locked_ = false;
    int maxLength_ = 0, scrollBars_ = 0, alignment_ = 0, borderStyle_ = 1;
    std::string passwordChar_;
};

// The rich-text editor control over a RichText model.
class RichTextBox : public Control, private RichTextObserver {
public:
    RichTextBox(Form* form, std::string name, int index = -1);
    ~RichTextBox() override;
    const char* kind() const override { return "RichTextBox"; }
    RichText& model() { return model_; }
    const RichText& model() const { return model_; }

    const std::string& text() const { return model_.text(); }
    void setText(std::string_view t);            // Change when it differs; caret to 0
    std::size_t selStart() const { return model_.selStart(); }
    std::size_t selLength() const { return model_.selLength(); }
    std::string selText() const { return model_.selText(); }
    void setSelStart(long long p) { model_.setSelStart(p); }
    void setSelLength(long long n) { model_.setSelLength(n); }
    void setSelText(std::string_view t);         // Change (when something changes), caret after it
    // Selection formatting; SelColor of a mixed selection reads as -1 like the original's Null.
    Color selColor() const;
    void setSelColor(Color c);
    bool selBold() const;
    void setSelBold(bool b);
    bool selItalic() const;
    void setSelItalic(bool b);
    bool selUnderline() const;
    void setSelUnderline(bool b);
    std::string selFontName() const;
    void setSelFontName(const std::string& n);
    double selFontSize() const;
    void setSelFontSize(double s);
    void setFont(const Font& f) override;        // the control's font: the model's default format
    long rightMargin() const { return model_.rightMargin(); }
    void setRightMargin(long twips) {
        if (twips == model_.rightMargin()) return;   // an unchanged margin lays nothing out again
        model_.setRightMargin(twips);
        notify(Prop::Margin);
    }
    bool locked() const { return locked_; }
    void setLocked(bool b) { locked_ = b; notify(Prop::Locked); }
    bool hideSelection() const { return hideSelection_; }
    void setHideSelection(bool b) { hideSelection_ = b; }
    int scrollBars() const { return scrollBars_; }
    void setScrollBars(int s) { scrollBars_ = s; notify(Prop::Other); }
    std::string fileName() const { return fileName_; }
    void setFileName(std::string f) { fileName_ = std::move(f); }
    long long find(std::string_view what, long long start = 0, long long end = -1, int options = 0);

    // The text and the selection as RTF (the subset of forms/rtf.h). The box keeps the font and
    // colour tables it last read and writes them first. Setting fires Change as a text does.
    std::string textRTF() const;
    void setTextRTF(std::string_view rtf);
    std::string selRTF() const;
    void setSelRTF(std::string_view rtf);   // the caret after the new text
    // A file read and written as RTF; failures raise the file errors (53, 70, 75...).
    void LoadFile(const std::string& path);
    void SaveFile(const std::string& path) const;
    const rtfio::Tables& rtfTables() const { return rtfTables_; }

    // The edit messages the programs send.
    bool canUndo() const { return model_.canUndo(); }   // EM_CANUNDO
    void undo();                                        // EM_UNDO
    long lineFromChar(long long pos) const;             // EM_LINEFROMCHAR (-1: the caret's line)
    long lineIndex(long line) const;                    // EM_LINEINDEX (-1: the caret's line)
    long lineCount() const;                             // EM_GETLINECOUNT

    Event<> onChange;
    Event<> onSelChange;

    // Set while the program rewrites colours in bulk, so views can defer repainting.
    void beginBulkFormat();
    void endBulkFormat();
    bool inBulkFormat() const { return bulk_ > 0; }

    void userReplace(std::size_t pos, std::size_t len, std::string_view text);
    void userSelect(std::size_t start, std::size_t len);

    // A view follows the model through this observer (the box itself observes the model to fire
    // Change and SelChange, and forwards every notification here). Without one, the peer is told
    // through changed(Prop::Text / Selection / Format).
    void setViewObserver(RichTextObserver* o) { viewObserver_ = o; }
    RichTextObserver* viewObserver() const { return viewObserver_; }
protected:
    void typed(int keyAscii) override;
    void keyAction(int keyCode, int shiftState) override;
    bool takesReturn() const override { return true; }
    bool takesTab() const override { return true; }
private:
    // Runs a change of the model; Change and SelChange fire once, after it.
    void runEdit(const std::function<void()>& edit);
    void keepTables(const rtfio::Document& doc);
    mutable rtfio::Tables rtfTables_;
    void fireSelChange();
    void changeSelFormat(const std::function<void(CharFormat&)>& change);
    void textReset() override;
    void textReplaced(std::size_t, std::size_t, std::string_view) override;
    void formatChanged(std::size_t, std::size_t) override;
    void selectionChanged() override;
    RichText model_;
    bool locked_ = false, hideSelection_ = true;
    int scrollBars_ = 3;
    int bulk_ = 0;
    std::string fileName_;
    bool changed_ = false;
    int editDepth_ = 0;
    bool pendingChange_ = false, pendingSel_ = false, inSelChange_ = false;
    std::size_t anchor_ = 0;
    RichTextObserver* viewObserver_ = nullptr;
};

// Buttons: the standard command button and the 3-D picture button share one model.
class CommandButton : public Control {
public:
    using Control::Control;
    const char* kind() const override { return "CommandButton"; }
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c) { caption_ = std::move(c); notify(Prop::Caption); }
    const std::string& picture() const { return picture_; }   // image file path, empty for none
    void setPicture(std::string p) { picture_ = std::move(p); notify(Prop::Picture); }
    bool isDefault() const { return default_; }
    // The view shows the default button as it changes (a dialog may move it between buttons).
    void setDefault(bool b) { if (default_ != b) { default_ = b; notify(Prop::Other); } }
    bool isCancel() const { return cancel_; }
    void setCancel(bool b) { cancel_ = b; }
    // The 3-D button's "value" (pressed look) and its outline, kept for the programs that read them.
    bool value() const { return value_; }
    void setValue(bool v);                    // true presses the button: Click
    int bevelWidth() const { return bevelWidth_; }
    void setBevelWidth(int w) { bevelWidth_ = w; notify(Prop::Other); }
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool b) { autoSize_ = b; }
protected:
    void keyAction(int keyCode, int shiftState) override;   // Enter and Space press it
    bool takesReturn() const override { return true; }
private:
    std::string caption_, picture_;
    bool default_ = false, cancel_ = false, value_ = false, autoSize_ = false;
    int bevelWidth_ = 2;
};
using SSCommand = CommandButton;

// Check box with Value 0 unchecked, 1 checked, 2 grayed; setting Value fires Click.
class CheckBox : public Control {
public:
    using Control::Control;
    const char* kind() const override { return "CheckBox"; }
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c) { caption_ = std::move(c); notify(Prop::Caption); }
    int value() const { return value_; }
    void setValue(int v);
    void userClick() override;       // toggles and fires Click
protected:
    void keyAction(int keyCode, int shiftState) override;
private:
    std::string caption_;
    int value_ = 0;
};
using SSCheck = CheckBox;

// Option button: grouped by container; setting Value true fires Click and clears the others.
class OptionButton : public Control {
public:
    using Control::Control;
    const char* kind() const override { return "OptionButton"; }
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c) { caption_ = std::move(c); notify(Prop::Caption); }
    bool value() const { return value_; }
    void setValue(bool v);
    void userClick() override;
private:
    std::string caption_;
    bool value_ = false;
};
using SSOption = OptionButton;

// Containers.
class Frame : public Control {
public:
    using Control::Control;
    const char* kind() const override { return "Frame"; }
    bool isContainer() const override { return true; }
    bool canFocus() const override { return false; }
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c) { caption_ = std::move(c); notify(Prop::Caption); }
private:
    std::string caption_;
};
using SSFrame = Frame;

class Panel : public Control {
public:
    using Control::Control;
    const char* kind() const override { return "Panel"; }
    bool isContainer() const override { return true; }
    bool canFocus() const override { return false; }
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    int alignment() const { return alignment_; }   // 0 left, 1 right, 2 centre (as the panel's)
    void setAlignment(int a) { alignment_ = a; notify(Prop::Other); }
    int bevelOuter() const { return bevelOuter_; }  // 0 none, 1 inset, 2 raised
    void setBevelOuter(int b) { bevelOuter_ = b; notify(Prop::Other); }
    int bevelInner() const { return bevelInner_; }
    void setBevelInner(int b) { bevelInner_ = b; notify(Prop::Other); }
    int align() const { return align_; }            // docking: 0 none, 1 top, 2 bottom, 3 left, 4 right
    void setAlign(int a) { align_ = a; notify(Prop::Bounds); }
private:
    std::string caption_;
    int alignment_ = 2, bevelOuter_ = 2, bevelInner_ = 0, align_ = 0;
};
using SSPanel = Panel;

class PictureBox : public Control {
public:
    using Control::Control;
    const char* kind() const override { return "PictureBox"; }
    bool isContainer() const override { return true; }
    const std::string& picture() const { return picture_; }
    void setPicture(std::string p) { picture_ = std::move(p); notify(Prop::Picture); }
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool b) { autoSize_ = b; }
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int b) { borderStyle_ = b; notify(Prop::Other); }
    int align() const { return align_; }
    void setAlign(int a) { align_ = a; notify(Prop::Bounds); }
    // Printed text lines (Cls clears), for the pictures that show a few words.
    const std::vector<std::string>& printed() const { return printed_; }
    void Print(std::string line) { printed_.push_back(std::move(line)); notify(Prop::Picture); }
    // Lines drawn on the picture, in pixels from its top left corner (the pictures that draw a
    // small preview); Cls clears them with the printed text.
    struct Stroke {
        int x1, y1, x2, y2;
        Color color;
        bool operator==(const Stroke&) const = default;
    };
    const std::vector<Stroke>& strokes() const { return strokes_; }
    void DrawLine(int x1, int y1, int x2, int y2, Color color) {
        strokes_.push_back({x1, y1, x2, y2, color});
        notify(Prop::Picture);
    }
    void Cls() {
        printed_.clear();
        strokes_.clear();
        notify(Prop::Picture);
    }
private:
    std::string picture_;
    bool autoSize_ = false;
    int borderStyle_ = 1, align_ = 0;
    std::vector<std::string> printed_;
    std::vector<Stroke> strokes_;
};

class Image : public Control {
public:
    using Control::Control;
    const char* kind() const override { return "Image"; }
    bool canFocus() const override { return false; }
    const std::string& picture() const { return picture_; }
    void setPicture(std::string p) { picture_ = std::move(p); notify(Prop::Picture); }
    bool stretch() const { return stretch_; }
    void setStretch(bool b) { stretch_ = b; notify(Prop::Picture); }
private:
    std::string picture_;
    bool stretch_ = false;
};

// List behaviour shared by ListBox and ComboBox.
class ListControl : public Control {
public:
    using Control::Control;
    void AddItem(std::string item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int listCount() const { return static_cast<int>(items_.size()); }
    std::string list(int index) const;           // "" outside the list, as the original
    void setList(int index, std::string item);
    long itemData(int index) const;
    void setItemData(int index, long data);
    int listIndex() const { return listIndex_; }
    void setListIndex(int index);                // fires Click when it changes
    int newIndex() const { return newIndex_; }
    bool sorted() const { return sorted_; }
    void setSorted(bool s) { sorted_ = s; }
    int topIndex() const { return topIndex_; }
    void setTopIndex(int t) { topIndex_ = t; notify(Prop::ListIndex); }
    // LB_FINDSTRING: the first item beginning with the text (without case), from after `start`.
    int findString(const std::string& prefix, int start = -1) const;
    const std::vector<std::string>& items() const { return items_; }
protected:
    virtual void listIndexChanged() {}
    // The user's click on an item: toggles or chooses it in a multi-select list, else selects it.
    void userPick(int index, bool add, int multiSelect);
    std::vector<std::string> items_;
    std::vector<long> data_;
    std::vector<bool> selected_;
    int listIndex_ = -1;
    int newIndex_ = -1;
    int topIndex_ = 0;
    bool sorted_ = false;
};

class ListBox : public ListControl {
public:
    using ListControl::ListControl;
    const char* kind() const override { return "ListBox"; }
    int multiSelect() const { return multiSelect_; }    // 0 none, 1 simple, 2 extended
    void setMultiSelect(int m) { multiSelect_ = m; }
    bool selected(int index) const;
    void setSelected(int index, bool s);
    int selCount() const;
    std::string text() const { return list(listIndex_); }
    Event<> onChange;
    // The user picks an item (with Ctrl in an extended list to add to the choice).
    void userSelect(int index, bool add = false);
protected:
    void listIndexChanged() override;
private:
    int multiSelect_ = 0;
};

// Combo box styles: 0 drop-down (editable), 1 simple, 2 drop-down list (list only).
class ComboBox : public ListControl {
public:
    using ListControl::ListControl;
    const char* kind() const override { return "ComboBox"; }
    int style() const { return style_; }
    void setStyle(int s) { style_ = s; notify(Prop::Other); }
    const std::string& text() const { return text_; }
    // Setting Text to an entry selects that entry (its Click runs); other text selects none,
    // and fails with 383 on a list-only combo.
    void setText(std::string_view t);
    std::size_t selStart() const { return selStart_; }
    std::size_t selLength() const { return selLength_; }
    void setSelStart(long long p);
    void setSelLength(long long n);
    std::string selText() const { return text_.substr(selStart_, selLength_); }
    void setSelText(std::string_view t);
    Event<> onChange;
    Event<> onDropDown;
    // Typing into the edit part: Change, never Click.
    void userReplace(std::size_t pos, std::size_t len, std::string_view text);
    void userSelect(int index);                   // a choice from the list: Click
protected:
    void listIndexChanged() override;
    void typed(int keyAscii) override;
    void keyAction(int keyCode, int shiftState) override;
private:
    int style_ = 0;
    std::string text_;
    std::size_t selStart_ = 0, selLength_ = 0;
};

// Drive, folder and file lists over the real file system. On Linux the drives are "/", the home
// folder and the mounted volumes.
class DriveListBox : public ListControl {
public:
    DriveListBox(Form* form, std::string name, int index = -1);
    const char* kind() const override { return "DriveListBox"; }
    const std::string& drive() const { return drive_; }
    void setDrive(const std::string& d);          // fires Change; an unknown drive fails with 68
    void refresh();
    Event<> onChange;
protected:
    void listIndexChanged() override;
private:
    std::string drive_;
};

class DirListBox : public ListControl {
public:
    DirListBox(Form* form, std::string name, int index = -1);
    const char* kind() const override { return "DirListBox"; }
    const std::string& path() const { return path_; }
    // Fires Change when it differs; a missing folder fails with 76.
    void setPath(const std::string& p);
    // The original numbering: -1 the current folder, -2... its parents, 0.. its sub-folders.
    std::string list(int index) const;
    int listCount() const { return static_cast<int>(subfolders_.size()); }
    int listIndex() const { return listIndex_; }
    void setListIndex(int i);
    void refresh();
    Event<> onChange;
    void userOpen(int index);                     // double-click: the folder becomes the path
    void userDblClick() override;                 // opens the chosen folder
private:
    std::string path_;
    std::vector<std::string> parents_;            // from the root down to the current folder
    std::vector<std::string> subfolders_;
};

class FileListBox : public ListControl {
public:
    FileListBox(Form* form, std::string name, int index = -1);
    const char* kind() const override { return "FileListBox"; }
    const std::string& path() const { return path_; }
    void setPath(const std::string& p);           // PathChange; a missing folder fails with 76
    // Patterns separated by ";", matched without case ("*.htm;*.html").
    const std::string& pattern() const { return pattern_; }
    void setPattern(const std::string& p);        // PatternChange
    std::string fileName() const { return list(listIndex_); }
    void setFileName(const std::string& f);
    int multiSelect() const { return multiSelect_; }
    void setMultiSelect(int m) { multiSelect_ = m; }
    bool selected(int index) const;
    void setSelected(int index, bool s);
    bool showHidden() const { return hidden_; }
    void setShowHidden(bool b) { hidden_ = b; refresh(); }
    void refresh();
    Event<> onPathChange;
    Event<> onPatternChange;
    void userSelect(int index, bool add = false);
    static bool matchesPattern(const std::string& name, const std::string& patterns);
private:
    std::string path_, pattern_ = "*.*";
    int multiSelect_ = 0;
    bool hidden_ = false;
};

class ScrollBar : public Control {
public:
    ScrollBar(Form* form, std::string name, bool vertical, int index = -1);
    const char* kind() const override { return vertical_ ? "VScrollBar" : "HScrollBar"; }
    bool vertical() const { return vertical_; }
    int min() const { return min_; }
    int max() const { return max_; }
    int value() const { return value_; }
    void setMin(int v) { min_ = v; notify(Prop::Value); }
    void setMax(int v) { max_ = v; notify(Prop::Value); }
    void setValue(int v);                         // fails with 380 outside [min, max]; Change
    int smallChange() const { return small_; }
    int largeChange() const { return large_; }
    void setSmallChange(int v) { small_ = v; }
    void setLargeChange(int v) { large_ = v; }
    Event<> onChange;
    Event<> onScroll;
private:
    bool vertical_;
    int min_ = 0, max_ = 32767, value_ = 0, small_ = 1, large_ = 1;
};

class Slider : public Control {
public:
    using Control::Control;
    const char* kind() const override { return "Slider"; }
    int min() const { return min_; }
    int max() const { return max_; }
    int value() const { return value_; }
    // A range set at run time takes the value into it (Change when that moves it).
    void setMin(int v);
    void setMax(int v);
    void setValue(int v);                         // clamps; Change when it differs
    int tickFrequency() const { return tick_; }
    void setTickFrequency(int t) { tick_ = t; notify(Prop::Other); }
    // The steps of the arrow keys and of Page Up / Page Down.
    int smallChange() const { return small_; }
    int largeChange() const { return large_; }
    void setSmallChange(int v) { small_ = v; notify(Prop::Value); }
    void setLargeChange(int v) { large_ = v; notify(Prop::Value); }
    Event<> onChange;
    Event<> onScroll;
private:
    int min_ = 0, max_ = 10, value_ = 0, tick_ = 1, small_ = 1, large_ = 5;
};

// Tab strip: tabs numbered from 1; Click when the selected tab changes.
class TabStrip : public Control {
public:
    using Control::Control;
    const char* kind() const override { return "TabStrip"; }
    struct Tab { std::string caption, key, toolTip; int image = 0; };
    void addTab(std::string caption, std::string key = {}, std::string toolTip = {});
    int tabCount() const { return static_cast<int>(tabs_.size()); }
    const Tab& tab(int index) const;              // 1-based
    void setTabCaption(int index, std::string c);
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);             // Click when it changes
    void clearTabs();
    bool canFocus() const override { return true; }
private:
    std::vector<Tab> tabs_;
    int selected_ = 0;
};

// Tabbed dialog (pages from 0); controls sit on a page through setTabPage.
class SSTab : public Control {
public:
    using Control::Control;
    const char* kind() const override { return "SSTab"; }
    bool isContainer() const override { return true; }
    int tabs() const { return static_cast<int>(captions_.size()); }
    void setTabs(int n) { captions_.resize(n); notify(Prop::Tabs); }
    std::string tabCaption(int i) const { return i >= 0 && i < tabs() ? captions_[i] : std::string(); }
    void setTabCaption(int i, std::string c);
    int tab() const { return tab_; }
    void setTab(int t);                           // Click(previous tab) when it changes
    Event<int> onTabClick;                        // previous tab
private:
    std::vector<std::string> captions_;
    int tab_ = 0;
};

class ImageList : public Control {
public:
    using Control::Control;
    const char* kind() const override { return "ImageList"; }
    bool canFocus() const override { return false; }
    void add(std::string picture, std::string key = {}) { images_.push_back({std::move(picture), std::move(key)}); }
    int count() const { return static_cast<int>(images_.size()); }
    const std::string& picture(int index) const;  // 1-based
    int imageWidth = 16, imageHeight = 16;
private:
    std::vector<std::pair<std::string, std::string>> images_;
};

// List view in report view: column headers, items with sub-items, sorting by a column.
class ListView : public Control {
public:
    using Control::Control;
    const char* kind() const override { return "ListView"; }
    struct Column { std::string text; int width = 1440; int alignment = 0; };
    struct Item { std::string text, key; std::vector<std::string> subItems; int icon = 0; std::string tag; bool selected = false; };
    void addColumn(std::string text, int width = 1440, int alignment = 0);
    const std::vector<Column>& columns() const { return columns_; }
    void clearColumns();
    int addItem(std::string text, std::string key = {});       // 1-based index of the new item
    void setSubItem(int item, int sub, std::string text);       // sub from 1
    std::string subItem(int item, int sub) const;
    int itemCount() const { return static_cast<int>(items_.size()); }
    Item& item(int index);                         // 1-based
    const Item& item(int index) const;
    void removeItem(int index);
    void clearItems();
    int selectedItem() const { return selected_; } // 0: none
    void setSelectedItem(int index);
    int view() const { return view_; }             // 3 = report
    void setView(int v) { view_ = v; notify(Prop::Other); }
    bool sorted() const { return sorted_; }
    void setSorted(bool s);
    int sortKey() const { return sortKey_; }
    void setSortKey(int k);
    int sortOrder() const { return sortOrder_; }
    void setSortOrder(int o);
    Event<int> onItemClick;                        // 1-based item
    Event<int> onColumnClick;                      // 1-based column
    void userClickItem(int index);
    void itemsChanged() { notify(Prop::Items); }
    // The small icons of the rows (Item::icon is a 1-based index into it); nullptr for none.
    ImageList* smallIcons() const { return smallIcons_; }
    void setSmallIcons(ImageList* list) { smallIcons_ = list; notify(Prop::Items); }
    // Many rows added in one go: the view is told once, at the end, instead of for every row.
    void beginUpdate() { ++updating_; }
    void endUpdate();
private:
    void sortNow();
    void changedItems() { if (updating_ == 0) notify(Prop::Items); else itemsPending_ = true; }
    ImageList* smallIcons_ = nullptr;
    int updating_ = 0;
    bool itemsPending_ = false;
    std::vector<Column> columns_;
    std::vector<Item> items_;
    int selected_ = 0, view_ = 3, sortKey_ = 0, sortOrder_ = 0;
    bool sorted_ = false;
};

// Grid of text cells (rows and columns from 0, fixed rows and columns at the top and left).
class Grid : public Control {
public:
    using Control::Control;
    const char* kind() const override { return "Grid"; }
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    void setRows(int r);
    void setCols(int c);
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    void setFixedRows(int r) { fixedRows_ = r; notify(Prop::Items); }
    void setFixedCols(int c) { fixedCols_ = c; notify(Prop::Items); }
    int row() const { return row_; }
    int col() const { return col_; }
    void setRow(int r);
    void setCol(int c);
    std::string text() const { return textMatrix(row_, col_); }
    void setText(std::string t) { setTextMatrix(row_, col_, std::move(t)); }
    std::string textMatrix(int r, int c) const;
    void setTextMatrix(int r, int c, std::string t);
    int colWidth(int c) const;
    void setColWidth(int c, int w);
    int rowHeight(int r) const;
    void setRowHeight(int r, int h);
    Event<> onSelChange;
    Event<> onRowColChange;
    void userSelectCell(int r, int c);

    // The selected rectangle, start <= end; the current cell alone unless a block was selected.
    // Moving the current cell (by the user or by code) shrinks it to that cell. Setting one of
    // the four changes that side only (fails with 381 outside the grid) and fires SelChange.
    int selStartRow() const { return selStartRow_; }
    int selEndRow() const { return selEndRow_; }
    int selStartCol() const { return selStartCol_; }
    int selEndCol() const { return selEndCol_; }
    void setSelStartRow(int r);
    void setSelEndRow(int r);
    void setSelStartCol(int c);
    void setSelEndCol(int c);
    bool singleCellSelected() const { return selStartRow_ == selEndRow_ && selStartCol_ == selEndCol_; }
    // The user drags from cell (r1, c1) to (r2, c2) (or Shift+arrows): (r1, c1) becomes the
    // current cell, with RowColChange when it moved, then the block is selected.
    void userSelectBlock(int r1, int c1, int r2, int c2);
    // The far corner of the selected block, the current cell being the other; it may lie before
    // the current cell. Without a block it is the current cell.
    int rowSel() const { return farRow_; }
    int colSel() const { return farCol_; }
    // The cell whose text changed last, so a view can redraw that one cell (Prop::Text).
    std::pair<int, int> changedCell() const { return changedCell_; }
protected:
    // Enter is the grid's own (its KeyPress), not the default button's.
    bool takesReturn() const override { return true; }
    // Arrow keys move the current cell within the scrolling cells; with Shift they stretch the
    // selected block from the current cell.
    void keyAction(int keyCode, int shiftState) override;
private:
    void moveCurrent(int r, int c);
    void selectOnly(int r, int c);
    void setSelection(int r1, int c1, int r2, int c2);
    int rows_ = 2, cols_ = 2, fixedRows_ = 1, fixedCols_ = 1, row_ = 1, col_ = 1;
    int selStartRow_ = 1, selEndRow_ = 1, selStartCol_ = 1, selEndCol_ = 1;
    // The corner of a block stretched by Shift+arrows (the current cell is the other).
    int farRow_ = 1, farCol_ = 1;
    std::pair<int, int> changedCell_{0, 0};
    std::map<std::pair<int, int>, std::string> cells_;
    std::map<int, int> colWidths_, rowHeights_;
};

// Timer: Interval in ms, runs while Enabled and Interval > 0. Setting Enabled to the value it
// has does not restart it.
class Timer : public Control {
public:
    Timer(Form* form, std::string name, int index = -1);
    ~Timer() override;
    const char* kind() const override { return "Timer"; }
    bool canFocus() const override { return false; }
    int interval() const { return interval_; }
    void setInterval(int ms);
    Event<> onTimer;
    void fire();                     // called by the runtime's scheduler
    std::uint64_t generation() const { return generation_; }
    // Counting: Enabled, Interval above 0, and its form loaded.
    bool running() const;
    // Tells the backend to start counting afresh (or to stop).
    void reschedule();
protected:
    void enabledChanged() override;
private:
    int interval_ = 0;
    std::uint64_t generation_ = 0;
};

// A straight line between two ends given in twips inside its container, in a colour and a width
// in pixels (a drawing only: it takes no focus). Its bounds cover the line with its width, so a
// view is placed like any other control and draws the line inside them.
class Line : public Control {
public:
    using Control::Control;
    const char* kind() const override { return "Line"; }
    bool canFocus() const override { return false; }
    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }
    void setEnds(int x1, int y1, int x2, int y2) {
        x1_ = x1; y1_ = y1; x2_ = x2; y2_ = y2;
        const int half = thickness() / 2;
        Control::move(std::min(x1, x2) - half, std::min(y1, y2) - half, std::abs(x2 - x1) + thickness(),
                      std::abs(y2 - y1) + thickness());
    }
    void setX1(int v) { setEnds(v, y1_, x2_, y2_); }
    void setY1(int v) { setEnds(x1_, v, x2_, y2_); }
    void setX2(int v) { setEnds(x1_, y1_, v, y2_); }
    void setY2(int v) { setEnds(x1_, y1_, x2_, v); }
    Color borderColor() const { return borderColor_; }
    void setBorderColor(Color c) { borderColor_ = c; notify(Prop::Colors); }
    int borderWidth() const { return borderWidth_; }   // pixels
    void setBorderWidth(int w) { borderWidth_ = std::max(1, w); setEnds(x1_, y1_, x2_, y2_); notify(Prop::Other); }
private:
    int thickness() const { return borderWidth_ * 15; }
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int borderWidth_ = 1;
    Color borderColor_ = 0;
};

} // namespace forms
