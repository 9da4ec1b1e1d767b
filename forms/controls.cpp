/*
 * Implements the standard form controls on top of Control: text boxes, buttons, lists,
 * drive/folder/file pickers, sliders, tabs, list views, grids and timers. A setter checks its
 * argument, stores the new state, tells the peer through notify and then raises the program's
 * event inside a Runtime::EventScope, so a handler already sees the finished state. User input
 * arrives through typed, keyAction and the user... methods, which mostly funnel into the same
 * setters or into one shared edit routine per control. RichTextBox instead observes its RichText
 * model and gathers the model's callbacks in runEdit, so that one edit gives one Change. The text
 * controls share the UTF-8 and caret helpers at the top, and the list controls share the parallel
 * arrays of ListControl.
 */
#include "forms/controls.h"

#include "base/textfile.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include "forms/runtime.h"

namespace fs = std::filesystem;

namespace forms {

namespace {

// Encodes one code point as one to four UTF-8 bytes, the branch chosen by the number of bits
// needed. For 0xE9 the second branch gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
std::string utf8(int cp) {
    std::string s;
    auto u = static_cast<unsigned>(cp);
    if (u < 0x80) s += static_cast<char>(u);
    else if (u < 0x800) { s += static_cast<char>(0xC0 | (u >> 6)); s += static_cast<char>(0x80 | (u & 0x3F)); }
    else if (u < 0x10000) {
        s += static_cast<char>(0xE0 | (u >> 12));
        s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (u >> 18));
        s += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (u & 0x3F));
    }
    return s;
}

// Bytes of the form 10xxxxxx continue a multi-byte character. The caret helpers step over them so
// that a position never comes to rest inside a character of well-formed text.
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The start of the character before pos: a CR LF pair and a multi-byte character go as one.
std::size_t previousChar(const std::string& t, std::size_t pos) {
    if (pos == 0) return 0;
    // In "a\r\n" position 3 steps back to 1, so Backspace and Left treat the line break as one
    // unit and never leave a lone CR behind.
    if (pos >= 2 && t[pos - 1] == '\n' && t[pos - 2] == '\r') return pos - 2;
    std::size_t p = pos - 1;
    while (p > 0 && isContinuation(t[p])) --p;
    return p;
}

// The mirror of previousChar: from 0 in "\r\nb" it gives 2, and from the lead byte of a two-byte
// character it gives the position after both bytes. At or past the end it stays at the end, so
// callers may subtract pos from the result.
std::size_t nextChar(const std::string& t, std::size_t pos) {
    if (pos >= t.size()) return t.size();
    if (t[pos] == '\r' && pos + 1 < t.size() && t[pos + 1] == '\n') return pos + 2;
    std::size_t p = pos + 1;
    while (p < t.size() && isContinuation(t[p])) ++p;
    return p;
}

// Counts characters by counting the bytes that are not continuations, so a two-byte letter counts
// once. A CR LF pair still counts as two here, unlike in the caret steps.
std::size_t codePoints(std::string_view s) {
    std::size_t n = 0;
    for (char c : s) if (!isContinuation(c)) ++n;
    return n;
}

// Folds ASCII letters only. Bytes of multi-byte characters pass unchanged, which keeps UTF-8
// intact but means accented capitals and small letters compare as different.
char fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Comparing sizes first is enough to reject a pair, because fold maps one byte to one byte and
// never changes a length.
bool equalNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

// Orders by folded bytes, and a string that is a prefix of another comes first. The unsigned
// comparison puts bytes from 0x80 up after ASCII; with a signed char they would sort before it.
bool lessNoCase(const std::string& a, const std::string& b) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        char x = fold(a[i]), y = fold(b[i]);
        if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    }
    return a.size() < b.size();
}

