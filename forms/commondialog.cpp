/*
 * Passes the dialog calls to the backend through one function and splits a multiple choice of
 * files into paths. The Show functions differ only in the kind they give to show(), which hands
 * the backend this object and learns from it whether the user chose.
 */
#include "forms/commondialog.h"

#include "forms/runtime.h"

namespace forms {

void CommonDialog::show(DialogKind k) {
    Runtime::EventScope scope(runtime());
    bool chosen = runtime().backend().commonDialog(*this, k);
    if (!chosen && CancelError) raise(err::Cancelled);
}

void CommonDialog::ShowOpen() { show(DialogKind::Open); }
void CommonDialog::ShowSave() { show(DialogKind::Save); }
void CommonDialog::ShowColor() { show(DialogKind::Color); }
void CommonDialog::ShowFont() { show(DialogKind::Font); }
void CommonDialog::ShowPrinter() { show(DialogKind::Printer); }
void CommonDialog::ShowHelp() { show(DialogKind::Help); }

// A FileName of "/d", "a.htm" and "b.htm" separated by NULs gives /d/a.htm and /d/b.htm.
std::vector<std::string> CommonDialog::chosenFiles() const {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= FileName.size()) {
        std::size_t end = FileName.find('\0', start);
        if (end == std::string::npos) end = FileName.size();
        parts.push_back(FileName.substr(start, end - start));
        start = end + 1;
    }
    while (!parts.empty() && parts.back().empty()) parts.pop_back();
    // A lone part is returned as it stands; an empty FileName gives an empty list, because empty
    // parts at the end are dropped.
    if (parts.size() <= 1) return parts;
    std::string folder = parts.front();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    std::vector<std::string> out;
    for (std::size_t i = 1; i < parts.size(); ++i) out.push_back(folder + parts[i]);
    return out;
}

} // namespace forms
