/*
 * Keeps a byte string and a sorted list of format runs in step while text is replaced, coloured,
 * selected, searched and undone. Edits other than setText() come down to rawReplace(), which picks
 * a format for the new bytes, moves the runs with editRuns(), changes the text and then tells the
 * observer. Runs hold indices into formats_, which grows through intern() and falls back to one
 * entry in setText() and setDefaultFormat(), so both also reset whatever holds such an index. Line
 * starts are worked out on the first line query after a text change.
 */
#include "forms/richtext.h"

#include <algorithm>
#include "forms/error.h"

namespace forms {

namespace {
bool isWordByte(unsigned char c) {
    // Bytes of multi-byte characters count as letters, so "café" is one word.
    return c >= 0x80 || c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// Folds ASCII letters only and leaves bytes from 0x80 up as they are, so a search ignoring case
// still tells "É" from "é".
char foldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
} // namespace

// Sets up what the run code relies on: formats_[0] is the default format, and runs_ holds at least
// one run, the first starting at 0, even for empty text.
RichText::RichText() {
    formats_.push_back(CharFormat{});
    runs_.push_back({0, 0});
}

// ---------------------------------------------------------------------------------------------
// formats and runs

std::uint32_t RichText::intern(const CharFormat& f) {
    // Few distinct formats exist in practice (a handful of colours), so a short scan is enough;
    // the last one interned is checked first because colouring passes repeat it.
    if (lastInterned_ < formats_.size() && formats_[lastInterned_] == f) return lastInterned_;
    for (std::uint32_t i = 0; i < formats_.size(); ++i)
        if (formats_[i] == f) { lastInterned_ = i; return i; }
    // Adding at the end keeps the indices already held by runs valid.
    formats_.push_back(f);
    lastInterned_ = static_cast<std::uint32_t>(formats_.size() - 1);
    return lastInterned_;
}

std::size_t RichText::runIndexAt(std::size_t pos) const {
    // The last run starting at or before pos.
    auto it = std::upper_bound(runs_.begin(), runs_.end(), pos,
                               [](std::size_t p, const FormatRun& r) { return p < r.start; });
    if (it == runs_.begin()) return 0;
    return static_cast<std::size_t>(it - runs_.begin()) - 1;
}

std::size_t RichText::splitAt(std::size_t pos) {
    // No run may start at the end of the text, so such a position yields the index past the last
    // run, which callers use as an end bound or insertion point.
    if (pos >= text_.size()) return runs_.size();
    std::size_t k = runIndexAt(pos);
    if (runs_[k].start == pos) return k;
    runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(k + 1), FormatRun{pos, runs_[k].format});
    return k + 1;
}

void RichText::mergeAround(std::size_t first, std::size_t last) {
    // Each run is compared with the one before it, so index 0 has nothing to merge with. After an
    // erase k stays put, because the next run has moved into its place, and last drops by one to
    // keep pointing at the same run.
    std::size_t k = std::max<std::size_t>(first, 1);
    while (k <= last && k < runs_.size()) {
        if (runs_[k].format == runs_[k - 1].format) {
            runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(k));
            if (last > 0) --last;
        } else {
            ++k;
        }
    }
}

// Called before the text itself changes: [pos, pos+removed) goes, `inserted` bytes of
// `insertedFormat` come in its place.
void RichText::editRuns(std::size_t pos, std::size_t removed, std::size_t inserted, std::uint32_t insertedFormat) {
    const std::size_t oldLen = text_.size();
    const std::size_t newLen = oldLen - removed + inserted;
    // With no text before or after the edit there is nothing to split, and one run covers the
    // result.
    if (newLen == 0 || oldLen == 0) {
        runs_.assign(1, FormatRun{0, insertedFormat});
        return;
    }
    // Example: 10 bytes with runs {0,A},{4,B}, and [2,6) replaced by 3 bytes of A. The splits give
    // {0,A},{2,A},{4,B},{6,B} with i=1 and j=3; the erase and insert leave {0,A},{2,A},{6,B}; the
    // last start becomes 6-4+3=5, and merging ends with {0,A},{5,B}.
    std::size_t i = splitAt(pos);
    // The second split comes after i, so i stays valid.
    std::size_t j = removed ? splitAt(pos + removed) : i;
    runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(i), runs_.begin() + static_cast<std::ptrdiff_t>(j));
    std::size_t shiftFrom = i;
    if (inserted) {
        runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(i), FormatRun{pos, insertedFormat});
        shiftFrom = i + 1;
    }
    if (inserted != removed) {
        // These runs start at or after pos+removed, so the unsigned subtraction cannot go below
        // zero.
        for (std::size_t k = shiftFrom; k < runs_.size(); ++k) runs_[k].start = runs_[k].start - removed + inserted;
    }
    if (runs_.empty()) runs_.push_back({0, insertedFormat});
    runs_[0].start = 0;
    // Only the borders on either side of the edit can have gained equal neighbours.
    mergeAround(i == 0 ? 0 : i - 1, i + 1);
}