// Caret keys shared by the text controls: Left, Right, Home, End, with Shift extending.
bool moveCaret(const std::string& text, std::size_t& start, std::size_t& length, std::size_t& anchor, int keyCode, int shiftState) {
    // The caret is the end of the selection opposite the anchor. With start 2 and length 3, an
    // anchor of 5 puts the caret at 2, and an anchor of 2 puts it at 5.
    std::size_t caret = (start < anchor) ? start : start + length;
    // Without a selection an old anchor means nothing; it is reset so that a Shift key extends
    // from the present caret and not from an earlier selection.
    if (length == 0) anchor = start;
    std::size_t to;
    switch (keyCode) {
    // A plain Left or Right with text selected only collapses the selection to that side; it does
    // not also move by a character. With Shift, or with nothing selected, the caret itself steps.
    case key::Left: to = (length && !(shiftState & shift::Shift)) ? start : previousChar(text, caret); break;
    case key::Right: to = (length && !(shiftState & shift::Shift)) ? start + length : nextChar(text, caret); break;
    case key::Home: {
        if (shiftState & shift::Ctrl) { to = 0; break; }
        std::size_t p = caret;
        while (p > 0 && text[p - 1] != '\n' && text[p - 1] != '\r') --p;
        to = p;
        break;
    }
    // End stops in front of the CR or LF, so text typed there joins the line it ends. With Ctrl it
    // goes to the end of the whole text, as Ctrl+Home goes to 0.
    case key::End: {
        if (shiftState & shift::Ctrl) { to = text.size(); break; }
        std::size_t p = caret;
        while (p < text.size() && text[p] != '\r' && text[p] != '\n') ++p;
        to = p;
        break;
    }
    // False tells the caller that this is no caret key; start and length are untouched, so the
    // caller can go on to test its editing keys.
    default: return false;
    }
    // The anchor stays and the selection spans from it to the new caret. With anchor 5 and a move
    // to 3, start becomes 3 and length 2; the next call sees start < anchor and finds the caret at
    // 3 again.
    if (shiftState & shift::Shift) {
        start = std::min(anchor, to);
        length = std::max(anchor, to) - start;
    } else {
        start = to;
        length = 0;
        anchor = to;
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Label

void Label::setCaption(std::string c) {
    // Setting the same caption again is no change: neither the peer nor the Change handler hears
    // of it. This also ends the recursion when a handler sets the caption it was called for.
    if (c == caption_) return;
    caption_ = std::move(c);
    notify(Prop::Caption);
    Runtime::EventScope scope(runtime());
    onChange();
}

// Works as for Label, except that a Panel raises no event for its caption.
void Panel::setCaption(std::string c) {
    if (c == caption_) return;
    caption_ = std::move(c);
    notify(Prop::Caption);
}

// ---------------------------------------------------------------------------------------------
// TextBox

TextBox::TextBox(Form* form, std::string name, int index) : Control(form, std::move(name), index) {
    // Replaces the button colours Control starts with. No peer is attached during construction, so
    // these calls only store the values.
    setBackColor(syscolor::WindowBackground);
    setForeColor(syscolor::WindowText);
}

// The one place where the text of a TextBox is replaced, for program and user edits alike. The
// caret is clamped to the new text and the selection collapses there. The peer is told even when
// the text is equal, since the caret may have moved, but Change fires only for a real difference.
void TextBox::changeText(std::string t, std::size_t caret) {
    // Must be worked out before the move below overwrites the old text.
    bool differs = t != text_;
    text_ = std::move(t);
    selStart_ = std::min(caret, text_.size());
    selLength_ = 0;
    anchor_ = selStart_;
    notify(Prop::Text);
    if (differs) {
        Runtime::EventScope scope(runtime());
        onChange();
    }
}

// A new text puts the caret at the start; setting the text already there returns at once and so
// keeps the caret and selection.
void TextBox::setText(std::string_view t) {
    if (t == text_) return;
    changeText(std::string(t), 0);
}

// The negative test has to come before the cast, as a negative number would turn into a huge
// unsigned one and be clamped to the end. A position past the end is accepted and becomes the end.
// Moving the start also drops the selection.
void TextBox::setSelStart(long long p) {
    if (p < 0) raise(err::InvalidPropertyValue);
    selStart_ = std::min(static_cast<std::size_t>(p), text_.size());
    selLength_ = 0;
    anchor_ = selStart_;
    notify(Prop::Selection);
}

// The length is cut to what follows selStart_: with 10 bytes of text and a start of 7, asking for
// 5 selects 3. The start should therefore be set first, as setSelStart resets the length to 0.
void TextBox::setSelLength(long long n) {
    if (n < 0) raise(err::InvalidPropertyValue);
    selLength_ = std::min(static_cast<std::size_t>(n), text_.size() - selStart_);
    anchor_ = selStart_;
    notify(Prop::Selection);
}

// The program's way to replace the selection; unlike userReplace it does not look at locked_. The
// edit is made in a copy so that changeText can still compare old and new, and the caret ends
// behind the inserted text.
void TextBox::setSelText(std::string_view t) {
    if (selLength_ == 0 && t.empty()) return;
    std::string s = text_;
    s.replace(selStart_, selLength_, t.data(), t.size());
    changeText(std::move(s), selStart_ + t.size());
}

// The user's edits pass through here, so locked_ stops them in one place. pos is clamped before
// len, which keeps text_.size() - pos from wrapping below zero.
void TextBox::userReplace(std::size_t pos, std::size_t len, std::string_view t) {
    if (locked_) return;
    pos = std::min(pos, text_.size());
    len = std::min(len, text_.size() - pos);
    std::string s = text_;
    s.replace(pos, len, t.data(), t.size());
    changeText(std::move(s), pos + t.size());
}

void TextBox::userSelect(std::size_t start, std::size_t len) {
    start = std::min(start, text_.size());
    selStart_ = start;
    selLength_ = std::min(len, text_.size() - start);
    anchor_ = start;
    notify(Prop::Selection);
}

void TextBox::typed(int ch) {
    if (locked_) return;
    // Backspace removes the selection if there is one, else the whole character before the caret,
    // a CR LF pair included. It returns before the length limit, which only concerns insertions.
    if (ch == 8) {
        if (selLength_) userReplace(selStart_, selLength_, "");
        else if (selStart_ > 0) {
            std::size_t p = previousChar(text_, selStart_);
            userReplace(p, selStart_ - p, "");
        }
        return;
    }
    std::string s;
    // Enter is stored as CR LF and only in a multi-line box; in a single-line box it inserts
    // nothing.
    if (ch == 13) {
        if (!multiLine_) return;
        s = "\r\n";
    } else if (ch < 32 || ch == 127) {
        return;
    } else {
        s = utf8(ch);
    }
    // The limit counts characters, not bytes, and leaves out the selection because the new text
    // replaces it. With a limit of 5, "hello" and "ll" selected, 5 - 2 + 1 = 4 passes; with
    // nothing selected 6 is refused. A limit of 0 means none.
    if (maxLength_ > 0 && codePoints(text_) - codePoints(selText()) + codePoints(s) > static_cast<std::size_t>(maxLength_)) return;
    userReplace(selStart_, selLength_, s);
}

void TextBox::keyAction(int keyCode, int shiftState) {
    // Caret keys change the selection fields directly through the references, so only the peer has
    // to be told. They work in a locked box too.
    if (moveCaret(text_, selStart_, selLength_, anchor_, keyCode, shiftState)) {
        notify(Prop::Selection);
        return;
    }
    const bool ctrl = shiftState & shift::Ctrl, shifted = shiftState & shift::Shift;
    if (keyCode == key::Delete && !ctrl) {
        if (shifted) {                       // Shift+Del cuts
            // The text goes to the clipboard first, since userReplace clears the selection. A
            // locked box still copies but keeps its text.
            if (selLength_) { runtime().setClipboardText(selText()); if (!locked_) userReplace(selStart_, selLength_, ""); }
            return;
        }
        if (locked_) return;
        if (selLength_) userReplace(selStart_, selLength_, "");
        else if (selStart_ < text_.size()) userReplace(selStart_, nextChar(text_, selStart_) - selStart_, "");
    } else if (ctrl && (keyCode == 'C' || keyCode == key::Insert)) {
        if (selLength_) runtime().setClipboardText(selText());
    } else if (ctrl && keyCode == 'X') {
        if (selLength_) { runtime().setClipboardText(selText()); if (!locked_) userReplace(selStart_, selLength_, ""); }
    } else if ((ctrl && keyCode == 'V') || (shifted && keyCode == key::Insert)) {
        if (!locked_) {
            std::string clip = runtime().clipboardText();
            // A single-line box takes only the first line of the clipboard: "one\r\ntwo" pastes as
            // "one".
            if (!multiLine_) {
                auto cut = clip.find_first_of("\r\n");
                if (cut != std::string::npos) clip.resize(cut);
            }
            userReplace(selStart_, selLength_, clip);
        }
    } else if (ctrl && keyCode == 'A') {
        userSelect(0, text_.size());
    }
}

// ---------------------------------------------------------------------------------------------
// RichTextBox

RichTextBox::RichTextBox(Form* form, std::string name, int index) : Control(form, std::move(name), index) {
    setBackColor(syscolor::WindowBackground);
    setForeColor(syscolor::WindowText);
    // From here on the model reports text, format and selection changes to this control, which
    // passes them to the view and turns them into events.
    model_.setObserver(this);
}

// model_ is a member and outlives this body, so it is detached here; otherwise it would still hold
// a pointer to a control that is being destroyed.
RichTextBox::~RichTextBox() { model_.setObserver(nullptr); }

// Runs one edit and raises its events afterwards. While editDepth_ is above 0 the model's
// callbacks only set the pending flags, so an edit with several callbacks gives at most one Change
// and then one SelChange. The outer flags are set aside, which lets a nested run report its own
// changes without losing those of the run around it.
void RichTextBox::runEdit(const std::function<void()>& edit) {
    Runtime::EventScope scope(runtime());
    ++editDepth_;
    bool outerChange = pendingChange_, outerSel = pendingSel_;
    pendingChange_ = pendingSel_ = false;
    try {
        edit();
    } catch (...) {
        --editDepth_;
        pendingChange_ = outerChange;
        pendingSel_ = outerSel;
        throw;
    }
    // Depth and flags are restored before the handlers run, because a handler may edit the box
    // again and needs a clean state for that.
    --editDepth_;
    bool change = pendingChange_, sel = pendingSel_;
    pendingChange_ = outerChange;
    pendingSel_ = outerSel;
    if (change) onChange();
    if (sel) fireSelChange();
}

// A SelChange handler often moves the selection itself; the flag keeps that from calling the
// handler again from within. It is cleared on an exception too, as the event would otherwise stay
// silent from then on.
void RichTextBox::fireSelChange() {
    if (inSelChange_) return;
    inSelChange_ = true;
    try {
        onSelChange();
    } catch (...) {
        inSelChange_ = false;
        throw;
    }
    inSelChange_ = false;
}

// Equality is tested before the model takes the text. An equal text is still handed to the model,
// but its pending Change is withdrawn inside the edit, before runEdit looks at the flag.
void RichTextBox::setText(std::string_view t) {
    runEdit([&] {
        bool same = t == model_.text();
        model_.setText(t);
        if (same) pendingChange_ = false;
    });
}

// Remembers the font and colour tables of RTF that was read, so that textRTF and selRTF write with
// them. A document lacking one of the tables leaves the one kept earlier in place.
void RichTextBox::keepTables(const rtfio::Document& doc) {
    if (doc.hasFontTable) {
        rtfTables_.fontTable = doc.tables.fontTable;
        rtfTables_.fonts = doc.tables.fonts;
    }
    if (doc.hasColorTable) {
        rtfTables_.colorTable = doc.tables.colorTable;
        rtfTables_.colors = doc.tables.colors;
    }
}

std::string RichTextBox::textRTF() const {
    return rtfio::write(model_.text(), model_.spans(), rtfTables_, model_.defaultFormat());
}

// The order matters: the tables are kept, then a font from an empty document is applied, then the
// text is set, and the spans last because they refer to positions in that text.
void RichTextBox::setTextRTF(std::string_view rtf) {
    rtfio::Document doc = rtfio::read(rtf);
    keepTables(doc);
    if (doc.text.empty() && !doc.endFormat.fontName.empty()) {
        // An empty paragraph gives the box its font, as a template of the font does.
        Font f = font();
        f.name = doc.endFormat.fontName;
        f.size = doc.endFormat.fontSize;
        f.bold = doc.endFormat.bold;
        f.italic = doc.endFormat.italic;
        f.underline = doc.endFormat.underline;
        setFont(f);
    }
    setText(doc.text);
    if (!doc.spans.empty()) model_.setSpans(doc.spans);
}

// The model gives spans by position in the whole text, while the written piece starts at 0. With a
// selection from 10, a span at 12 is written at 2.
std::string RichTextBox::selRTF() const {
    const std::size_t start = model_.selStart();
    std::vector<RichText::Span> spans = model_.spans(start, model_.selLength());
    for (auto& s : spans) s.start -= start;
    return rtfio::write(model_.selText(), spans, rtfTables_, model_.defaultFormat());
}

void RichTextBox::setSelRTF(std::string_view rtf) {
    rtfio::Document doc = rtfio::read(rtf);
    keepTables(doc);
    // Taken before setSelText, which moves the selection; the spans of the inserted document are
    // counted from this point.
    const std::size_t start = model_.selStart();
    // RTF without text simply deletes the selection, and there is nothing to format afterwards.
    if (doc.text.empty()) {
        setSelText("");
        return;
    }
    setSelText(doc.text);
    for (const RichText::Span& s : doc.spans) {
        // The span's format replaces the whole format of its characters instead of being merged
        // into it. A span at 4 inserted at position 10 is applied from 14.
        const CharFormat f = s.format;
        model_.changeFormat(start + s.start, s.length, [&f](CharFormat& c) { c = f; });
    }
}

// The file is read as RTF and takes the same path as setTextRTF, with the same events. SaveFile
// writes the counterpart, textRTF, so formatting survives the round trip.
void RichTextBox::LoadFile(const std::string& path) { setTextRTF(base::readFileBytes(path)); }

void RichTextBox::SaveFile(const std::string& path) const { base::writeFileBytesAtomic(path, textRTF()); }

// Replacing the selection by an equal text raises no Change, though the model still makes the
// replacement and the selection may move. With nothing selected and nothing to insert it returns
// before touching the model.
void RichTextBox::setSelText(std::string_view t) {
    if (model_.selLength() == 0 && t.empty()) return;
    runEdit([&] {
        bool same = model_.selText() == t;
        model_.replaceSelection(t, false);
        if (same) pendingChange_ = false;
    });
}


namespace {
// Reads one attribute of the selection: the common value when the spans agree, else the value
// given as mixed. With only a caret it takes the character before it, as typing there would
// continue that character, or position 0 at the start of the text.
template <class Get>
auto uniform(const RichText& m, Get get, decltype(get(CharFormat{})) mixed) -> decltype(get(CharFormat{})) {
    if (m.selLength() == 0) {
        std::size_t p = m.selStart();
        return get(m.formatAt(p > 0 ? p - 1 : 0));
    }
    auto spans = m.spans(m.selStart(), m.selLength());
    if (spans.empty()) return mixed;
    auto first = get(spans.front().format);
    for (auto& s : spans) if (!(get(s.format) == first)) return mixed;
    return first;
}
} // namespace

// Without a selection the change goes to the format for text inserted next; with one it goes to
// the selected characters. The selX setters all pass through here.
void RichTextBox::changeSelFormat(const std::function<void(CharFormat&)>& change) {
    if (model_.selLength() == 0) model_.changeInsertionFormat(change);
    else model_.changeFormat(model_.selStart(), model_.selLength(), change);
}

// A selection of several colours reads as -1. The yes/no attributes below have no such third value
// and read as false when mixed.
Color RichTextBox::selColor() const { return uniform(model_, [](const CharFormat& f) { return f.color; }, -1); }
void RichTextBox::setSelColor(Color c) { changeSelFormat([c](CharFormat& f) { f.color = c; }); }
bool RichTextBox::selBold() const { return uniform(model_, [](const CharFormat& f) { return f.bold; }, false); }
void RichTextBox::setSelBold(bool b) { changeSelFormat([b](CharFormat& f) { f.bold = b; }); }
bool RichTextBox::selItalic() const { return uniform(model_, [](const CharFormat& f) { return f.italic; }, false); }
void RichTextBox::setSelItalic(bool b) { changeSelFormat([b](CharFormat& f) { f.italic = b; }); }
bool RichTextBox::selUnderline() const { return uniform(model_, [](const CharFormat& f) { return f.underline; }, false); }
void RichTextBox::setSelUnderline(bool b) { changeSelFormat([b](CharFormat& f) { f.underline = b; }); }

std::string RichTextBox::selFontName() const {
    // The mixed marker has to differ from an empty name, because an empty name in a format stands
    // for the control's own font. Mixed therefore gives an empty result, and an empty name gives
    // font().name.
    std::string n = uniform(model_, [](const CharFormat& f) { return f.fontName; }, std::string("\x01"));
    if (n == "\x01") return {};
    return n.empty() ? font().name : n;
}
void RichTextBox::setSelFontName(const std::string& n) { changeSelFormat([&n](CharFormat& f) { f.fontName = n; }); }
double RichTextBox::selFontSize() const {
    // The same scheme as for the name: -1 marks a mixed selection and reads as 0, while a stored
    // size of 0 means the size of the control's font.
    double s = uniform(model_, [](const CharFormat& f) { return f.fontSize; }, -1.0);
    if (s < 0) return 0;
    return s == 0 ? font().size : s;
}
void RichTextBox::setSelFontSize(double s) { changeSelFormat([s](CharFormat& f) { f.fontSize = s; }); }

void RichTextBox::setFont(const Font& f) {
    Control::setFont(f);
    // Starts from the present default format, so that attributes a Font does not carry, such as
    // the colour, are kept.
    CharFormat d = model_.defaultFormat();
    d.fontName = f.name;
    d.fontSize = f.size;
    d.bold = f.bold;
    d.italic = f.italic;
    d.underline = f.underline;
    model_.setDefaultFormat(d);
}

long long RichTextBox::find(std::string_view what, long long start, long long end, int options) {
    return model_.find(what, start, end, options);
}

// A locked box or an empty undo history ends here, before runEdit, so no events arise from an undo
// that does nothing.
void RichTextBox::undo() {
    if (locked_ || !model_.canUndo()) return;
    runEdit([&] { model_.undo(); });
}

// A negative position asks for the line of the selection's start. The peer is asked first because
// it knows where lines wrap on screen; a negative answer from it, or no peer, leaves the question
// to the model.
long RichTextBox::lineFromChar(long long pos) const {
    std::size_t p = pos < 0 ? model_.selStart() : std::min(static_cast<std::size_t>(pos), model_.length());
    if (peer()) {
        long l = peer()->lineFromChar(p);
        if (l >= 0) return l;
    }
    return model_.lineFromChar(p);
}

// A negative line means the line of the caret, found through lineFromChar so that both steps count
// lines the same way.
long RichTextBox::lineIndex(long line) const {
    if (line < 0) line = lineFromChar(-1);
    if (peer()) {
        long l = peer()->lineIndex(line);
        if (l >= 0) return l;
    }
    return model_.lineIndex(line);
}

long RichTextBox::lineCount() const {
    if (peer()) {
        long l = peer()->lineCount();
        if (l >= 0) return l;
    }
    return model_.lineCount();
}

// Bulk sections nest: while bulk_ is above 0, format changes do not reach the peer one by one, and
// the last end sends a single refresh. An end without a begin is ignored. A view observer still
// gets each change.
void RichTextBox::beginBulkFormat() { ++bulk_; }
void RichTextBox::endBulkFormat() {
    if (bulk_ > 0 && --bulk_ == 0) notify(Prop::Format);
}

void RichTextBox::userReplace(std::size_t pos, std::size_t len, std::string_view t) {
    if (locked_) return;
    runEdit([&] { model_.replaceRange(pos, len, t, true); });
}

// Needs no runEdit: the model's selectionChanged callback fires SelChange at once when no edit is
// running.
void RichTextBox::userSelect(std::size_t start, std::size_t len) { model_.select(start, len); }

void RichTextBox::typed(int ch) {
    if (locked_) return;
    runEdit([&] {
        if (ch == 8) {
            if (model_.selLength()) model_.replaceSelection("", true);
            else if (model_.selStart() > 0) {
                // Removes a whole character or CR LF pair, with p as its start, so the range
                // length is the distance from there to the caret.
                std::size_t p = previousChar(model_.text(), model_.selStart());
                model_.replaceRange(p, model_.selStart() - p, "", true);
            }
        } else if (ch == 13) {
            model_.replaceSelection("\r\n", true);
        } else if (ch == 9) {
            model_.replaceSelection("\t", true);
        } else if (ch >= 32 && ch != 127) {
            model_.replaceSelection(utf8(ch), true);
        }
    });
}

void RichTextBox::keyAction(int keyCode, int shiftState) {
    // The model owns the selection, so moveCaret works on copies and the result is written back
    // with select. Only anchor_ lives in the control, as it must last from one Shift key to the
    // next.
    std::size_t start = model_.selStart(), length = model_.selLength();
    if (moveCaret(model_.text(), start, length, anchor_, keyCode, shiftState)) {
        model_.select(start, length);
        return;
    }
    const bool ctrl = shiftState & shift::Ctrl, shifted = shiftState & shift::Shift;
    // Shared by Shift+Delete and Ctrl+X. Without a selection the clipboard keeps its content; in a
    // locked box the text is copied but not removed.
    auto cut = [&] {
        if (!model_.selLength()) return;
        runtime().setClipboardText(model_.selText());
        if (!locked_) runEdit([&] { model_.replaceSelection("", false); });
    };
    if (keyCode == key::Delete && !ctrl) {
        if (shifted) { cut(); return; }
        if (locked_) return;
        runEdit([&] {
            if (model_.selLength()) model_.replaceSelection("", true);
            else if (model_.selStart() < model_.length()) {
                std::size_t p = model_.selStart();
                model_.replaceRange(p, nextChar(model_.text(), p) - p, "", true);
            }
        });
    } else if (ctrl && (keyCode == 'C' || keyCode == key::Insert)) {
        if (model_.selLength()) runtime().setClipboardText(model_.selText());
    } else if (ctrl && keyCode == 'X') {
        cut();
    } else if ((ctrl && keyCode == 'V') || (shifted && keyCode == key::Insert)) {
        if (!locked_) {
            std::string clip = runtime().clipboardText();
            runEdit([&] { model_.replaceSelection(clip, false); });
        }
    } else if (ctrl && keyCode == 'Z') {
        undo();
    } else if (ctrl && keyCode == 'A') {
        model_.select(0, model_.length());
    }
}

// An attached view observer gets the exact change in place of the peer's general refresh. Change
// is deferred while runEdit is active and raised at once otherwise, so a direct change of the
// model also reaches the program. textReplaced and selectionChanged follow the same scheme.
void RichTextBox::textReset() {
    if (viewObserver_) viewObserver_->textReset();
    else notify(Prop::Text);
    changed_ = true;
    if (editDepth_) pendingChange_ = true;
    else { Runtime::EventScope scope(runtime()); onChange(); }
}

void RichTextBox::textReplaced(std::size_t pos, std::size_t removed, std::string_view inserted) {
    if (viewObserver_) viewObserver_->textReplaced(pos, removed, inserted);
    else notify(Prop::Text);
    changed_ = true;
    if (editDepth_) pendingChange_ = true;
    else { Runtime::EventScope scope(runtime()); onChange(); }
}

void RichTextBox::formatChanged(std::size_t pos, std::size_t length) {
    if (viewObserver_) viewObserver_->formatChanged(pos, length);
    else if (!bulk_) notify(Prop::Format);
}

void RichTextBox::selectionChanged() {
    if (viewObserver_) viewObserver_->selectionChanged();
    else notify(Prop::Selection);
    if (editDepth_) pendingSel_ = true;
    else { Runtime::EventScope scope(runtime()); fireSelChange(); }
}

// ---------------------------------------------------------------------------------------------
// Buttons

void CommandButton::setValue(bool v) {
    // There is no test for an equal value: each setValue(true) is a click, even when the value is
    // true already, while false only stores and redraws.
    value_ = v;
    notify(Prop::Value);
    if (v) {
        Runtime::EventScope scope(runtime());
        onClick();
    }
}

void CommandButton::keyAction(int keyCode, int shiftState) {
    if ((keyCode == key::Return || keyCode == key::Space) && shiftState == 0) userClick();
}

void CheckBox::setValue(int v) {
    // Three states are allowed, 0 to 2. A change made by the program raises Click just as one by
    // the user does.
    if (v < 0 || v > 2) raise(err::InvalidPropertyValue);
    if (v == value_) return;
    value_ = v;
    notify(Prop::Value);
    Runtime::EventScope scope(runtime());
    onClick();
}

void CheckBox::userClick() {
    if (!effectivelyEnabled()) return;
    // The user switches between 0 and 1 only: 1 becomes 0, and both 0 and 2 become 1.
    setValue(value_ == 1 ? 0 : 1);
}

void CheckBox::keyAction(int keyCode, int shiftState) {
    if (keyCode == key::Space && shiftState == 0) userClick();
}

void OptionButton::setValue(bool v) {
    if (v == value_) return;
    value_ = v;
    notify(Prop::Value);
    // Switching an option off raises no Click and leaves its group without a choice until another
    // option is set.
    if (!v) return;
    // One choice per group: the options that share this one's container.
    for (Control* c : form().controls()) {
        // Options directly on the form have a null container and so form a group of their own. The
        // others are cleared through their fields, not through setValue, and before Click fires,
        // so the handler finds only the new choice set.
        if (c == this || c->container() != container()) continue;
        if (auto* o = dynamic_cast<OptionButton*>(c); o && o->value_) {
            o->value_ = false;
            o->notify(Prop::Value);
        }
    }
    Runtime::EventScope scope(runtime());
    onClick();
}

void OptionButton::userClick() {
    if (!effectivelyEnabled()) return;
    // Clicking the option already chosen changes nothing, and setValue then returns without a
    // Click.
    setValue(true);
}

// ---------------------------------------------------------------------------------------------
// Lists

void ListControl::AddItem(std::string item, int index) {
    // items_, data_ and selected_ run in parallel and must grow and shrink together. An index of
    // -1 lets the list choose the place: the sorted one, or the end. An explicit index is used as
    // given, even in a sorted list.
    int n = listCount();
    if (index < -1 || index > n) raise(err::InvalidCall);
    if (index == -1) {
        if (sorted_) {
            // upper_bound puts the new item after those that compare equal, so items differing
            // only in ASCII case keep the order in which they were added.
            auto it = std::upper_bound(items_.begin(), items_.end(), item, lessNoCase);
            index = static_cast<int>(it - items_.begin());
        } else {
            index = n;
        }
    }
    items_.insert(items_.begin() + index, std::move(item));
    data_.insert(data_.begin() + index, 0);
    selected_.insert(selected_.begin() + index, false);
    // Keeps the choice on the same item: with item 2 chosen, an insertion at 2 or before makes it
    // 3. No Click is raised, as the choice itself has not changed. At -1 the test fails, since
    // index is at least 0.
    if (listIndex_ >= index) ++listIndex_;
    newIndex_ = index;
    notify(Prop::List);
}

void ListControl::RemoveItem(int index) {
    if (index < 0 || index >= listCount()) raise(err::InvalidCall);
    items_.erase(items_.begin() + index);
    data_.erase(data_.begin() + index);
    selected_.erase(selected_.begin() + index);
    // Removing the chosen item leaves no choice; removing one before it moves the number down, so
    // with 4 chosen, removing 2 gives 3.
    if (listIndex_ == index) listIndex_ = -1;
    else if (listIndex_ > index) --listIndex_;
    notify(Prop::List);
}

void ListControl::Clear() {
    items_.clear();
    data_.clear();
    selected_.clear();
    listIndex_ = -1;
    newIndex_ = -1;
    topIndex_ = 0;
    notify(Prop::List);
}

std::string ListControl::list(int index) const {
    if (index < 0 || index >= listCount()) return {};
    return items_[static_cast<std::size_t>(index)];
}

void ListControl::setList(int index, std::string item) {
    if (index < 0 || index > listCount()) raise(381);
    // Writing one past the last item appends, as AddItem with that index does.
    if (index == listCount()) { AddItem(std::move(item), index); return; }
    items_[static_cast<std::size_t>(index)] = std::move(item);
    notify(Prop::List);
}

long ListControl::itemData(int index) const {
    if (index < 0 || index >= listCount()) raise(381);
    return data_[static_cast<std::size_t>(index)];
}

void ListControl::setItemData(int index, long data) {
    if (index < 0 || index >= listCount()) raise(381);
    data_[static_cast<std::size_t>(index)] = data;
}

// -1 clears the choice. The new index is stored first, then listIndexChanged lets the derived list
// bring its own state in line, then the peer is told, and Click comes last. An equal index does
// none of this.
void ListControl::setListIndex(int index) {
    if (index < -1 || index >= listCount()) raise(err::InvalidPropertyValue);
    if (index == listIndex_) return;
    listIndex_ = index;
    Runtime::EventScope scope(runtime());
    listIndexChanged();
    notify(Prop::ListIndex);
    onClick();
}

// Finds the next item that begins with prefix, ignoring ASCII case, and goes round the end. With 4
// items and start 2 it tries 3, 0, 1, 2, so the start item itself is tried last. A start of -1 or
// outside the list begins at 0.
int ListControl::findString(const std::string& prefix, int start) const {
    int n = listCount();
    if (n == 0) return -1;
    int from = (start < -1 || start >= n) ? 0 : start + 1;
    for (int k = 0; k < n; ++k) {
        int i = (from + k) % n;
        const std::string& s = items_[static_cast<std::size_t>(i)];
        if (s.size() >= prefix.size() && equalNoCase(std::string_view(s).substr(0, prefix.size()), prefix)) return i;
    }
    return -1;
}

bool ListBox::selected(int index) const {
    if (index < 0 || index >= listCount()) raise(381);
    // In single selection the chosen index is the answer; selected_ counts only when several items
    // may be selected.
    if (multiSelect_ == 0) return index == listIndex_;
    return selected_[static_cast<std::size_t>(index)];
}

void ListBox::setSelected(int index, bool s) {
    if (index < 0 || index >= listCount()) raise(381);
    if (multiSelect_ == 0) {
        // Selecting goes through setListIndex and so clicks; taking the selection away only
        // updates the view.
        if (s) setListIndex(index);
        else if (index == listIndex_) { listIndex_ = -1; notify(Prop::ListIndex); }
        return;
    }
    if (selected_[static_cast<std::size_t>(index)] == s) return;
    selected_[static_cast<std::size_t>(index)] = s;
    notify(Prop::ListIndex);
    Runtime::EventScope scope(runtime());
    onClick();
}

int ListBox::selCount() const {
    if (multiSelect_ == 0) return listIndex_ >= 0 ? 1 : 0;
    return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
}

// The user's pick for list boxes of either kind. Mode 1 toggles the item on each pick; any other
// multiple mode toggles only with add and otherwise selects this item alone. listIndex_ is set
// directly there, because setListIndex would click a second time and do nothing for the same
// index.
void ListControl::userPick(int index, bool add, int multiSelect) {
    if (index < 0 || index >= listCount()) return;
    Runtime::EventScope scope(runtime());
    if (multiSelect != 0) {
        auto i = static_cast<std::size_t>(index);
        if (add || multiSelect == 1) selected_[i] = !selected_[i];
        else {
            std::fill(selected_.begin(), selected_.end(), false);
            selected_[i] = true;
        }
        listIndex_ = index;
        notify(Prop::ListIndex);
        onClick();
        return;
    }
    if (index != listIndex_) setListIndex(index);
    else onClick();    // a click on the chosen item still clicks
}

// Runs inside setListIndex, before the peer is told, so that in single selection the flags always
// match the new index when the view reads them.
void ListBox::listIndexChanged() {
    if (multiSelect_ == 0) {
        std::fill(selected_.begin(), selected_.end(), false);
        if (listIndex_ >= 0) selected_[static_cast<std::size_t>(listIndex_)] = true;
    }
}

void ListBox::userSelect(int index, bool add) { userPick(index, add, multiSelect_); }

// ---------------------------------------------------------------------------------------------
// ComboBox

void ComboBox::listIndexChanged() {
    // Choosing an entry copies it into the edit field and selects all of it, so that typing
    // replaces it. With no choice the field becomes empty.
    text_ = listIndex_ >= 0 ? items_[static_cast<std::size_t>(listIndex_)] : std::string();
    selStart_ = 0;
    selLength_ = text_.size();
    notify(Prop::Text);
}

void ComboBox::setText(std::string_view t) {
    // An exact match wins over one that ignores case: in a list of "ab" and "AB", the text "AB"
    // finds the second entry and not the first.
    int found = -1;
    for (int i = 0; i < listCount(); ++i)
        if (items_[static_cast<std::size_t>(i)] == t) { found = i; break; }
    if (found < 0)
        for (int i = 0; i < listCount(); ++i)
            if (equalNoCase(items_[static_cast<std::size_t>(i)], t)) { found = i; break; }
    // In style 2 the text can only be one of the entries. Setting it is then a choice from the
    // list, and a text not found is refused.
    if (style_ == 2) {
        if (found < 0) raise(err::ReadOnlyProperty);
        setListIndex(found);
        return;
    }
    Runtime::EventScope scope(runtime());
    bool textChanged = t != text_;
    bool indexChanged = found != listIndex_;
    // Text, selection and index are all stored before anything is reported, so no handler sees a
    // text that disagrees with the index. Change comes before Click, and Click only when the text
    // has landed on an entry.
    text_.assign(t.data(), t.size());
    selStart_ = 0;
    selLength_ = 0;
    listIndex_ = found;
    if (textChanged) notify(Prop::Text);
    if (indexChanged) notify(Prop::ListIndex);
    if (textChanged) onChange();
    if (indexChanged && found >= 0) onClick();
}

void ComboBox::setSelStart(long long p) {
    if (p < 0) raise(err::InvalidPropertyValue);
    selStart_ = std::min(static_cast<std::size_t>(p), text_.size());
    selLength_ = 0;
    notify(Prop::Selection);
}

void ComboBox::setSelLength(long long n) {
    if (n < 0) raise(err::InvalidPropertyValue);
    selLength_ = std::min(static_cast<std::size_t>(n), text_.size() - selStart_);
    notify(Prop::Selection);
}

void ComboBox::setSelText(std::string_view t) {
    // The program gets an error for editing a style 2 box, whereas userReplace ignores the user's
    // attempt silently.
    if (style_ == 2) raise(err::ReadOnlyProperty);
    userReplace(selStart_, selLength_, t);
}

void ComboBox::userReplace(std::size_t pos, std::size_t len, std::string_view t) {
    if (style_ == 2) return;
    pos = std::min(pos, text_.size());
    len = std::min(len, text_.size() - pos);
    std::string s = text_;
    s.replace(pos, len, t.data(), t.size());
    // Compared before the move below. Replacing text by the same text still moves the caret and
    // refreshes the peer but raises no Change.
    bool changed = s != text_;
    text_ = std::move(s);
    selStart_ = pos + t.size();
    selLength_ = 0;
    // Editing the text leaves the list's choice only while the text is still that entry.
    if (listIndex_ >= 0 && items_[static_cast<std::size_t>(listIndex_)] != text_) {
        listIndex_ = -1;
        notify(Prop::ListIndex);
    }
    notify(Prop::Text);
    if (changed) {
        Runtime::EventScope scope(runtime());
        onChange();
    }
}

void ComboBox::userSelect(int index) {
    if (index < 0 || index >= listCount()) return;
    Runtime::EventScope scope(runtime());
    if (index != listIndex_) setListIndex(index);
    else onClick();
}

void ComboBox::typed(int ch) {
    if (style_ == 2) {
        // A letter picks the next entry beginning with it, quietly: typing is no choice.
        if (ch < 32) return;
        // The search starts behind the present entry, so pressing the same letter again steps
        // through the entries that begin with it and then round to the first.
        int i = findString(utf8(ch), listIndex_);
        if (i >= 0 && i != listIndex_) {
            listIndex_ = i;
            // Called directly, not through setListIndex, since that would raise Click.
            listIndexChanged();
            notify(Prop::ListIndex);
        }
        return;
    }
    if (ch == 8) {
        if (selLength_) userReplace(selStart_, selLength_, "");
        else if (selStart_ > 0) {
            std::size_t p = previousChar(text_, selStart_);
            userReplace(p, selStart_ - p, "");
        }
        return;
    }
    if (ch < 32 || ch == 127) return;
    userReplace(selStart_, selLength_, utf8(ch));
}

void ComboBox::keyAction(int keyCode, int shiftState) {
    // In style 2, or with Alt held, Up and Down choose the neighbouring entry and stop at the ends
    // of the list. Other keys end here, so they never reach the text editing below.
    if (style_ == 2 || (shiftState & shift::Alt)) {
        if (keyCode == key::Down && listIndex_ + 1 < listCount()) userSelect(listIndex_ + 1);
        else if (keyCode == key::Up && listIndex_ > 0) userSelect(listIndex_ - 1);
        return;
    }
    // The box keeps no anchor between keys; each key takes the start of the selection as the fixed
    // end.
    std::size_t anchor = selStart_;
    if (moveCaret(text_, selStart_, selLength_, anchor, keyCode, shiftState)) {
        notify(Prop::Selection);
        return;
    }
    if (keyCode == key::Delete && shiftState == 0) {
        if (selLength_) userReplace(selStart_, selLength_, "");
        else if (selStart_ < text_.size()) userReplace(selStart_, nextChar(text_, selStart_) - selStart_, "");
    }
}

// ---------------------------------------------------------------------------------------------
// Drive, folder and file lists

namespace {

// Tidies a path by its text alone, without touching the disk or following links: "/a/b/../c/"
// becomes "/a/c". Paths are compared as strings in the lists below, so they must all have this
// form. The root keeps its slash.
std::string normalFolder(const std::string& p) {
    std::string s = fs::path(p).lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s.empty() ? std::string("/") : s;
}

// The error_code form makes a missing or unreadable path count as no folder, where the other form
// would throw.
bool isFolder(const std::string& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

std::string startFolder() {
    std::error_code ec;
    auto p = fs::current_path(ec);
    return ec ? std::string("/") : normalFolder(p.string());
}

// "Hello world" in /proc/mounts writes the blank as \040.
std::string unescapeMount(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Needs three characters after the backslash. The octal 040 is 32, a blank; i then skips
        // the three digits and the loop's own step moves past the last of them.
        if (s[i] == '\\' && i + 3 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1]))) {
            out += static_cast<char>(std::strtol(s.substr(i + 1, 3).c_str(), nullptr, 8));
            i += 3;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Matches with * and ?, ignoring ASCII case. On a mismatch it returns to the last star and lets it
// swallow one more byte. For "*.txt" and "a.b.txt" the first dot matches, "b" fails against "t",
// and the star grows until it covers "a.b". Only the last star needs remembering, which avoids
// recursion. A ? stands for one byte.
bool globMatch(std::string_view pat, std::string_view name) {
    std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pat.size() && (pat[p] == '?' || fold(pat[p]) == fold(name[n]))) { ++p; ++n; }
        else if (p < pat.size() && pat[p] == '*') { star = p++; mark = n; }
        else if (star != std::string_view::npos) { p = star + 1; n = ++mark; }
        else return false;
    }
    while (p < pat.size() && pat[p] == '*') ++p;
    return p == pat.size();
}

std::string trimBlanks(std::string s) {
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

} // namespace

DriveListBox::DriveListBox(Form* form, std::string name, int index) : ListControl(form, std::move(name), index) {
    setBackColor(syscolor::WindowBackground);
    refresh();
    // refresh puts "/" first, so index 0 and drive_ agree. Both are set directly, so building the
    // control raises no event.
    drive_ = "/";
    listIndex_ = 0;
}

// Builds the drives of a Linux system: the root, the home folder, then the mount points below the
// usual folders for volumes, sorted. When /proc/mounts cannot be opened the loop does not run and
// the first two remain.
void DriveListBox::refresh() {
    std::vector<std::string> drives{"/"};
    if (const char* home = std::getenv("HOME"); home && *home && isFolder(home)) {
        std::string h = normalFolder(home);
        if (h != "/") drives.push_back(h);
    }
    std::vector<std::string> volumes;
    std::ifstream mounts("/proc/mounts");
    std::string line;
    while (std::getline(mounts, line)) {
        std::istringstream in(line);
        std::string device, point;
        if (!(in >> device >> point)) continue;
        point = unescapeMount(point);
        for (const char* root : {"/media/", "/mnt/", "/run/media/"}) {
            // The root prefix must match at position 0 and something must follow it, so the folder
            // holding the mount points is not itself a drive.
            if (point.rfind(root, 0) == 0 && point.size() > std::string(root).size()) {
                volumes.push_back(normalFolder(point));
                break;
            }
        }
    }
    // unique removes only neighbours that are equal, hence the sort before it. A volume that is
    // also the home folder is left out by the search in the next step.
    std::sort(volumes.begin(), volumes.end());
    volumes.erase(std::unique(volumes.begin(), volumes.end()), volumes.end());
    for (auto& v : volumes)
        if (std::find(drives.begin(), drives.end(), v) == drives.end()) drives.push_back(v);
    items_ = drives;
    data_.assign(items_.size(), 0);
    selected_.assign(items_.size(), false);
    // The same drive stays chosen although its place may have changed; if it is gone the choice
    // falls back to the first entry. This happens without a Change or Click.
    auto it = std::find(items_.begin(), items_.end(), drive_);
    listIndex_ = it == items_.end() ? (items_.empty() ? -1 : 0) : static_cast<int>(it - items_.begin());
    if (listIndex_ >= 0) drive_ = items_[static_cast<std::size_t>(listIndex_)];
    notify(Prop::List);
}

void DriveListBox::setDrive(const std::string& d) {
    // A path names the drive it is on: the longest drive that holds it.
    if (d.empty() || d[0] != '/') raise(68);
    std::string p = normalFolder(d);
    int best = -1;
    std::size_t bestLen = 0;
    for (int i = 0; i < listCount(); ++i) {
        const std::string& drv = items_[static_cast<std::size_t>(i)];
        // The slash is added before comparing so that "/media/disk" holds "/media/disk/photos" but
        // not "/media/disk2". The root holds any path and loses to a longer drive.
        bool holds = drv == "/" || p == drv || p.rfind(drv + "/", 0) == 0;
        if (holds && drv.size() >= bestLen) { best = i; bestLen = drv.size(); }
    }
    if (best < 0) raise(68);
    if (best == listIndex_) return;
    setListIndex(best);
}

// Runs inside setListIndex, so Change comes before the peer's refresh and before Click, with
// drive_ already naming the new drive.
void DriveListBox::listIndexChanged() {
    drive_ = list(listIndex_);
    Runtime::EventScope scope(runtime());
    onChange();
}

DirListBox::DirListBox(Form* form, std::string name, int index) : ListControl(form, std::move(name), index) {
    setBackColor(syscolor::WindowBackground);
    path_ = startFolder();
    refresh();
}

void DirListBox::refresh() {
    parents_.clear();
    fs::path p(path_);
    std::vector<std::string> chain;
    // Walks from the current folder up to the root, then stores the chain reversed: "/home/docs"
    // gives "/", "/home", "/home/docs". The root is its own parent, which ends the loop.
    for (fs::path q = p; ; q = q.parent_path()) {
        chain.push_back(q.string().empty() ? std::string("/") : q.string());
        if (q == q.parent_path() || q.string() == "/") break;
    }
    parents_.assign(chain.rbegin(), chain.rend());
    subfolders_.clear();
    std::error_code ec;
    // With error codes a folder that cannot be read gives a shorter or empty list and does not
    // throw.
    for (fs::directory_iterator it(path_, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        std::error_code e2;
        if (!it->is_directory(e2)) continue;
        subfolders_.push_back((fs::path(path_) / name).string());
    }
    // Names that differ only in case would compare as equal, and directory order is arbitrary; the
    // byte comparison breaks the tie, so "Docs" always comes before "docs".
    std::sort(subfolders_.begin(), subfolders_.end(), [](const std::string& a, const std::string& b) {
        return lessNoCase(a, b) || (!lessNoCase(b, a) && a < b);
    });
    // What a list view shows: the folders from the root down, then the sub-folders.
    items_ = parents_;
    items_.insert(items_.end(), subfolders_.begin(), subfolders_.end());
    data_.assign(items_.size(), 0);
    selected_.assign(items_.size(), false);
    // -1 is the current folder here, not the lack of a choice, so each refresh starts with it
    // chosen.
    listIndex_ = -1;
    notify(Prop::List);
}

std::string DirListBox::list(int index) const {
    // Sub-folders count from 0 up. With parents "/", "/home" and "/home/docs", -1 gives the last,
    // -3 gives "/", and -4 is beyond the root and gives an empty string.
    if (index >= 0) return index < listCount() ? subfolders_[static_cast<std::size_t>(index)] : std::string();
    // -1 is the current folder, -2 its parent, and so on up to the root.
    int up = -index - 1;
    if (up >= static_cast<int>(parents_.size())) return {};
    return parents_[parents_.size() - 1 - static_cast<std::size_t>(up)];
}

void DirListBox::setListIndex(int i) {
    // The lower bound reaches up to the root: with three folders in the chain, -3 is the last
    // index allowed.
    if (i >= listCount() || i < -static_cast<int>(parents_.size())) raise(err::InvalidPropertyValue);
    if (i == listIndex_) return;
    listIndex_ = i;
    notify(Prop::ListIndex);
    Runtime::EventScope scope(runtime());
    onClick();
}

void DirListBox::setPath(const std::string& p) {
    // An empty path means the present folder, and one without a leading slash is taken from it.
    // The folder is checked before anything is stored, so an error leaves path_ and the list as
    // they were.
    std::string full = p.empty() ? path_ : (p[0] == '/' ? p : (fs::path(path_) / p).string());
    full = normalFolder(full);
    if (!isFolder(full)) raise(err::PathNotFound);
    if (full == path_) return;
    path_ = full;
    // The lists are rebuilt before Change, so a handler that reads them finds the new folder.
    refresh();
    Runtime::EventScope scope(runtime());
    onChange();
}

void DirListBox::userOpen(int index) {
    std::string p = list(index);
    if (!p.empty()) setPath(p);
}

void DirListBox::userDblClick() {
    if (!effectivelyEnabled()) return;
    Runtime::EventScope scope(runtime());
    onDblClick();
    // listIndex_ is read after the handler has run, so a choice the handler made is the one that
    // opens.
    userOpen(listIndex_);
}

FileListBox::FileListBox(Form* form, std::string name, int index) : ListControl(form, std::move(name), index) {
    setBackColor(syscolor::WindowBackground);
    path_ = startFolder();
    refresh();
}

// Patterns are separated by semicolons and blanks around them are dropped, so "*.txt; *.doc"
// accepts a name that fits either. Empty pieces are skipped, and when no piece is left each name
// matches.
bool FileListBox::matchesPattern(const std::string& name, const std::string& patterns) {
    std::size_t start = 0;
    bool any = false;
    while (start <= patterns.size()) {
        std::size_t end = patterns.find(';', start);
        if (end == std::string::npos) end = patterns.size();
        std::string pat = trimBlanks(patterns.substr(start, end - start));
        if (!pat.empty()) {
            any = true;
            // "*.*" is every file, with or without an extension, as it always was.
            if (pat == "*.*" || pat == "*") return true;
            if (globMatch(pat, name)) return true;
        }
        start = end + 1;
    }
    return !any;
}

void FileListBox::refresh() {
    // The chosen file is remembered by name, because its index may shift when the list is read
    // again. If it is gone or filtered out, nothing is chosen; no Click is raised either way.
    std::string keep = fileName();
    items_.clear();
    std::error_code ec;
    for (fs::directory_iterator it(path_, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.empty() || (!hidden_ && name[0] == '.')) continue;
        std::error_code e2;
        if (!it->is_regular_file(e2)) continue;
        if (matchesPattern(name, pattern_)) items_.push_back(name);
    }
    std::sort(items_.begin(), items_.end(), [](const std::string& a, const std::string& b) {
        return lessNoCase(a, b) || (!lessNoCase(b, a) && a < b);
    });
    data_.assign(items_.size(), 0);
    selected_.assign(items_.size(), false);
    auto it = std::find(items_.begin(), items_.end(), keep);
    listIndex_ = (keep.empty() || it == items_.end()) ? -1 : static_cast<int>(it - items_.begin());
    notify(Prop::List);
}

void FileListBox::setPath(const std::string& p) {
    std::string full = p.empty() ? path_ : (p[0] == '/' ? p : (fs::path(path_) / p).string());
    full = normalFolder(full);
    if (!isFolder(full)) raise(err::PathNotFound);
    if (full == path_) return;
    path_ = full;
    // Cleared before refresh, which carries the chosen name over; a file of the same name in the
    // new folder must not be taken for the old choice.
    listIndex_ = -1;
    refresh();
    Runtime::EventScope scope(runtime());
    onPathChange();
}

void FileListBox::setPattern(const std::string& p) {
    if (p == pattern_) return;
    pattern_ = p;
    refresh();
    Runtime::EventScope scope(runtime());
    onPatternChange();
}

void FileListBox::setFileName(const std::string& f) {
    std::string name = f;
    auto slash = f.rfind('/');
    if (slash != std::string::npos) {
        setPath(slash == 0 ? std::string("/") : f.substr(0, slash));
        name = f.substr(slash + 1);
    }
    if (name.find_first_of("*?") != std::string::npos) {
        setPattern(name);
        return;
    }
    auto it = std::find(items_.begin(), items_.end(), name);
    setListIndex(it == items_.end() ? -1 : static_cast<int>(it - items_.begin()));
}

bool FileListBox::selected(int index) const {
    if (index < 0 || index >= listCount()) raise(381);
    if (multiSelect_ == 0) return index == listIndex_;
    return selected_[static_cast<std::size_t>(index)];
}

void FileListBox::setSelected(int index, bool s) {
    if (index < 0 || index >= listCount()) raise(381);
    if (multiSelect_ == 0) {
        if (s) setListIndex(index);
        return;
    }
    selected_[static_cast<std::size_t>(index)] = s;
    notify(Prop::ListIndex);
}

void FileListBox::userSelect(int index, bool add) { userPick(index, add, multiSelect_); }

// ---------------------------------------------------------------------------------------------
// Scroll bars, sliders, tabs

ScrollBar::ScrollBar(Form* form, std::string name, bool vertical, int index)
    : Control(form, std::move(name), index), vertical_(vertical) {}

void ScrollBar::setValue(int v) {
    // min_ may be larger than max_, so the bounds are put in order before the test. A value
    // outside them is an error here, where Slider moves it to the nearest bound.
    int lo = std::min(min_, max_), hi = std::max(min_, max_);
    if (v < lo || v > hi) raise(err::InvalidPropertyValue);
    if (v == value_) return;
    value_ = v;
    notify(Prop::Value);
    Runtime::EventScope scope(runtime());
    onChange();
}

// The value is set again to pull it into the new range: with a value of 3, a minimum of 5 and a
// maximum of 10 it becomes 5 and Change fires. A value still inside stays without an event.
void Slider::setMin(int v) {
    min_ = v;
    notify(Prop::Value);
    setValue(value_);
}

void Slider::setMax(int v) {
    max_ = v;
    notify(Prop::Value);
    setValue(value_);
}

void Slider::setValue(int v) {
    // The bounds are ordered first because std::clamp requires the low one not to exceed the high
    // one.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (v == value_) return;
    value_ = v;
    notify(Prop::Value);
    Runtime::EventScope scope(runtime());
    onChange();
}

void TabStrip::addTab(std::string caption, std::string key, std::string toolTip) {
    tabs_.push_back({std::move(caption), std::move(key), std::move(toolTip), 0});
    // Tabs count from 1, and 0 means none is selected. The first tab added becomes the selected
    // one without a Click.
    if (selected_ == 0) selected_ = 1;
    notify(Prop::Tabs);
}

const TabStrip::Tab& TabStrip::tab(int index) const {
    if (index < 1 || index > tabCount()) raise(35600);
    return tabs_[static_cast<std::size_t>(index - 1)];
}

void TabStrip::setTabCaption(int index, std::string c) {
    if (index < 1 || index > tabCount()) raise(35600);
    tabs_[static_cast<std::size_t>(index - 1)].caption = std::move(c);
    notify(Prop::Tabs);
}

void TabStrip::setSelectedIndex(int index) {
    if (index < 1 || index > tabCount()) raise(35600);
    if (index == selected_) return;
    selected_ = index;
    notify(Prop::Tabs);
    Runtime::EventScope scope(runtime());
    onClick();
}

void TabStrip::clearTabs() {
    tabs_.clear();
    selected_ = 0;
    notify(Prop::Tabs);
}

void SSTab::setTabCaption(int i, std::string c) {
    if (i < 0 || i >= tabs()) raise(err::InvalidPropertyValue);
    captions_[static_cast<std::size_t>(i)] = std::move(c);
    notify(Prop::Tabs);
}

void SSTab::setTab(int t) {
    if (t < 0 || t >= tabs()) raise(err::InvalidPropertyValue);
    if (t == tab_) return;
    int previous = tab_;
    tab_ = t;
    notify(Prop::Tabs);
    // Only controls placed on a page are told; those with tabPage -1 show on no particular page
    // and are not affected. tab_ has been changed by now, so their peers are refreshed against the
    // new page.
    for (Control* c : form().controls())
        if (c->container() == this && c->tabPage() >= 0) c->notify(Prop::Visible);
    Runtime::EventScope scope(runtime());
    // The handler gets the page that was left, while tab_ already holds the new one; the plain
    // Click follows.
    onTabClick(previous);
    onClick();
}

const std::string& ImageList::picture(int index) const {
    if (index < 1 || index > count()) raise(35600);
    return images_[static_cast<std::size_t>(index - 1)].first;
}

// ---------------------------------------------------------------------------------------------
// ListView

void ListView::addColumn(std::string text, int width, int alignment) {
    columns_.push_back({std::move(text), width, alignment});
    notify(Prop::Columns);
}

void ListView::clearColumns() {
    columns_.clear();
    notify(Prop::Columns);
}

int ListView::addItem(std::string text, std::string key) {
    Item it;
    it.text = std::move(text);
    it.key = std::move(key);
    std::size_t at = items_.size();
    if (sorted_) {
        // Key 0 sorts by the item's text, key n by sub-item n, which sits at n - 1. A missing
        // sub-item counts as empty, and so does that of a new item, which has no sub-items yet.
        auto keyOf = [this](const Item& x) {
            if (sortKey_ == 0) return x.text;
            auto k = static_cast<std::size_t>(sortKey_ - 1);
            return k < x.subItems.size() ? x.subItems[k] : std::string();
        };
        std::string k = keyOf(it);
        auto pos = std::upper_bound(items_.begin(), items_.end(), k, [&](const std::string& v, const Item& x) {
            // Descending order swaps the arguments, so in either direction a new item goes behind
            // its equals.
            return sortOrder_ == 0 ? lessNoCase(v, keyOf(x)) : lessNoCase(keyOf(x), v);
        });
        at = static_cast<std::size_t>(pos - items_.begin());
    }
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), std::move(it));
    // selected_ counts from 1 and at from 0. An insertion at 2 moves a selected item 3 to 4, while
    // a selected item 2 lies before it and stays.
    if (selected_ > static_cast<int>(at)) ++selected_;
    changedItems();
    return static_cast<int>(at) + 1;
}

