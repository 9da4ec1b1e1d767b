#pragma once
// The base every effect dialog stands on: where it opens, what its load frees in the hand-off
// state, its "Select" colour pickers and "&Browse..." file browsers (one row of data each), its
// help button, and its Done run from a DoneSpec: checks, code, message, class files, user files,
// the effect number, the dialog hidden with its inputs and the preview shown.
#include <optional>
#include <string>
#include "forms/runtime.h"
#include "orvanta/effects/code.h"
#include "orvanta/effects/pickers.h"
#include "orvanta/effects/picklists.h"

namespace orvanta {
class App;

namespace ui {

class EffectDialog : public forms::Form {
public:
    // The help topic of the dialog is its effect number.
    EffectDialog(App& app, std::string name, std::string caption, int appletKind);
    App& app;
    int appletKind() const { return appletKind_; }

    // Which common dialog a picker or browser opens: the dialog's own or OVMain.CommonDialog1,
    // which all dialogs share (so its last colour and file name may come from another dialog).
    enum class Dialog { Own, Main };
    using ColourText = effects::ColourText;

    struct ColourPicker {
        forms::Label& label;             // the "Select" label; it becomes a swatch of the colour
        std::optional<effects::Box> box; // none: the colour only paints the label
        Dialog dialog = Dialog::Own;
        ColourText text = ColourText::Rgb;
    };
    struct FileBrowser {
        forms::CommandButton& button;
        effects::Box box;
        const char* filter;
        int slot;
        Dialog dialog = Dialog::Own;
        bool clearNameBefore = false;    // the dialog opens without a preset name
        bool clearNameAfter = false;     // the next browse opens without one
    };

    // The colour picker of one row: the colour chosen (red in the lowest byte), or nullopt when
    // the colour dialog was cancelled, which changes nothing.
    std::optional<forms::Color> pickColour(const ColourPicker& picker);
    // The file browser of one row: the name into the box, the path into the row's slot of
    // UserFilePaths; false when the file dialog was cancelled (box and slot unchanged).
    bool browse(const FileBrowser& browser);
    // Help for this dialog, as F1 pressed in it.
    void help();
    // Runs Done: false when a check stopped it (the dialog stays open with every input).
    bool runDone(const effects::DoneSpec& spec);
    // A "Select" label: single border, centred caption.
    static void makeSelectLabel(forms::Label& label);

protected:
    // Load, first steps: centred on the screen, every user-file and class-file slot freed.
    void placeAndReset();
    // Done, last steps: the effect number, the dialog hidden with its inputs, the preview shown
    // modally. Returns when the preview closes.
    void showPreview();

    // Wiring of the shared controls; the rows stay valid as long as the form.
    void wire(const ColourPicker& picker);
    void wire(const FileBrowser& browser);
    void setOwnDialog(forms::CommonDialog& dialog) { own_ = &dialog; }
    // The square help button with its question mark.
    void makeHelpButton(forms::CommandButton& button);
    // The "&Cancel" button: unloads the dialog.
    void makeCancelButton(forms::CommandButton& button);
    // The bottom row most dialogs share, at `top`: the help button at the left, then "&Cancel"
    // and "&Done" at the right. Done's Click is the dialog's own.
    void makeButtonRow(forms::CommandButton& help, forms::CommandButton& cancel, forms::CommandButton& done, int top);
    // The bottom row of a paged dialog's item page, at `top`, ending at `right`: the item caption
    // (12-point bold) at the left, then the help button, "<< &Previous", "&Next >>" and "&Done".
    void makeItemButtonRow(forms::Control& page, forms::Label& caption, forms::CommandButton& help,
                           forms::CommandButton& previous, forms::CommandButton& next, forms::CommandButton& done,
                           int top, int right);
    // The common dialog a row names: the dialog's own (set with setOwnDialog), else the main
    // window's.
    forms::CommonDialog& dialogFor(Dialog which);

private:
    int appletKind_;
    forms::CommonDialog* own_ = nullptr;
};

} // namespace ui
} // namespace orvanta
