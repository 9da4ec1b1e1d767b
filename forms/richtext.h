#pragma once
// The text model behind RichTextBox: UTF-8 text with byte positions (CR LF counts as two), the
// selection, runs of character formatting, the right margin and the control's own one-level undo.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include <functional>
#include <optional>

namespace forms {

// Colours are the original runtime's values: red + 256*green + 65536*blue.
using Color = std::int32_t;

struct CharFormat {
    Color color = 0;
    std::string fontName;   // empty: the control's font
    double fontSize = 0;    // 0: the control's font size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const CharFormat&) const = default;
};

struct FormatRun {
    std::size_t start = 0;   // the run reaches to the next run's start (or the end of the text)
    std::uint32_t format = 0; // index into RichText::formats()
};

// Told about every change so a view can follow the model without re-reading all of it.
class RichTextObserver {
public:
    virtual ~RichTextObserver() = default;
    virtual void textReset() = 0;                                              // whole text and formats
    virtual void textReplaced(std::size_t pos, std::size_t removed, std::string_view inserted) = 0;
    virtual void formatChanged(std::size_t pos, std::size_t length) = 0;
    virtual void selectionChanged() = 0;
};

// Options of find(), as the original control numbered them.
namespace rtf {
inline constexpr int WholeWord = 2;
inline constexpr int MatchCase = 4;
inline constexpr int NoHighlight = 8;
}

class RichText {
public:
    RichText();

    // --- text
    const std::string& text() const { return text_; }
    std::size_t length() const { return text_.size(); }
    // Replaces everything: caret to 0, formatting back to the default, the own undo cleared.
    void setText(std::string_view text);

    // --- selection (byte positions)
    std::size_t selStart() const { return selStart_; }
    std::size_t selLength() const { return selLength_; }
    std::string selText() const { return text_.substr(selStart_, selLength_); }
    // Below 0 fails with error 380; past the end clamps. Setting SelStart empties the selection.
    void setSelStart(long long pos);
    void setSelLength(long long len);
    void select(std::size_t start, std::size_t length);
    // Replaces the selection (code's SelText, or typing when `typing`), caret after the new text.
    // Recorded as the own undo: typing runs merge; a code replacement is a record of its own.
    void replaceSelection(std::string_view text, bool typing = false);
    // Replaces a range without touching the undo record kind rules (used by undo and views).
    void replaceRange(std::size_t pos, std::size_t length, std::string_view text, bool typing = false);

    // --- formatting
    const CharFormat& defaultFormat() const { return formats_[0]; }
    void setDefaultFormat(const CharFormat& f);   // the control's font: resets every run
    const std::vector<CharFormat>& formats() const { return formats_; }
    const std::vector<FormatRun>& runs() const { return runs_; }
    CharFormat formatAt(std::size_t pos) const;
    // Applies `change` to the format of every character in [pos, pos+length).
    void changeFormat(std::size_t pos, std::size_t length, const std::function<void(CharFormat&)>& change);
    void setColor(std::size_t pos, std::size_t length, Color c);
    // Formatting of an empty selection: the format the next text typed at the caret takes
    // (forgotten when the caret moves), as the original control's SelColor with nothing selected.
    void changeInsertionFormat(const std::function<void(CharFormat&)>& change);
    // Runs as (start, length, format) for a range, in order; handy for tests and views.
    struct Span { std::size_t start; std::size_t length; CharFormat format; };
    std::vector<Span> spans(std::size_t pos = 0, std::size_t length = SIZE_MAX) const;
    // Replaces the formatting of the whole text in one step: `spans` in order and without gaps
    // from 0 (as spans() gives them). A colouring pass over many runs builds its result this way,
    // in linear time, where range-by-range changes would shift the runs again and again.
    void setSpans(const std::vector<Span>& spans);
    // The same from runs of format indices (as runs() gives them, indices from formats() or
    // formatIndex()): starts ascending from 0, each run to the next one's start. Runs of one
    // format side by side become one. A pass that keeps formats as indices copies no format.
    void setRuns(std::vector<FormatRun> runs);
    // The index of a format in formats(), added when it is new.
    std::uint32_t formatIndex(const CharFormat& f) { return intern(f); }

    // --- own undo (one level: undoing again redoes)
    bool canUndo() const { return hasUndo_; }
    void undo();
    void clearUndo() { hasUndo_ = false; }

    // --- lines, counted on hard line ends (CR LF, LF or CR alone)
    long lineFromChar(std::size_t pos) const;
    long lineIndex(long line) const;   // first position of a line, -1 when there is no such line
    long lineCount() const;

    // --- find: position of the match or -1; selects it unless NoHighlight
    long long find(std::string_view what, long long start = 0, long long end = -1, int options = 0);

    long rightMargin() const { return rightMargin_; }
    void setRightMargin(long twips) { rightMargin_ = twips; }

    void setObserver(RichTextObserver* o) { observer_ = o; }
    RichTextObserver* observer() const { return observer_; }

private:
    std::uint32_t intern(const CharFormat& f);
    std::size_t runIndexAt(std::size_t pos) const;
    std::size_t splitAt(std::size_t pos);     // makes a run start at pos; returns its index
    void mergeAround(std::size_t first, std::size_t last);
    void editRuns(std::size_t pos, std::size_t removed, std::size_t inserted, std::uint32_t insertedFormat);
    void ensureLines() const;
    std::uint32_t insertionFormat(std::size_t pos, std::size_t removed) const;
    void rawReplace(std::size_t pos, std::size_t length, std::string_view text);
    void selectionMoved();

    std::string text_;
    std::size_t selStart_ = 0, selLength_ = 0;
    std::vector<CharFormat> formats_;
    std::vector<FormatRun> runs_;
    long rightMargin_ = 0;
    std::uint32_t lastInterned_ = 0;
    std::optional<std::uint32_t> insertFormat_;
    std::size_t insertFormatPos_ = 0;

    bool hasUndo_ = false;
    bool undoIsTyping_ = false;
    std::size_t undoPos_ = 0;
    std::string undoRemoved_, undoInserted_;

    mutable bool linesValid_ = false;
    mutable std::vector<std::size_t> lineStarts_;

    RichTextObserver* observer_ = nullptr;
};

} // namespace forms