void ListView::setSubItem(int item, int sub, std::string text) {
    Item& it = this->item(item);
    if (sub < 1) raise(35600);
    // Sub-items may be set in any order; gaps before sub are filled with empty strings.
    if (it.subItems.size() < static_cast<std::size_t>(sub)) it.subItems.resize(static_cast<std::size_t>(sub));
    it.subItems[static_cast<std::size_t>(sub - 1)] = std::move(text);
    changedItems();
}

std::string ListView::subItem(int item, int sub) const {
    const Item& it = this->item(item);
    if (sub == 0) return it.text;
    // Reading a sub-item never set gives an empty string, not an error; only a bad item number
    // raises.
    if (sub < 1 || static_cast<std::size_t>(sub) > it.subItems.size()) return {};
    return it.subItems[static_cast<std::size_t>(sub - 1)];
}

ListView::Item& ListView::item(int index) {
    if (index < 1 || index > itemCount()) raise(35600);
    return items_[static_cast<std::size_t>(index - 1)];
}

const ListView::Item& ListView::item(int index) const {
    if (index < 1 || index > itemCount()) raise(35600);
    return items_[static_cast<std::size_t>(index - 1)];
}

void ListView::removeItem(int index) {
    if (index < 1 || index > itemCount()) raise(35600);
    items_.erase(items_.begin() + (index - 1));
    if (selected_ == index) selected_ = 0;
    else if (selected_ > index) --selected_;
    changedItems();
}