void RichText::setDefaultFormat(const CharFormat& f) {
    // The old format indices lose their meaning here, so the runs, the intern shortcut and the
    // pending insertion format are reset along with the table.
    formats_.assign(1, f);
    lastInterned_ = 0;
    runs_.assign(1, FormatRun{0, 0});
    insertFormat_.reset();
    if (observer_) observer_->formatChanged(0, text_.size());
}

CharFormat RichText::formatAt(std::size_t pos) const {
    return formats_[runs_[runIndexAt(pos)].format];
}

void RichText::changeFormat(std::size_t pos, std::size_t length, const std::function<void(CharFormat&)>& change) {
    if (pos >= text_.size() || length == 0) return;
    length = std::min(length, text_.size() - pos);
    std::size_t i = splitAt(pos);
    std::size_t j = splitAt(pos + length);
    for (std::size_t k = i; k < j; ++k) {
        // Work on a copy: other runs may share this table entry, and intern() may reallocate
        // formats_.
        CharFormat f = formats_[runs_[k].format];
        change(f);
        runs_[k].format = intern(f);
    }
    // Runs that differed before may now be equal, also with the neighbours just outside the range,
    // so merging covers i-1 to j.
    mergeAround(i == 0 ? 0 : i - 1, j);
    if (observer_) observer_->formatChanged(pos, length);
}

void RichText::setColor(std::size_t pos, std::size_t length, Color c) {
    changeFormat(pos, length, [c](CharFormat& f) { f.color = c; });
}

void RichText::changeInsertionFormat(const std::function<void(CharFormat&)>& change) {
    // Starting from the format that typing would take now lets successive calls add up: a colour
    // set first survives a later call that sets bold.
    CharFormat f = formats_[insertionFormat(selStart_, 0)];
    change(f);
    insertFormat_ = intern(f);
    insertFormatPos_ = selStart_;
}

std::uint32_t RichText::insertionFormat(std::size_t pos, std::size_t removed) const {
    if (insertFormat_ && removed == 0 && pos == insertFormatPos_) return *insertFormat_;
    // Replacing text keeps the format of the first byte replaced. A plain insertion continues the
    // byte before it, and at position 0 it takes the first run's format.
    if (removed > 0) return runs_[runIndexAt(pos)].format;
    if (pos > 0) return runs_[runIndexAt(pos - 1)].format;
    return runs_[0].format;
}

std::vector<RichText::Span> RichText::spans(std::size_t pos, std::size_t length) const {
    std::vector<Span> out;
    if (pos >= text_.size()) return out;
    // Comparing with what is left avoids computing pos + length, which would wrap around for the
    // default length of SIZE_MAX.
    std::size_t end = length >= text_.size() - pos ? text_.size() : pos + length;
    for (std::size_t k = runIndexAt(pos); k < runs_.size() && runs_[k].start < end; ++k) {
        std::size_t s = std::max(runs_[k].start, pos);
        std::size_t e = std::min(k + 1 < runs_.size() ? runs_[k + 1].start : text_.size(), end);
        if (e > s) out.push_back({s, e - s, formats_[runs_[k].format]});
    }
    return out;
}

void RichText::setSpans(const std::vector<Span>& spans) {
    if (text_.empty()) return;
    std::vector<FormatRun> runs;
    runs.reserve(spans.size());
    for (const Span& s : spans) {
        if (s.length == 0 || s.start >= text_.size()) continue;
        const std::uint32_t f = intern(s.format);
        // Dropping a span of the same format extends the previous run, since a run reaches to the
        // next one's start. For the same reason a span's length matters here only when it is 0.
        if (!runs.empty() && runs.back().format == f) continue;
        runs.push_back({s.start, f});
    }
    if (runs.empty()) return;
    runs[0].start = 0;
    runs_ = std::move(runs);
    if (observer_) observer_->formatChanged(0, text_.size());
}

