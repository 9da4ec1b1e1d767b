#include "ardentine/editor/findreplace.h"

#include <algorithm>
#include <array>
#include <vector>
#include "ardentine/app.h"
#include "ardentine/editor/documentwindows.h"
#include "ardentine/editor/findforms.h"
#include "ardentine/editor/form2.h"
#include "ardentine/editor/globalreplace.h"
#include "ardentine/editor/mdiform1.h"
#include "base/error.h"
#include "base/strings.h"

namespace ardentine {

using base::tryStep;

namespace textsearch {

namespace {
bool equalFolded(std::string_view hay, std::size_t at, std::string_view upperNeedle) {
    for (std::size_t i = 0; i < upperNeedle.size(); ++i)
        if (base::toUpperAscii(hay[at + i]) != upperNeedle[i]) return false;
    return true;
}
} // namespace

std::size_t forward(std::string_view hay, std::string_view needle, std::size_t from, bool noCase) {
    if (needle.empty() || from > hay.size() || needle.size() > hay.size() - from) return npos;
    if (!noCase) return hay.find(needle, from);
    const std::string upper = base::UCase(needle);
    const char first = upper[0];
    const char firstLower = base::toLowerAscii(first);
    const std::size_t lastStart = hay.size() - needle.size();
    for (std::size_t p = from; p <= lastStart; ++p) {
        const char c = hay[p];
        if ((c == first || c == firstLower) && equalFolded(hay, p, upper)) return p;
    }
    return npos;
}

std::size_t backward(std::string_view hay, std::string_view needle, std::size_t last, bool noCase) {
    if (needle.empty() || needle.size() > hay.size()) return npos;
    last = std::min(last, hay.size() - needle.size());
    if (!noCase) return hay.rfind(needle, last);
    const std::string upper = base::UCase(needle);
    for (std::size_t p = last + 1; p-- > 0;)
        if (equalFolded(hay, p, upper)) return p;
    return npos;
}

long long replaceForward(std::string& text, std::string_view needle, std::string_view with,
                         std::size_t from, bool noCase, std::size_t* lastEnd) {
    if (needle.empty()) return 0;
    std::string out;
    long long count = 0;
    std::size_t copied = 0;
    std::size_t pos = from;
    for (std::size_t p; (p = forward(text, needle, pos, noCase)) != npos;) {
        if (count == 0) out.reserve(text.size() + with.size());
        out.append(text, copied, p - copied);
        out.append(with);
        copied = pos = p + needle.size();
        ++count;
        if (lastEnd) *lastEnd = out.size();
    }
    if (count == 0) return 0;
    out.append(text, copied, std::string::npos);
    text.swap(out);
    return count;
}

} // namespace textsearch

std::string ReplaceAllSummary(long long count) {
    return std::string("Ardentine has completed searching the document.  ") + "A total of " + base::Str(count) +
           " replacements were made";
}

bool IsStructureTag(std::string_view text) {
    static constexpr std::array<std::string_view, 5> tags = {"<BODY", "<TITLE>", "</TITLE>", "<HEAD>", "</HEAD>"};
    return std::find(tags.begin(), tags.end(), text) != tags.end();
}

namespace {

void closeFindDialogs(App& app) {
    if (ui::frmFind* f = app.frmFind.ifLoaded()) tryStep([&] { f->Unload(); });
    if (ui::Replace* r = app.Replace.ifLoaded()) tryStep([&] { r->Unload(); });
}

// How the next search of the editor starts: the caret, stepped past the last match when the
// caret still sits on it.
struct SearchSetup {
    std::size_t start = 0;
    bool silent = false;
    bool noCase = false;
    bool down = true;
};

SearchSetup setUp(const FindReplace& fr, std::size_t caret) {
    SearchSetup s;
    long long offset = static_cast<long long>(caret) == fr.LastMatchStart ? 1 : 0;
    if (fr.FirstSearch != 0) offset = 0;
    s.start = caret + static_cast<std::size_t>(offset);
    // The structure tags are found whatever their case, so an inserter finds "<body" too.
    s.silent = IsStructureTag(fr.MatchCase == 0 ? base::UCase(fr.FindText) : fr.FindText);
    s.noCase = fr.MatchCase == 0 || s.silent;
    s.down = fr.FindDirection == 1;
    return s;
}

// The first match of the first search from `s`: down at or after start; up at the positions
// before the character in front of start.
std::size_t firstMatch(std::string_view text, std::string_view needle, const SearchSetup& s) {
    if (needle.empty()) return textsearch::npos;
    if (s.down) return textsearch::forward(text, needle, s.start, s.noCase);
    if (s.start < 2) return textsearch::npos;
    return textsearch::backward(text, needle, s.start - 2, s.noCase);
}

// The end of every search that found nothing (not silent): the message, and both dialogs close.
void searchEnded(App& app) {
    auto& fr = app.findReplace;
    fr.SearchNotFound = 1;
    app.MsgBox(fr.ReplaceCount != 0 ? fr.ReplaceSummary : std::string(FinishedSearchingMessage), forms::mb::OKOnly);
    closeFindDialogs(app);
}

void noteCaret(App& app) {
    auto& fr = app.findReplace;
    if (forms::RichTextBox* editor = ActiveEditor(app))
        fr.LastMatchStart = static_cast<long long>(editor->selStart());
    fr.FirstSearch = 0;
}

// FindTextInDocument; the position of the match, or npos.
std::size_t searchDocument(App& app) {
    auto& fr = app.findReplace;
    fr.SearchNotFound = 0;
    forms::RichTextBox* editor = ActiveEditor(app);
    if (!editor) return textsearch::npos;
    const SearchSetup s = setUp(fr, editor->selStart());
    const std::size_t match = firstMatch(editor->text(), fr.FindText, s);
    if (match != textsearch::npos) {
        tryStep([&] {
            editor->setSelStart(static_cast<long long>(match));
            editor->setSelLength(static_cast<long long>(fr.FindText.size()));
        });
    } else if (!s.silent) {
        searchEnded(app);
    }
    noteCaret(app);
    return match;
}

} // namespace

void FindTextInDocument(App& app) { searchDocument(app); }

bool FindStructureTag(App& app, std::string_view tag, std::int16_t direction) {
    auto& fr = app.findReplace;
    fr.FindText = std::string(tag);
    fr.FindDirection = direction;
    return searchDocument(app) != textsearch::npos;
}

// Replace All of the Replace dialog: every match from the caret in the chosen direction is
// replaced, then the search ends as a search that finds nothing does. The matches are taken from
// the text as it was, so a replacement is never searched again (a replacement holding the find
// text, searching up, would otherwise be found again and again), and the whole run is one edit
// of the editor.
void ReplaceAllInDocument(App& app, const std::string& with) {
    auto& fr = app.findReplace;
    fr.SearchNotFound = 0;
    forms::RichTextBox* editor = ActiveEditor(app);
    if (!editor) {
        closeFindDialogs(app);
        return;
    }
    const std::string& text = editor->text();
    const std::string needle = fr.FindText;
    const SearchSetup s = setUp(fr, editor->selStart());
    std::vector<std::size_t> matches;
    for (std::size_t p = firstMatch(text, needle, s); p != textsearch::npos;) {
        matches.push_back(p);
        if (s.down) {
            p = textsearch::forward(text, needle, p + needle.size(), s.noCase);
        } else {
            if (p < needle.size()) break;
            p = textsearch::backward(text, needle, p - needle.size(), s.noCase);
        }
    }
    if (!matches.empty()) {
        if (!s.down) std::reverse(matches.begin(), matches.end());
        const std::size_t lo = matches.front();
        const std::size_t hi = matches.back() + needle.size();
        std::string middle;
        middle.reserve(hi - lo + matches.size() * with.size());
        std::size_t copied = lo;
        for (std::size_t p : matches) {
            middle.append(text, copied, p - copied);
            middle.append(with);
            copied = p + needle.size();
        }
        fr.ReplaceCount = static_cast<long long>(matches.size());
        fr.ReplaceSummary = ReplaceAllSummary(fr.ReplaceCount);
        tryStep([&] {
            editor->setSelStart(static_cast<long long>(lo));
            editor->setSelLength(static_cast<long long>(hi - lo));
            editor->setSelText(middle);
            // The caret stands behind the last text inserted: the highest going down, the lowest
            // going up.
            if (!s.down) editor->setSelStart(static_cast<long long>(lo + with.size()));
        });
    }
    // The search after the last match finds nothing; even a structure tag ends the run this way,
    // so Replace All always ends and its dialog never stays hidden.
    searchEnded(app);
    noteCaret(app);
}

void ShowFindDialog(App& app) {
    auto& fr = app.findReplace;
    forms::RichTextBox* editor = ActiveEditor(app);
    const std::string selection = editor ? editor->selText() : std::string();
    ui::frmFind& f = app.frmFind();
    tryStep([&] { f.Text1.setText(selection.empty() ? fr.LastFindText : selection); });
    fr.FirstSearch = True;
    tryStep([&] { f.Show(); });
}

void FindNextCommand(App& app) {
    if (!app.findReplace.FindText.empty())
        FindTextInDocument(app);
    else
        ShowFindDialog(app);
}

void ShowReplaceDialog(App& app) {
    auto& fr = app.findReplace;
    forms::RichTextBox* editor = ActiveEditor(app);
    const std::string selection = editor ? editor->selText() : std::string();
    ui::Replace& r = app.Replace();
    if (!selection.empty()) {
        tryStep([&] { r.Text1.setText(selection); });
        r.Text2.setTabIndex(0);
    } else {
        tryStep([&] { r.Text1.setText(fr.LastFindText); });
    }
    fr.FirstSearch = True;
    tryStep([&] { r.Show(); });
    if (!selection.empty()) tryStep([&] { r.Text2.SetFocus(); });
}

void ShowGlobalReplace(App& app) { tryStep([&] { app.GlobalReplace().Show(true); }); }

void RaiseOpenFindDialog(App& app) {
    if (ui::frmFind* f = app.frmFind.ifLoaded(); f && f->visible()) {
        tryStep([&] { f->ZOrder(0); });
    } else if (ui::Replace* r = app.Replace.ifLoaded(); r && r->visible()) {
        tryStep([&] { r->ZOrder(0); });
    }
}

void HideMainToolTip(App& app) {
    ui::MDIForm1* mdi = app.MDIForm1.ifLoaded();
    if (!mdi) return;
    tryStep([&] { mdi->Panel3D2.setCaption(""); });
    tryStep([&] { mdi->HideToolbarTip(); });
}

void wireFindCommands(ui::Form2& window) {
    App& app = window.app;
    window.mnuFind.onClick = [&app] { ShowFindDialog(app); };
    window.mnuFindNext.onClick = [&app] { FindNextCommand(app); };
    window.mnuReplace.onClick = [&app] { ShowReplaceDialog(app); };
    window.mnuGlobalReplace.onClick = [&app] { ShowGlobalReplace(app); };
    window.RichTextBox1.onGotFocus = [&app] { RaiseOpenFindDialog(app); };
}

} // namespace ardentine