void ListView::clearItems() {
    items_.clear();
    selected_ = 0;
    changedItems();
}

void ListView::setSelectedItem(int index) {
    if (index < 0 || index > itemCount()) raise(35600);
    // The flag on the item and selected_ must agree: the flag travels with the item, and sortNow
    // uses it to find the selected one again. Index 0 clears the selection.
    for (auto& it : items_) it.selected = false;
    selected_ = index;
    if (index > 0) items_[static_cast<std::size_t>(index - 1)].selected = true;
    notify(Prop::Selection);
}

void ListView::setSorted(bool s) {
    sorted_ = s;
    if (s) sortNow();
}

void ListView::setSortKey(int k) {
    sortKey_ = k;
    if (sorted_) sortNow();
}

void ListView::setSortOrder(int o) {
    sortOrder_ = o;
    if (sorted_) sortNow();
}

void ListView::sortNow() {
    auto keyOf = [this](const Item& x) -> std::string {
        if (sortKey_ == 0) return x.text;
        auto k = static_cast<std::size_t>(sortKey_ - 1);
        return k < x.subItems.size() ? x.subItems[k] : std::string();
    };
    // A stable sort keeps equal items in their former order, so sorting by one column and then
    // another leaves the first order within equal keys.
    std::stable_sort(items_.begin(), items_.end(), [&](const Item& a, const Item& b) {
        return sortOrder_ == 0 ? lessNoCase(keyOf(a), keyOf(b)) : lessNoCase(keyOf(b), keyOf(a));
    });
    // The sort moved the items and left selected_ pointing at a place, not an item; the new number
    // is found from the flag.
    selected_ = 0;
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].selected) { selected_ = static_cast<int>(i) + 1; break; }
    changedItems();
}