void RichText::setRuns(std::vector<FormatRun> runs) {
    if (text_.empty()) return;
    // In place: drop runs past the end, out of order or of an unknown format, and join equal
    // neighbours.
    std::size_t kept = 0;
    // Example: for 10 bytes and three formats, {0,1},{3,1},{5,2},{4,1},{12,2} becomes {0,1},{5,2}.
    // The write index kept never passes i, so no unread run is overwritten.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const FormatRun r = runs[i];
        if (r.start >= text_.size() || r.format >= formats_.size()) continue;
        if (kept > 0 && r.start <= runs[kept - 1].start) continue;
        if (kept > 0 && runs[kept - 1].format == r.format) continue;
        runs[kept++] = r;
    }
    runs.resize(kept);
    if (runs.empty()) return;
    runs[0].start = 0;
    runs_ = std::move(runs);
    if (observer_) observer_->formatChanged(0, text_.size());
}

// ---------------------------------------------------------------------------------------------
// text and selection

void RichText::setText(std::string_view text) {
    const bool moved = selStart_ != 0 || selLength_ != 0;
    text_.assign(text.data(), text.size());
    // Keeps the default format and drops the others. The runs and the pending insertion format
    // must go too, as they may point at dropped entries.
    formats_.resize(1);
    lastInterned_ = 0;
    runs_.assign(1, FormatRun{0, 0});
    selStart_ = selLength_ = 0;
    hasUndo_ = false;
    undoRemoved_.clear();
    undoInserted_.clear();
    insertFormat_.reset();
    linesValid_ = false;
    if (observer_) {
        observer_->textReset();
        if (moved) observer_->selectionChanged();
    }
}

void RichText::setSelStart(long long pos) {
    // Must come before the cast, which would turn -1 into a huge position and clamp it to the end.
    if (pos < 0) raise(err::InvalidPropertyValue);
    std::size_t p = std::min(static_cast<std::size_t>(pos), text_.size());
    if (p == selStart_ && selLength_ == 0) return;
    selStart_ = p;
    selLength_ = 0;
    selectionMoved();
}

void RichText::setSelLength(long long len) {
    if (len < 0) raise(err::InvalidPropertyValue);
    std::size_t n = std::min(static_cast<std::size_t>(len), text_.size() - selStart_);
    if (n == selLength_) return;
    selLength_ = n;
    selectionMoved();
}

void RichText::select(std::size_t start, std::size_t length) {
    start = std::min(start, text_.size());
    length = std::min(length, text_.size() - start);
    if (start == selStart_ && length == selLength_) return;
    selStart_ = start;
    selLength_ = length;
    selectionMoved();
}

void RichText::selectionMoved() {
    // A pending insertion format belongs to an empty selection at one position, so any other
    // selection discards it.
    if (insertFormat_ && (selLength_ != 0 || selStart_ != insertFormatPos_)) insertFormat_.reset();
    if (observer_) observer_->selectionChanged();
}

void RichText::replaceSelection(std::string_view text, bool typing) {
    replaceRange(selStart_, selLength_, text, typing);
}

void RichText::replaceRange(std::size_t pos, std::size_t length, std::string_view text, bool typing) {
    pos = std::min(pos, text_.size());
    length = std::min(length, text_.size() - pos);
    // Nothing to change: only the caret moves, and the undo record stays as it is.
    if (length == 0 && text.empty()) {
        select(pos, 0);
        return;
    }
    // The own undo: consecutive typing merges into one run (characters added at its end, or
    // backspaces eating into it from before); anything else starts a record of its own.
    if (typing && hasUndo_ && undoIsTyping_ && length == 0 && pos == undoPos_ + undoInserted_.size() && !text.empty()
        && (undoRemoved_.empty() || !undoInserted_.empty())) {
        // Example: "a" typed at 5 and "b" at 6 join, since 6 == 5 + 1, and one undo removes "ab".
        // Typing after a run of backspaces does not join it, because that record has removed text
        // but no inserted text.
        undoInserted_.append(text);
    } else if (typing && hasUndo_ && undoIsTyping_ && text.empty() && undoInserted_.empty() && pos + length == undoPos_) {
        // Backspacing [7,8) and then [6,7) joins, since 6 + 1 == 7. The earlier byte goes in front
        // so that the removed text reads in document order.
        undoRemoved_.insert(0, text_, pos, length);
        undoPos_ = pos;
    } else {
        hasUndo_ = true;
        undoIsTyping_ = typing;
        undoPos_ = pos;
        undoRemoved_.assign(text_, pos, length);
        undoInserted_.assign(text.data(), text.size());
    }
    rawReplace(pos, length, text);
}

