#pragma once
// The common dialog control: one object whose properties outlive each use, so a property that a
// caller does not set keeps what its previous user left.
#include <string>
#include "forms/control.h"

namespace forms {

namespace cdl {
// Flags of the file dialogs that the programs set.
inline constexpr long ReadOnly = 0x1, OverwritePrompt = 0x2, HideReadOnly = 0x4, NoChangeDir = 0x8,
    AllowMultiselect = 0x200, Explorer = 0x80000, PathMustExist = 0x800, FileMustExist = 0x1000,
    CreatePrompt = 0x2000;
// Colour dialog flags.
inline constexpr long RGBInit = 0x1, FullOpen = 0x2;
}

enum class DialogKind { Open, Save, Color, Font, Printer, Help };

class CommonDialog : public Control {
public:
    using Control::Control;
    const char* kind() const override { return "CommonDialog"; }
    bool canFocus() const override { return false; }

    // "Description|*.htm;*.html|All files|*.*"; FilterIndex counts from 1.
    std::string Filter, FileName, FileTitle, InitDir, DialogTitle, DefaultExt;
    int FilterIndex = 1;
    long Flags = 0;
    bool CancelError = false;
    Color color = 0;
    std::string FontName = "MS Sans Serif";
    double FontSize = 8.25;
    bool FontBold = false, FontItalic = false, FontUnderline = false, FontStrikethru = false;
    int Copies = 1, FromPage = 0, ToPage = 0, Min = 0, Max = 0;
    bool PrintRange = false;        // a page range was chosen in the print dialog
    bool PrintToFile = false;
    std::string PrintFileName;      // where a print to file goes
    std::string PrinterName;        // the printer chosen in the print dialog (empty: the default)
    std::string HelpFile, HelpKey;
    int HelpCommand = 0;
    long HelpContext = 0;

    // Each shows its dialog through the backend. A cancel raises error 32755 when CancelError is
    // set, else it returns with the properties unchanged.
    void ShowOpen();
    void ShowSave();
    void ShowColor();
    void ShowFont();
    void ShowPrinter();
    void ShowHelp();
    // Several files chosen with AllowMultiselect: FileName is the folder, then each name, all
    // separated by NUL characters; this helper splits either form into full paths.
    std::vector<std::string> chosenFiles() const;
private:
    void show(DialogKind k);
};

} // namespace forms