void ListView::endUpdate() {
    // Updates nest: only the outermost end sends the refresh, and only if a change is pending. A
    // surplus end does nothing.
    if (updating_ > 0 && --updating_ == 0 && itemsPending_) {
        itemsPending_ = false;
        notify(Prop::Items);
    }
}

void ListView::userClickItem(int index) {
    if (index < 1 || index > itemCount()) return;
    Runtime::EventScope scope(runtime());
    // The selection is set first so that both handlers can read it; the item's click comes before
    // the general one.
    setSelectedItem(index);
    onItemClick(index);
    onClick();
}

// ---------------------------------------------------------------------------------------------
// Grid

void Grid::setRows(int r) {
    // Cells and heights are kept only where they were set, so shrinking must drop the entries
    // beyond the new count, or old text would return when the grid grows. The current row is
    // pulled inside, or to 0 when no rows remain, and the selection collapses to the current cell,
    // without events.
    if (r < 0) raise(err::InvalidPropertyValue);
    rows_ = r;
    for (auto it = cells_.begin(); it != cells_.end();)
        it = it->first.first >= r ? cells_.erase(it) : std::next(it);
    // Rows that come back later start at the default height.
    for (auto it = rowHeights_.begin(); it != rowHeights_.end();)
        it = it->first >= r ? rowHeights_.erase(it) : std::next(it);
    if (row_ >= r) row_ = std::max(0, r - 1);
    selectOnly(row_, col_);
    notify(Prop::Items);
}