void RichText::rawReplace(std::size_t pos, std::size_t length, std::string_view text) {
    // The order matters: the format is chosen while the pending one and the old runs still exist,
    // and editRuns() reads the old length from text_, so both come before the replacement.
    std::uint32_t fmt = insertionFormat(pos, length);
    editRuns(pos, length, text.size(), fmt);
    text_.replace(pos, length, text.data(), text.size());
    linesValid_ = false;
    insertFormat_.reset();
    selStart_ = pos + text.size();
    selLength_ = 0;
    if (observer_) {
        observer_->textReplaced(pos, length, text);
        observer_->selectionChanged();
    }
}

void RichText::undo() {
    if (!hasUndo_) return;
    std::string restore = std::move(undoRemoved_);
    std::string current = std::move(undoInserted_);
    std::size_t pos = undoPos_;
    // Goes past replaceRange(), which would write a new undo record. The record holds text only,
    // so the restored bytes take the one format insertionFormat() picks.
    rawReplace(pos, current.size(), restore);
    // Undoing again redoes: the record now holds the reverse change.
    undoRemoved_ = std::move(current);
    // Example: after "abc" is typed at 5, undo removes 3 bytes and leaves a record with "abc" as
    // removed text; a second undo puts it back and selects 5 to 8.
    undoInserted_ = std::move(restore);
    undoIsTyping_ = false;
    // The restored text is selected (empty when the undo only removed text).
    select(pos, undoInserted_.size());
}

// ---------------------------------------------------------------------------------------------
// lines

void RichText::ensureLines() const {
    if (linesValid_) return;
    lineStarts_.clear();
    // "a\r\nb\nc" gives the starts 0, 3 and 5. Empty text still has one line, and a line end at
    // the very end opens an empty last line.
    lineStarts_.push_back(0);
    const char* d = text_.data();
    const std::size_t n = text_.size();
    for (std::size_t i = 0; i < n; ++i) {
        char c = d[i];
        if (c == '\r') {
            if (i + 1 < n && d[i + 1] == '\n') ++i;
            lineStarts_.push_back(i + 1);
        } else if (c == '\n') {
            lineStarts_.push_back(i + 1);
        }
    }
    linesValid_ = true;
}

long RichText::lineFromChar(std::size_t pos) const {
    ensureLines();
    // The first start beyond pos belongs to the next line, so one less is the zero-based line. A
    // position past the end gives the last line.
    auto it = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), pos);
    return static_cast<long>(it - lineStarts_.begin()) - 1;
}

long RichText::lineIndex(long line) const {
    ensureLines();
    if (line < 0 || static_cast<std::size_t>(line) >= lineStarts_.size()) return -1;
    return static_cast<long>(lineStarts_[static_cast<std::size_t>(line)]);
}

long RichText::lineCount() const {
    ensureLines();
    return static_cast<long>(lineStarts_.size());
}

// ---------------------------------------------------------------------------------------------
// find

long long RichText::find(std::string_view what, long long start, long long end, int options) {
    if (what.empty()) return -1;
    if (start < 0) start = 0;
    std::size_t s = std::min(static_cast<std::size_t>(start), text_.size());
    // The whole match must lie within [s, e), but the whole-word test below also looks at bytes
    // outside that range.
    std::size_t e = (end < 0) ? text_.size() : std::min(static_cast<std::size_t>(end), text_.size());
    if (e < s || e - s < what.size()) return -1;
    const bool matchCase = options & rtf::MatchCase;
    const bool wholeWord = options & rtf::WholeWord;
    for (std::size_t p = s; p + what.size() <= e; ++p) {
        bool same = true;
        for (std::size_t k = 0; k < what.size(); ++k) {
            char a = text_[p + k], b = what[k];
            if (matchCase ? a != b : foldAscii(a) != foldAscii(b)) { same = false; break; }
        }
        if (!same) continue;
        if (wholeWord) {
            // Example: a whole-word search for "cat" in "concat cat" rejects position 3, as "n"
            // stands before it, and returns 7.
            bool before = p > 0 && isWordByte(static_cast<unsigned char>(text_[p - 1]));
            bool after = p + what.size() < text_.size() && isWordByte(static_cast<unsigned char>(text_[p + what.size()]));
            if (before || after) continue;
        }
        if (!(options & rtf::NoHighlight)) select(p, what.size());
        return static_cast<long long>(p);
    }
    return -1;
}

} // namespace forms
