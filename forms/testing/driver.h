#pragma once
// The test driver: a headless runtime and a "user" who types, clicks, chooses menu items and
// answers the dialogs the program opens, from queues filled by the test. A dialog that appears
// with no answer queued fails the test. Every message box is recorded.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>
#include "forms/runtime.h"

namespace forms::testing {

struct MessageBoxRecord {
    std::string prompt;
    int buttons = 0;          // the button set (0..5)
    int icon = 0;             // 0, 16, 32, 48 or 64
    int defaultButton = 0;    // 0, 256 or 512
    std::string title;
    int answer = 0;
};

struct InputBoxRecord { std::string prompt, title, defaultText; };

// What the program set on a common dialog when it showed it.
struct DialogRecord {
    DialogKind kind = DialogKind::Open;
    std::string title, fileName, filter, initDir, defaultExt;
    long flags = 0;
};

// An answer for the next common dialog: a file (or several), a colour, a font, a print choice,
// or Cancel.
struct DialogAnswer {
    DialogKind kind = DialogKind::Open;
    bool cancel = false;
    std::vector<std::string> files;   // full paths; more than one for a multi-select Open
    int filterIndex = 0;              // 0: keep the caller's
    Color color = 0;
    std::string fontName;
    double fontSize = 0;
    bool bold = false, italic = false, underline = false;
    int copies = 1, fromPage = 0, toPage = 0;
    bool printRange = false;
    std::string printToFile;          // print to this file instead of a printer
    static DialogAnswer open(std::string path);
    static DialogAnswer save(std::string path);
    static DialogAnswer openMany(std::vector<std::string> paths);
    static DialogAnswer pickColor(Color c);
    // OK in the colour dialog without choosing: it keeps the colour it opened with.
    static DialogAnswer acceptColor();
    bool keepColor = false;
    static DialogAnswer cancelled(DialogKind k);
};

class HeadlessBackend;
struct DriverLink;

class Driver {
public:
    Driver();
    ~Driver();   // unused queued answers fail the test
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // The runtime to build the program on. The driver owns it.
    Runtime& runtime() { return *runtime_; }
    std::unique_ptr<Runtime> takeRuntime();   // when the program object must own it

    // --- acting as the user
    void type(Control& c, std::string_view text);        // key events and Change, as typing
    void key(Control& c, int keyCode, int shiftState = 0);
    void click(Control& c);
    void dblClick(Control& c);
    void dblClick(Form& f);                              // on the window's background
    // A grid cell clicked, or a block dragged from (r1, c1) to (r2, c2).
    void selectCell(Grid& grid, int row, int col);
    void selectCells(Grid& grid, int r1, int c1, int r2, int c2);
    void chooseMenu(Form& f, const std::string& menuName, int index = -1);
    void select(ListControl& list, int index);           // as a click on the item
    void selectTab(TabStrip& tabs, int index);           // 1-based
    void selectTab(SSTab& tabs, int page);               // 0-based, as a click on its tab
    void drag(Control& source, Control& target, int x = 0, int y = 0);
    void drop(const std::string& file, Control& target); // a file from the file manager
    // OLE drags from outside (text and/or files, with the effects the source allows) over or
    // dropped on a control or a form; the effect the target chose.
    int dragOverData(const DataObject& data, Control& target, int allowed = dropeffect::Copy | dropeffect::Move);
    int dropData(const DataObject& data, Control& target, int allowed = dropeffect::Copy | dropeffect::Move);
    int dropData(const DataObject& data, Form& target, int allowed = dropeffect::Copy | dropeffect::Move);
    // A drag the user starts on `source` (OLEDragMode 1) and ends on the target: StartDrag,
    // the drop, then CompleteDrag with the effect, which is returned.
    int oleDrag(Control& source, Control& target);
    int oleDrag(Control& source, Form& target);
    void focus(Control& c);
    void close(Form& f);                                 // the close box
    void hover(Control& c, int x = 0, int y = 0);        // MouseMove over a control
    void hover(Form& f, int x = 0, int y = 0);
    // A mouse button going down over a control (MouseDown alone; a click is click()).
    void press(Control& c, int button, int x = 0, int y = 0);
    // A mouse button pressed and let go at one place (twips): MouseDown, MouseUp, and Click for
    // the left button.
    void clickAt(Control& c, int button, int x, int y);
    void selectText(RichTextBox& box, std::size_t start, std::size_t length);
    void selectText(TextBox& box, std::size_t start, std::size_t length);
    void advance(int ms);                                // timers on the virtual clock
    std::int64_t now() const;                            // virtual ms
    void setScreen(int widthPx, int heightPx);           // the screen's size (1024 x 768 before)

    // --- answers for what the program will ask
    void answerMsgBox(int answer);                       // mb::Yes, mb::OK...
    void answerInputBox(std::optional<std::string> text);// nullopt = Cancel
    void answerDialog(DialogAnswer a);
    void answerPopup(std::optional<std::string> menuName);  // nullopt = dismissed
    // Runs `fn` when the program shows a modal form of that type (or name); `fn` should close
    // or hide it. Handlers are used once, in order.
    template <class T>
    void onModal(std::function<void(T&)> fn) {
        modalHandlers_.push_back({std::type_index(typeid(T)), {}, [fn](Form& f) { fn(static_cast<T&>(f)); }});
    }
    void onModalNamed(std::string formName, std::function<void(Form&)> fn);
    // Forgets the modal handlers still queued (a form the test prepared for did not open, as
    // it expected); how many there were.
    std::size_t discardModalHandlers();
    // Unexpected boxes fail the test unless this is set (for exploratory tests).
    bool failOnUnexpected = true;

    // --- what happened
    const std::vector<MessageBoxRecord>& messages() const { return messages_; }
    const std::vector<InputBoxRecord>& inputBoxes() const { return inputs_; }
    const std::vector<DialogKind>& dialogsShown() const { return dialogs_; }
    const std::vector<DialogRecord>& dialogRecords() const { return dialogRecords_; }
    std::vector<std::string> modalsShown() const { return modalsShown_; }
    std::string clipboard() const;
    void setClipboard(std::string s);
    bool pendingAnswers() const;

private:
    friend class HeadlessBackend;
    struct ModalHandler { std::type_index type; std::string name; std::function<void(Form&)> fn; };
    int nextMsgBox(const MessageBoxRequest& r);
    std::optional<std::string> nextInputBox(const std::string& p, const std::string& t, const std::string& d);
    bool nextDialog(CommonDialog& cd, DialogKind k);
    Menu* nextPopup(Form& f, Menu& m);
    void runModal(Form& f);
    void settle();

    std::unique_ptr<Runtime> runtime_;
    Runtime* rt_ = nullptr;
    HeadlessBackend* backend_ = nullptr;
    std::shared_ptr<DriverLink> link_;
    std::deque<int> msgAnswers_;
    std::deque<std::optional<std::string>> inputAnswers_;
    std::deque<DialogAnswer> dialogAnswers_;
    std::deque<std::optional<std::string>> popupAnswers_;
    std::deque<ModalHandler> modalHandlers_;
    std::vector<MessageBoxRecord> messages_;
    std::vector<InputBoxRecord> inputs_;
    std::vector<DialogKind> dialogs_;
    std::vector<DialogRecord> dialogRecords_;
    std::vector<std::string> modalsShown_;
};

} // namespace forms::testing