void Grid::setCols(int c) {
    if (c < 0) raise(err::InvalidPropertyValue);
    cols_ = c;
    for (auto it = cells_.begin(); it != cells_.end();)
        it = it->first.second >= c ? cells_.erase(it) : std::next(it);
    for (auto it = colWidths_.begin(); it != colWidths_.end();)
        it = it->first >= c ? colWidths_.erase(it) : std::next(it);
    if (col_ >= c) col_ = std::max(0, c - 1);
    selectOnly(row_, col_);
    notify(Prop::Items);
}

// The far corner is the end of a block that Shift with an arrow key moves; with a single cell it
// lies on that cell.
void Grid::selectOnly(int r, int c) {
    selStartRow_ = selEndRow_ = farRow_ = r;
    selStartCol_ = selEndCol_ = farCol_ = c;
}

// Position and selection are both final before the first handler runs. RowColChange comes before
// SelChange.
void Grid::moveCurrent(int r, int c) {
    row_ = r;
    col_ = c;
    selectOnly(r, c);
    notify(Prop::Selection);
    Runtime::EventScope scope(runtime());
    onRowColChange();
    onSelChange();
}

void Grid::setRow(int r) {
    if (r < 0 || r >= rows_) raise(err::InvalidPropertyValue);
    if (r == row_) return;
    moveCurrent(r, col_);
}

