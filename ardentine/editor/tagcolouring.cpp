#include "ardentine/editor/tagcolouring.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>
#include "ardentine/app.h"
#include "ardentine/editor/form2.h"
#include "ardentine/editor/mdiform1.h"
#include "base/error.h"
#include "base/strings.h"

namespace ardentine {

using base::tryStep;

namespace {
constexpr forms::Color Black = 0;
constexpr forms::Color QuickTagColor = 3277055;      // red 255, green 0, blue 50
constexpr forms::Color QuickQuoteColor = 16711680;   // blue 255
constexpr int Hourglass = 11;

// Tells the view a pass is under way, so it repaints once, at the end.
class BulkFormat {
public:
    explicit BulkFormat(forms::RichTextBox& box) : box_(box) { box_.beginBulkFormat(); }
    ~BulkFormat() { box_.endBulkFormat(); }
    BulkFormat(const BulkFormat&) = delete;
    BulkFormat& operator=(const BulkFormat&) = delete;
private:
    forms::RichTextBox& box_;
};

// What one pass paints: inclusive ranges in ascending order, none overlapping (a later painting
// wins, so a range painted over is cut from the earlier one). The result is written into the
// editor in one step: the text's old formatting with the pass's base and the paints laid over it.
class Painter {
public:
    enum Kind { TagPaint, CommentPaint };
    void paint(std::size_t first, std::size_t last, forms::Color c, Kind kind = TagPaint) {
        if (last < first) return;
        while (!paints_.empty() && paints_.back().last >= first) {   // painted over
            if (paints_.back().first >= first) paints_.pop_back();
            else paints_.back().last = first - 1;
        }
        paints_.push_back({first, last, c, kind});
    }
    // `plain`: everything not painted is black and upright (the font stays); tag paints also get
    // `tagFont` (unless null); comment paints get italics when `italicComments`.
    void apply(forms::RichText& model, bool plain, const std::string* tagFont, bool italicComments) const {
        // Runs of format indices in, runs of format indices out: each distinct format is made
        // once (a handful per pass), never one per run.
        const std::vector<forms::FormatRun>& old = model.runs();
        const std::size_t textEnd = model.length();
        const std::size_t known = model.formats().size();
        std::vector<std::uint32_t> baseOf(known, UINT32_MAX);
        auto base = [&](std::uint32_t f) {
            if (baseOf[f] == UINT32_MAX) {
                forms::CharFormat b = model.formats()[f];
                if (plain) {
                    b.color = Black;
                    b.italic = false;
                }
                baseOf[f] = model.formatIndex(b);
            }
            return baseOf[f];
        };
        struct Made { std::uint32_t base; forms::Color color; Kind kind; std::uint32_t index; };
        std::vector<Made> made;
        auto painted = [&](std::uint32_t b, const Paint& p) {
            for (const Made& m : made)
                if (m.base == b && m.color == p.color && m.kind == p.kind) return m.index;
            forms::CharFormat f = model.formats()[b];
            f.color = p.color;
            if (p.kind == TagPaint && tagFont) f.fontName = *tagFont;
            if (p.kind == CommentPaint && italicComments) f.italic = true;
            const std::uint32_t index = model.formatIndex(f);
            made.push_back({b, p.color, p.kind, index});
            return index;
        };
        std::vector<forms::FormatRun> out;
        out.reserve(old.size() + 2 * paints_.size() + 1);
        auto put = [&](std::size_t start, std::uint32_t f) {
            if (out.empty() || out.back().format != f) out.push_back({start, f});
        };
        std::size_t j = 0;
        for (std::size_t k = 0; k < old.size(); ++k) {
            const std::uint32_t b = base(old[k].format);
            std::size_t pos = old[k].start;
            const std::size_t end = k + 1 < old.size() ? old[k + 1].start : textEnd;
            while (pos < end) {
                while (j < paints_.size() && paints_[j].last < pos) ++j;
                if (j < paints_.size() && paints_[j].first <= pos) {
                    const Paint& p = paints_[j];
                    put(pos, painted(b, p));
                    pos = std::min(end, p.last + 1);
                } else {
                    put(pos, b);
                    pos = j < paints_.size() ? std::min(end, paints_[j].first) : end;
                }
            }
        }
        model.setRuns(std::move(out));
    }

private:
    struct Paint {
        std::size_t first, last;
        forms::Color color;
        Kind kind;
    };
    std::vector<Paint> paints_;
};

char upperAt(std::string_view t, std::size_t i) { return i < t.size() ? base::toUpperAscii(t[i]) : '\0'; }

// The tag name after "<" at s, as the colouring tells table tags: TABLE forms (any tag whose
// first five letters are TABLE, and "/TABLE"), and the tags beginning TD, TH or TR, closing
// ones included (so THEAD counts).
struct TableTag { bool table = false; bool tableForm = false; };
TableTag tableTagAt(std::string_view t, std::size_t s) {
    TableTag r;
    std::size_t p = s + 1;
    auto word = [&](std::size_t at, std::string_view w) {
        for (std::size_t k = 0; k < w.size(); ++k)
            if (upperAt(t, at + k) != w[k]) return false;
        return true;
    };
    if (word(p, "TABLE") || word(p, "/TABLE")) {
        r.table = r.tableForm = true;
        return r;
    }
    if (p < t.size() && t[p] == '/') ++p;
    r.table = word(p, "TD") || word(p, "TH") || word(p, "TR");
    return r;
}

// The colouring pass over the whole text (positions from 0, ranges inclusive).
void paintTags(std::string_view t, const Settings& s, Painter& paint) {
    const std::size_t n = t.size();
    const bool tables = s.ColorTableTagsOn == 1, quotes = s.ColorQuotesOn == 1;
    const bool comments = s.ColorCommentsOn == 1;
    // Once a search for "-->" has failed, none lies further on: later openings are not searched
    // again, so a page of unclosed comments is coloured in one pass rather than quadratically.
    bool noCommentEndAhead = false;
    std::size_t i = 0;
    while (i < n) {
        const std::size_t start = t.find('<', i);
        if (start == std::string_view::npos) return;
        if (comments && t.compare(start + 1, 3, "!--") == 0) {
            const std::size_t m = noCommentEndAhead ? std::string_view::npos : t.find("-->", start + 1);
            if (m == std::string_view::npos) {   // no end: an ordinary character
                noCommentEndAhead = true;
                i = start + 1;
                continue;
            }
            paint.paint(start, m + 2, s.CommentsColor, Painter::CommentPaint);
            i = m + 3;
            continue;
        }
        forms::Color c = s.TagColor;
        std::size_t j = start;
        if (tables) {
            const TableTag tt = tableTagAt(t, start);
            if (tt.table) c = s.TableTagsColor;
            if (tt.tableForm) j = start + 5;
        }
        std::size_t p = start;   // start of the part of the tag still to paint
        for (;;) {
            if (t[j] == '>') {
                paint.paint(p, j, c);
                break;
            }
            if (j == n - 1) return;   // the text ends inside the tag: the rest stays plain
            ++j;
            if (quotes && t[j] == '"') {
                const std::size_t q = j;
                paint.paint(p, q, c);
                // A quote right after the opening one ends the value; further on, a quote or
                // the tag's ">" ends it; so does the end of the text.
                std::size_t r;
                if (q + 1 < n && t[q + 1] == '"') {
                    r = q + 1;
                } else {
                    r = q + 2 < n ? t.find_first_of("\">", q + 2) : std::string_view::npos;
                    if (r == std::string_view::npos) r = n - 1;
                }
                paint.paint(q, r, s.QuotesColor);
                p = r + 1;
                j = r;
            }
        }
        i = j + 1;
    }
}

// The quick pass: tags red, quoted values blue; a tag or quote open at the end is painted to the
// last character; a quoted value runs to its closing quote, past any ">".
void paintTagsQuick(std::string_view t, Painter& paint) {
    const std::size_t n = t.size();
    std::size_t i = 0;
    while (i < n && (i = t.find('<', i)) != std::string_view::npos) {
        std::size_t p = i;
        for (;;) {
            if (t[i] == '>') {
                paint.paint(p, i, QuickTagColor);
                ++i;
                break;
            }
            if (i + 1 >= n) {
                paint.paint(p, n - 1, QuickTagColor);
                return;
            }
            ++i;
            if (t[i] == '"') {
                const std::size_t q = i;
                paint.paint(p, q, QuickTagColor);
                std::size_t r = t.find('"', q + 1);
                if (r == std::string_view::npos) r = n - 1;
                paint.paint(q, r, QuickQuoteColor);
                p = r + 1;
                i = r;
            }
        }
    }
}

void setStatus(App& app, const char* text) {
    if (ui::MDIForm1* mdi = app.MDIForm1.ifLoaded()) tryStep([&] { mdi->Panel3D2.setCaption(text); });
}

// The caret back where it was, nothing selected.
void restoreCaret(forms::RichTextBox& editor, std::size_t caret) {
    tryStep([&] { editor.setSelLength(0); });
    tryStep([&] { editor.setSelStart(static_cast<long long>(caret)); });
}
} // namespace

void ColorizeTags(App& app) {
    forms::RichTextBox* editor = ActiveEditor(app);
    if (!editor) return;
    auto& dw = app.documentWindows;
    const Settings& s = app.settings;
    dw.ColorizingNow = 1;
    const std::size_t caret = editor->selStart();
    if (s.ColorTagsOn == 0) {
        // Plain text; the caret comes back as after colouring, rather than leaving the whole
        // text selected for the next keystroke to replace.
        {
            BulkFormat bulk(*editor);
            tryStep([&] { Painter().apply(editor->model(), true, nullptr, false); });
        }
        restoreCaret(*editor, caret);
        dw.ColorizingNow = 0;
        return;
    }
    tryStep([&] { app.runtime->setMousePointer(Hourglass); });
    setStatus(app, "Please wait while tags are being colorized...");
    {
        BulkFormat bulk(*editor);
        tryStep([&] {
            Painter paint;
            paintTags(editor->text(), s, paint);
            paint.apply(editor->model(), true, &s.TagFontName, s.CommentsItalicOn == 1);
        });
    }
    tryStep([&] { app.runtime->setMousePointer(0); });
    restoreCaret(*editor, caret);
    setStatus(app, "Press F1 for help");
    tryStep([&] { editor->SetFocus(); });
    dw.ColorizingNow = 0;
}

void ColorizeTagsQuick(App& app) {
    forms::RichTextBox* editor = ActiveEditor(app);
    if (!editor) return;
    tryStep([&] { editor->setVisible(false); });
    {
        BulkFormat bulk(*editor);
        tryStep([&] {
            Painter paint;
            paintTagsQuick(editor->text(), paint);
            paint.apply(editor->model(), false, nullptr, false);
        });
    }
    tryStep([&] { editor->setVisible(true); });
    tryStep([&] { editor->setSelLength(0); });
    tryStep([&] { editor->setSelStart(0); });
}

} // namespace ardentine