void Grid::setCol(int c) {
    if (c < 0 || c >= cols_) raise(err::InvalidPropertyValue);
    if (c == col_) return;
    moveCurrent(row_, c);
}

std::string Grid::textMatrix(int r, int c) const {
    if (r < 0 || r >= rows_ || c < 0 || c >= cols_) raise(381);
    auto it = cells_.find({r, c});
    return it == cells_.end() ? std::string() : it->second;
}

void Grid::setTextMatrix(int r, int c, std::string t) {
    if (r < 0 || r >= rows_ || c < 0 || c >= cols_) raise(381);
    auto it = cells_.find({r, c});
    // An equal text causes no refresh. Writing an empty text to a cell never set does store an
    // entry.
    if (it != cells_.end() && it->second == t) return;
    cells_[{r, c}] = std::move(t);
    // Set before notify, so that it already names this cell when the peer hears of the change.
    changedCell_ = {r, c};
    notify(Prop::Text);
}

int Grid::colWidth(int c) const {
    if (c < 0 || c >= cols_) raise(381);
    auto it = colWidths_.find(c);
    // Only widths that were set are stored; other columns have the default of 960. Row heights
    // work the same way with 240.
    return it == colWidths_.end() ? 960 : it->second;
}

void Grid::setColWidth(int c, int w) {
    if (c < 0 || c >= cols_) raise(381);
    colWidths_[c] = w;
    notify(Prop::Columns);
}

int Grid::rowHeight(int r) const {
    if (r < 0 || r >= rows_) raise(381);
    auto it = rowHeights_.find(r);
    return it == rowHeights_.end() ? 240 : it->second;
}

void Grid::setRowHeight(int r, int h) {
    if (r < 0 || r >= rows_) raise(381);
    rowHeights_[r] = h;
    // Sizes only: the view keeps its cells.
    notify(Prop::Columns);
}

void Grid::userSelectCell(int r, int c) {
    if (r < 0 || r >= rows_ || c < 0 || c >= cols_) return;
    if (r == row_ && c == col_) {
        if (singleCellSelected()) return;
        // A click on the current cell of a block leaves that cell alone selected.
        selectOnly(r, c);
        notify(Prop::Selection);
        Runtime::EventScope scope(runtime());
        onSelChange();
        return;
    }
    moveCurrent(r, c);
}

// Puts the corners in order, so start is never after end: corners (5,3) and (2,4) give rows 2 to 5
// and columns 3 to 4. SelChange fires on each call, so callers test beforehand whether there is
// anything to change.
void Grid::setSelection(int r1, int c1, int r2, int c2) {
    selStartRow_ = std::min(r1, r2);
    selEndRow_ = std::max(r1, r2);
    selStartCol_ = std::min(c1, c2);
    selEndCol_ = std::max(c1, c2);
    notify(Prop::Selection);
    Runtime::EventScope scope(runtime());
    onSelChange();
}

void Grid::userSelectBlock(int r1, int c1, int r2, int c2) {
    // Both corners must lie outside the fixed rows and columns; a block touching them is ignored
    // as a whole.
    auto inside = [this](int r, int c) { return r >= fixedRows_ && r < rows_ && c >= fixedCols_ && c < cols_; };
    if (!inside(r1, c1) || !inside(r2, c2)) return;
    if (r1 != row_ || c1 != col_) moveCurrent(r1, c1);
    if (!form().loaded() || row_ != r1 || col_ != c1) return;   // RowColChange moved on
    // The far corner is kept as given, unordered, since a block dragged upwards must go on growing
    // from its upper end.
    farRow_ = r2;
    farCol_ = c2;
    if (r1 == selStartRow_ && r1 == selEndRow_ && c1 == selStartCol_ && c1 == selEndCol_ && r2 == r1 && c2 == c1) return;
    setSelection(r1, c1, r2, c2);
}

namespace {
void checkCell(int v, int count) {
    if (v < 0 || v >= count) raise(381);
}
} // namespace

// Moving the start past the end takes the end along: with rows 2 to 4 selected, a start of 6 gives
// 6 to 6. The setters for the end and for the columns do the same on their side.
void Grid::setSelStartRow(int r) {
    checkCell(r, rows_);
    setSelection(r, selStartCol_, std::max(r, selEndRow_), selEndCol_);
}
void Grid::setSelEndRow(int r) {
    checkCell(r, rows_);
    setSelection(std::min(r, selStartRow_), selStartCol_, r, selEndCol_);
}
void Grid::setSelStartCol(int c) {
    checkCell(c, cols_);
    setSelection(selStartRow_, c, selEndRow_, std::max(c, selEndCol_));
}
void Grid::setSelEndCol(int c) {
    checkCell(c, cols_);
    setSelection(selStartRow_, std::min(c, selStartCol_), selEndRow_, c);
}

void Grid::keyAction(int keyCode, int shiftState) {
    int dr = 0, dc = 0;
    switch (keyCode) {
    case key::Up: dr = -1; break;
    case key::Down: dr = 1; break;
    case key::Left: dc = -1; break;
    case key::Right: dc = 1; break;
    default: return;
    }
    // The upper limit is raised to fixedRows_ when there are no free rows, because std::clamp
    // needs its bounds in order. The same holds for the columns.
    auto clampRow = [this](int r) { return std::clamp(r, fixedRows_, std::max(fixedRows_, rows_ - 1)); };
    auto clampCol = [this](int c) { return std::clamp(c, fixedCols_, std::max(fixedCols_, cols_ - 1)); };
    if (rows_ <= fixedRows_ || cols_ <= fixedCols_) return;
    if (shiftState & shift::Shift) {
        // Shift moves the far corner while the current cell stays: from row 2, Shift+Down twice
        // gives far rows 3 and 4, with rows 2 to 4 selected.
        userSelectBlock(row_, col_, clampRow(farRow_ + dr), clampCol(farCol_ + dc));
        return;
    }
    userSelectCell(clampRow(row_ + dr), clampCol(col_ + dc));
}

// ---------------------------------------------------------------------------------------------
// Timer

Timer::Timer(Form* form, std::string name, int index) : Control(form, std::move(name), index) {
    runtime().addTimer(this);
}

Timer::~Timer() {
    // The interval is cleared first so that running() is false when the runtime is told; only then
    // is the timer removed from the runtime's list.
    interval_ = 0;
    ++generation_;
    runtime().timerChanged(*this);
    runtime().removeTimer(this);
}

// Three conditions must hold together: enabled, an interval above 0 and a loaded form. An interval
// of 0 is thus a stopped timer.
bool Timer::running() const { return enabled() && interval_ > 0 && form().loaded(); }

void Timer::setInterval(int ms) {
    if (ms < 0) raise(err::InvalidPropertyValue);
    // Setting the interval it already has does not restart the wait under way.
    if (ms == interval_) return;
    interval_ = ms;
    reschedule();
}

void Timer::enabledChanged() { reschedule(); }

void Timer::reschedule() {
    // The number changes with each new schedule, so a wait begun under an earlier one can be told
    // from the present one.
    ++generation_;
    runtime().timerChanged(*this);
}

void Timer::fire() {
    // Checked again at the tick, because the timer may have been disabled or its form unloaded
    // since the wait began.
    if (!running()) return;
    Runtime::EventScope scope(runtime());
    onTimer();
}

} // namespace forms
