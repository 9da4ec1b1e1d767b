// The rich-text view: a QPlainTextEdit showing a RichText model.
//
// The model counts UTF-8 bytes and a CR LF as two; the QTextDocument counts UTF-16 units and one
// position per line break (a block separator). A table of lines holds, for each line (= block),
// its start in both counts and the width of its line break in the model, so a position maps in
// O(log lines + length of its line), and an edit updates only the lines it touches (plus a shift
// of the starts after it). Only the changed range goes to the document.
//
// The document holds plain text only: the model's runs are shown as each block's own layout
// formats (QTextLayout::setFormats, as a syntax highlighter does). The plain-text layout lays out
// block by block, only what is shown, and an edit moves no other block. A change of formats over
// a few lines is laid on those lines at once; a change over more (a colouring pass, a new text)
// only marks every block out of date (a generation number against each block's user state), and
// the blocks are given the model's runs as they are about to be painted: the screen shown and
// the one after it. So nothing is laid out again for the rest of the page, and the next key costs
// what a key costs.
#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QPlainTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include "forms/qt/peers.h"
#include "forms/qt/util.h"

namespace forms::qt {

namespace {

class RichTextPeer;

// The editor widget: plain pastes, Shift+Enter as Enter (the model knows no soft breaks), and
// the control's own undo on Ctrl+Z.
class RichEdit : public QPlainTextEdit {
public:
    explicit RichEdit(QWidget* parent) : QPlainTextEdit(parent) {}
    std::function<void()> onUndo;
    std::function<void()> beforePaint;     // gives the blocks about to be shown their formats
    // A right margin in pixels (0: none). The plain-text layout wraps at the widget's width only:
    // a margin about the width or inside it wraps there (the programs set it a scroll bar's width
    // short of the window), one well past the width leaves lines unwrapped, to be scrolled to.
    void setWrapWidth(int px) {
        wrapWidth_ = px;
        applyWrapWidth();
    }
    std::function<void()> onRelayout;     // every block is laid out afresh (a new width)
    QTextBlock topBlock() const { return firstVisibleBlock(); }
protected:
    void paintEvent(QPaintEvent* e) override {
        if (beforePaint) beforePaint();
        QPlainTextEdit::paintEvent(e);
    }
    void resizeEvent(QResizeEvent* e) override {
        const int before = viewport()->width();
        QPlainTextEdit::resizeEvent(e);
        applyWrapWidth();
        if (viewport()->width() != before && onRelayout) onRelayout();
    }
    void keyPressEvent(QKeyEvent* e) override {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && (e->modifiers() & Qt::ShiftModifier)) {
            QKeyEvent plain(e->type(), e->key(), e->modifiers() & ~Qt::ShiftModifier, e->text(), e->isAutoRepeat(), e->count());
            QPlainTextEdit::keyPressEvent(&plain);
            e->setAccepted(plain.isAccepted());
            return;
        }
        if (e->matches(QKeySequence::Undo)) {
            if (onUndo) onUndo();
            e->accept();
            return;
        }
        if (e->matches(QKeySequence::Redo)) { e->accept(); return; }
        QPlainTextEdit::keyPressEvent(e);
    }
    void insertFromMimeData(const QMimeData* source) override {
        if (!source || !source->hasText()) return;
        QMimeData plain;
        plain.setText(source->text());
        QPlainTextEdit::insertFromMimeData(&plain);
    }
private:
    void applyWrapWidth() {
        const LineWrapMode mode = (wrapWidth_ > 0 && wrapWidth_ > viewport()->width() + kWrapSlack) ? NoWrap : WidgetWidth;
        if (mode == lineWrapMode()) return;
        setLineWrapMode(mode);
        if (onRelayout) onRelayout();
    }
    static constexpr int kWrapSlack = 40;   // pixels: a scroll bar and a frame
    int wrapWidth_ = 0;
};

class RichTextPeer : public ControlPeerBase, private RichTextObserver {
public:
    RichTextPeer(QtBackend& be, RichTextBox& box) : ControlPeerBase(be, box), box_(box) {}

    void create(QWidget* parent) {
        auto* e = new RichEdit(parent);
        edit_ = e;
        doc_ = e->document();
        doc_->setUndoRedoEnabled(false);
        // Left to right, as the original control: the layout need not scan every paragraph for
        // its direction (a large part of relaying out a big document).
        QTextOption opt = doc_->defaultTextOption();
        opt.setTextDirection(Qt::LeftToRight);
        doc_->setDefaultTextOption(opt);
        e->setTabStopDistance(48);
        e->beforePaint = [this] { formatShown(); };
        e->onRelayout = [this] { laidOut_ = 0; };
        e->onUndo = [this] {
            RichTextBox* b = &box_;
            userCall(rt(), [b] { b->undo(); });
        };
        QObject::connect(doc_, &QTextDocument::contentsChange, this,
                         [this](int p, int removed, int added) { viewEdited(p, removed, added); });
        QObject::connect(e, &QPlainTextEdit::cursorPositionChanged, this, [this] { viewSelected(); });
        QObject::connect(e, &QPlainTextEdit::selectionChanged, this, [this] { viewSelected(); });
        flushTimer_.setSingleShot(true);
        QObject::connect(&flushTimer_, &QTimer::timeout, this, [this] { if (!box_.inBulkFormat()) flush(); });
        box_.setViewObserver(this);
        rebuild();
        start(e);
    }
    ~RichTextPeer() override { release(); }
    void detach() override {
        if (box_.viewObserver() == this) box_.setViewObserver(nullptr);
    }
    bool editsText() const override { return true; }
    bool multiLineText() const override { return true; }

    // --- wrapped line queries, from the view's layout. The document keeps each block's count of
    // lines (as last laid out) in its block tree, so a line is found in O(log blocks); blocks not
    // laid out since the last width change are laid out (in their formats) once, up to the one
    // asked about.
    long lineFromChar(std::size_t pos) const override {
        if (!layoutReady()) return -1;
        auto* self = const_cast<RichTextPeer*>(this);
        self->flush();
        const int d = toDoc(std::min(pos, box_.model().length()));
        const QTextBlock target = doc_->findBlock(d);
        self->layOutUpTo(target.blockNumber());
        long line = target.firstLineNumber();
        if (QTextLayout* l = target.layout(); l && l->lineCount() > 0)
            line += l->lineForTextPosition(d - target.position()).lineNumber();
        return line;
    }
    long lineIndex(long line) const override {
        if (!layoutReady() || line < 0) return -1;
        auto* self = const_cast<RichTextPeer*>(this);
        self->flush();
        self->layOutUpTo(doc_->blockCount() - 1);
        if (line >= doc_->lineCount()) return -1;
        const QTextBlock b = doc_->findBlockByLineNumber(static_cast<int>(line));
        if (!b.isValid()) return -1;
        const int inBlock = static_cast<int>(line) - b.firstLineNumber();
        QTextLayout* l = b.layout();
        const int off = (l && inBlock >= 0 && inBlock < l->lineCount()) ? l->lineAt(inBlock).textStart() : 0;
        return static_cast<long>(toModel(b.position() + off));
    }
    long lineCount() const override {
        if (!layoutReady()) return -1;
        auto* self = const_cast<RichTextPeer*>(this);
        self->flush();
        self->layOutUpTo(doc_->blockCount() - 1);
        return doc_->lineCount();
    }

    // Applies what waits (formats of a bulk pass, the selection).
    void flush() {
        if (!dirty_.empty()) {
            auto ranges = std::move(dirty_);
            dirty_.clear();
            std::sort(ranges.begin(), ranges.end());
            std::vector<std::pair<std::size_t, std::size_t>> merged;
            for (auto& r : ranges) {
                if (!merged.empty() && r.first <= merged.back().second) merged.back().second = std::max(merged.back().second, r.second);
                else merged.push_back(r);
            }
            applyFormats(merged);
        }
        if (selDirty_) {
            selDirty_ = false;
            pushSelection();
        }
    }

protected:
    void update(Prop p) override {
        switch (p) {
        case Prop::Font:
            doc_->setDefaultFont(toQFont(box_.font()));
            laidOut_ = 0;
            // Formats name the face only where it differs from the control's.
            formatCache_.clear();
            applyFormats({{0, box_.model().length()}});
            break;
        case Prop::Format:
            // The end of a bulk pass (or a box without a view observer).
            flush();
            break;
        case Prop::Text:
        case Prop::Selection:
            if (box_.viewObserver() != this) { rebuild(); }
            break;
        case Prop::Margin: {
            long m = box_.rightMargin();
            edit_->setWrapWidth(m > 0 ? std::max(1, px(static_cast<int>(std::min<long>(m, 15L * 100000)))) : 0);
            break;
        }
        case Prop::Locked:
            edit_->setReadOnly(box_.locked());
            if (box_.locked())
                edit_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            break;
        case Prop::Colors: {
            QPalette pal = edit_->palette();
            pal.setColor(QPalette::Base, toQColor(box_.backColor()));
            applyHideSelection(pal);
            edit_->setPalette(pal);
            break;
        }
        case Prop::Other: {
            int s = box_.scrollBars();
            edit_->setHorizontalScrollBarPolicy((s & 1) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
            edit_->setVerticalScrollBarPolicy((s & 2) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
            QPalette pal = edit_->palette();
            applyHideSelection(pal);
            edit_->setPalette(pal);
            break;
        }
        default: break;
        }
    }

private:
    struct Line {
        std::size_t m;       // first byte in the model
        int d;               // first position in the document (its block's position)
        std::uint8_t brk;    // bytes of the line break that ends it (0 for the last line)
    };

    // ------------------------------------------------------------------ table queries
    const std::string& text() const { return box_.model().text(); }
    std::size_t lineOfM(std::size_t pos) const {
        auto it = std::upper_bound(lines_.begin(), lines_.end(), pos, [](std::size_t p, const Line& l) { return p < l.m; });
        return static_cast<std::size_t>(it - lines_.begin()) - 1;
    }
    std::size_t lineOfD(int pos) const {
        auto it = std::upper_bound(lines_.begin(), lines_.end(), pos, [](int p, const Line& l) { return p < l.d; });
        return static_cast<std::size_t>(it - lines_.begin()) - 1;
    }
    // The end of a line's text (before its break), in the model as the table has it.
    std::size_t contentEndM(std::size_t i, std::size_t modelLen) const {
        return i + 1 < lines_.size() ? lines_[i + 1].m - lines_[i].brk : modelLen;
    }
    int contentEndD(std::size_t i) const { return i + 1 < lines_.size() ? lines_[i + 1].d - 1 : docLen_; }

    // Model position -> document position, with the model and the table agreeing.
    int toDoc(std::size_t pos) const {
        const std::string& t = text();
        std::size_t i = lineOfM(pos);
        std::size_t end = contentEndM(i, t.size());
        std::size_t p = std::min(pos, end);
        return lines_[i].d + static_cast<int>(unitsOf(t, lines_[i].m, p, true));
    }
    // Document position -> model position (never inside a character or a CR LF).
    std::size_t toModel(int dpos) const {
        const std::string& t = text();
        if (dpos <= 0) return 0;
        std::size_t i = lineOfD(dpos);
        std::size_t end = contentEndM(i, t.size());
        int off = std::min(dpos, contentEndD(i)) - lines_[i].d;
        return bytesForUnits(std::string_view(t.data(), end), lines_[i].m, static_cast<std::size_t>(off), true);
    }

    // ------------------------------------------------------------------ whole text
    void scanLines(const std::string& t, std::size_t from, std::size_t to, std::size_t m0, int d0,
                   std::vector<Line>& out, std::uint8_t& firstBrk) const {
        // Lines starting after each break found in [from, to); `firstBrk` gets the width of the
        // first break (the one ending the line that holds `from`).
        bool first = true;
        std::size_t segStart = from;
        int d = d0 + static_cast<int>(unitsOf(t, m0, from, true));
        for (std::size_t i = from; i < to;) {
            char c = t[i];
            if (c == '\r' || c == '\n') {
                std::uint8_t w = (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ? 2 : 1;
                d += static_cast<int>(unitsOf(t, segStart, i, true)) + 1;
                i += w;
                segStart = i;
                if (first) { firstBrk = w; first = false; }
                else out.back().brk = w;
                out.push_back(Line{i, d, 0});
                continue;
            }
            ++i;
        }
    }

    void rebuild() {
        const std::string& t = text();
        lines_.assign(1, Line{0, 0, 0});
        std::uint8_t firstBrk = 0;
        std::vector<Line> more;
        scanLines(t, 0, t.size(), 0, 0, more, firstBrk);
        if (!more.empty()) {
            lines_[0].brk = firstBrk;
            lines_.insert(lines_.end(), more.begin(), more.end());
        }
        docLen_ = lines_.back().d + static_cast<int>(unitsOf(t, lines_.back().m, t.size(), true));
        dirty_.clear();
        laidOut_ = 0;
        {
            SyncGuard g(applying_);
            doc_->setDefaultFont(toQFont(box_.font()));
            // Through the widget, which puts its caret at the start of the new text.
            edit_->setPlainText(toView(t, true));
            // Every block is new and out of date: a short text gets its formats now, a long
            // one as it is shown.
            ++generation_;
            if (docLen_ <= kLayoutNow && formatLines(0, lines_.size() - 1)) doc_->markContentsDirty(0, doc_->characterCount());
        }
        pushSelection();
        if (doc_->characterCount() - 1 != docLen_) qWarning("forms: rich-text view lost count of its text");
    }

    // ------------------------------------------------------------------ formats
    struct CachedFormat {
        bool valid = false;
        bool plain = false;     // looks as the text without a format does: no range needed
        CharFormat model;
        QTextCharFormat view;
    };
    const CachedFormat& charFormat(std::uint32_t index) {
        const auto& formats = box_.model().formats();
        if (formatCache_.size() < formats.size()) formatCache_.resize(formats.size());
        CachedFormat& slot = formatCache_[index];
        const CharFormat& cf = formats[index];
        if (!slot.valid || !(slot.model == cf)) {
            QTextCharFormat f;
            const Font& own = box_.font();
            // The control's own face is the document's default font.
            const bool ownFace = cf.fontName.empty() || cf.fontName == own.name;
            if (!ownFace) {
                QFont q = toQFont(Font{cf.fontName, cf.fontSize > 0 ? cf.fontSize : own.size});
                f.setFontFamilies(q.families());
            }
            if (cf.fontSize > 0) f.setFontPointSize(cf.fontSize);
            f.setFontWeight(cf.bold ? QFont::Bold : QFont::Normal);
            f.setFontItalic(cf.italic);
            f.setFontUnderline(cf.underline);
            const QColor colour = toQColor(cf.color);
            f.setForeground(QBrush(colour));
            slot.valid = true;
            slot.model = cf;
            slot.view = f;
            slot.plain = ownFace && (cf.fontSize <= 0 || cf.fontSize == own.size) && !cf.bold && !cf.italic &&
                         !cf.underline && !own.bold && !own.italic && !own.underline &&
                         colour == edit_->palette().color(QPalette::Text);
        }
        return slot;
    }

    // The first run that covers model position `pos`.
    std::size_t runAt(std::size_t pos) const {
        const auto& runs = box_.model().runs();
        auto it = std::upper_bound(runs.begin(), runs.end(), pos, [](std::size_t p, const FormatRun& r) { return p < r.start; });
        return it == runs.begin() ? 0 : static_cast<std::size_t>(it - runs.begin()) - 1;
    }

    // Gives lines [first, last] (their blocks) the model's runs as layout formats. Returns
    // whether any block's formats changed.
    bool formatLines(std::size_t first, std::size_t last) {
        const std::string& t = text();
        const auto& runs = box_.model().runs();
        if (lines_.empty() || first > last) return false;
        last = std::min(last, lines_.size() - 1);
        QTextBlock b = doc_->findBlockByNumber(static_cast<int>(first));
        std::size_t k = runAt(lines_[first].m);
        bool changed = false;
        QList<QTextLayout::FormatRange> ranges;
        for (std::size_t i = first; i <= last && b.isValid(); ++i, b = b.next()) {
            const std::size_t ls = lines_[i].m, le = contentEndM(i, t.size());
            ranges.clear();
            while (k + 1 < runs.size() && runs[k + 1].start <= ls) ++k;
            std::size_t mpos = ls;
            int upos = 0;
            // A run that starts inside a character covers that whole character: both ends move
            // back to the start of the character they fall in.
            auto charStart = [&](std::size_t p) {
                while (p > ls && p < t.size() && (static_cast<unsigned char>(t[p]) & 0xC0) == 0x80) --p;
                return p;
            };
            for (std::size_t j = k; j < runs.size() && runs[j].start < le; ++j) {
                const std::size_t rs = charStart(std::max(runs[j].start, ls));
                const std::size_t re = charStart(std::min(j + 1 < runs.size() ? runs[j + 1].start : t.size(), le));
                if (re <= rs) continue;
                const CachedFormat& cf = charFormat(runs[j].format);
                if (cf.plain) continue;
                if (rs > mpos) upos += static_cast<int>(unitsOf(t, mpos, rs, true));
                const int len = static_cast<int>(unitsOf(t, rs, re, true));
                ranges.append(QTextLayout::FormatRange{upos, len, cf.view});
                upos += len;
                mpos = re;
            }
            QTextLayout* l = b.layout();
            if (!l) continue;
            b.setUserState(generation_);
            // Blocks without formats and none to get are left alone (a plain text costs nothing).
            if (ranges.isEmpty() && l->formats().isEmpty()) continue;
            l->setFormats(ranges);
            changed = true;
        }
        return changed;
    }

    bool stale(const QTextBlock& b) const { return b.userState() != generation_; }

    // Before a paint: the blocks from the top of the view down to a screen past its bottom get
    // the model's runs where they are out of date, and are laid out in them.
    void formatShown() {
        if (!edit_ || needResync_ || inUserEdit_ || applying_ || doc_->characterCount() - 1 != docLen_) return;
        QAbstractTextDocumentLayout* layout = doc_->documentLayout();
        const qreal reach = 2.0 * std::max(1, edit_->viewport()->height());
        qreal seen = 0;
        SyncGuard g(applying_);
        for (QTextBlock b = edit_->topBlock(); b.isValid() && seen < reach; b = b.next()) {
            if (stale(b)) {
                const auto n = static_cast<std::size_t>(b.blockNumber());
                // setFormats only notes the block as changed; the notice lays it out now, in
                // its formats, and moves nothing else.
                if (formatLines(n, n)) doc_->markContentsDirty(b.position(), b.length());
            }
            seen += layout->blockBoundingRect(b).height();
        }
    }

    // Lays out (in their formats) the blocks up to `last` not laid out since the width changed.
    void layOutUpTo(int last) {
        if (last < laidOut_) return;
        QAbstractTextDocumentLayout* layout = doc_->documentLayout();
        SyncGuard g(applying_);
        for (QTextBlock b = doc_->findBlockByNumber(laidOut_); b.isValid() && b.blockNumber() <= last; b = b.next()) {
            const auto n = static_cast<std::size_t>(b.blockNumber());
            if (stale(b) && formatLines(n, n)) doc_->markContentsDirty(b.position(), b.length());
            else layout->blockBoundingRect(b);
        }
        laidOut_ = last + 1;
    }

    // Shows the model's runs over sorted, disjoint model ranges: the formats of every line they
    // touch (an empty range: its line), then those lines laid out again. A change over much of
    // the text marks every block out of date instead: each gets its runs when it is shown.
    void applyFormats(const std::vector<std::pair<std::size_t, std::size_t>>& ranges) {
        const std::string& t = text();
        if (ranges.empty()) return;
        SyncGuard g(applying_);
        // The line spans, merged.
        std::vector<std::pair<std::size_t, std::size_t>> spans;
        for (auto [s, e] : ranges) {
            s = std::min(s, t.size());
            e = std::min(std::max(e, s), t.size());
            std::size_t a = lineOfM(s), z = lineOfM(e > s ? e - 1 : s);
            if (!spans.empty() && a <= spans.back().second + 1) spans.back().second = std::max(spans.back().second, z);
            else spans.push_back({a, z});
        }
        long long units = 0;
        for (auto [a, z] : spans) {
            const int d0 = lines_[a].d;
            const int d1 = z + 1 < lines_.size() ? lines_[z + 1].d : doc_->characterCount();
            units += d1 - d0;
        }
        const int from = lines_[spans.front().first].d;
        const int to = spans.back().second + 1 < lines_.size() ? lines_[spans.back().second + 1].d : doc_->characterCount();
        if (units > kLayoutNow || (spans.size() > 4 && to - from > kLayoutNow)) {
            ++generation_;
            edit_->viewport()->update();
            return;
        }
        std::vector<std::pair<int, int>> changed;     // document ranges laid out again
        for (auto [a, z] : spans) {
            if (!formatLines(a, z)) continue;
            const int d0 = lines_[a].d;
            const int d1 = z + 1 < lines_.size() ? lines_[z + 1].d : doc_->characterCount();
            changed.push_back({d0, d1});
        }
        if (changed.empty()) return;
        // Each notice costs a walk over the blocks it names: a few far apart go one by one.
        if (to - from <= kLayoutNow) changed = {{changed.front().first, changed.back().second}};
        for (auto [d0, d1] : changed) doc_->markContentsDirty(d0, std::min(d1, doc_->characterCount()) - d0);
    }
    // Units of text given their formats at once when formats change (beyond: as shown).
    static constexpr long long kLayoutNow = 64 * 1024;

    void applyHideSelection(QPalette& pal) {
        if (box_.hideSelection()) {
            pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Base));
            pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::Text));
        } else {
            pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
            pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
        }
    }

    // ------------------------------------------------------------------ model -> view
    void textReset() override {
        ++modelChanges_;
        if (needResync_ || inUserEdit_) { needResync_ = true; return; }
        rebuild();
    }

    void textReplaced(std::size_t pos, std::size_t removed, std::string_view inserted) override {
        ++modelChanges_;
        bool echo = false;
        if (expect_.active) {
            expect_.active = false;
            if (pos == expect_.pos && removed == expect_.removed && inserted == expect_.text) echo = true;
            else needResync_ = true;     // the model did something else than the view shows
            // A lone CR and a lone LF that the edit brings together are one line break in the
            // model but two in the view: the view must show the model's text, not its own.
            const std::string& t = text();
            const std::size_t b = pos + inserted.size();
            if (echo && removed > 0 && b > 0 && b < t.size() && t[b - 1] == '\r' && t[b] == '\n') needResync_ = true;
        }
        if (needResync_) return;         // the whole view is rebuilt at the end of the user's edit
        replaceLines(pos, removed, inserted.size(), !echo);
    }

    void formatChanged(std::size_t pos, std::size_t length) override {
        if (needResync_) return;
        if (box_.inBulkFormat() || inUserEdit_) {
            dirty_.push_back({pos, pos + length});
            if (!inUserEdit_) flushTimer_.start(0);
            return;
        }
        applyFormats({{pos, pos + length}});
    }

    void selectionChanged() override {
        ++modelChanges_;
        if (inUserEdit_ || box_.inBulkFormat()) { selDirty_ = true; if (!inUserEdit_) flushTimer_.start(0); return; }
        pushSelection();
    }

    void pushSelection() {
        if (needResync_ || !edit_) return;
        const RichText& m = box_.model();
        int s = toDoc(m.selStart());
        int e = toDoc(m.selStart() + m.selLength());
        QTextCursor cur = edit_->textCursor();
        if (std::min(cur.anchor(), cur.position()) == s && std::max(cur.anchor(), cur.position()) == e) return;
        SyncGuard g(syncing_);
        cur.setPosition(s);
        cur.setPosition(e, QTextCursor::KeepAnchor);
        edit_->setTextCursor(cur);
    }

    // The model replaced [pos, pos+removed) by `inserted` bytes (its text is the new one now).
    // Updates the table, and the document too unless it shows the change already.
    void replaceLines(std::size_t pos, std::size_t removed, std::size_t inserted, bool touchDoc) {
        const std::string& t = text();
        const std::size_t oldLen = t.size() + removed - inserted;
        const std::ptrdiff_t delta = static_cast<std::ptrdiff_t>(inserted) - static_cast<std::ptrdiff_t>(removed);
        // Widen the window so that no CR LF pair is cut at its edges: a CR before it, an LF after.
        std::size_t a = pos;
        if (a > 0 && t[a - 1] == '\r') --a;
        std::size_t bNew = pos + inserted, bOld = pos + removed;
        if (bNew < t.size() && t[bNew] == '\n') { ++bNew; ++bOld; }
        // Document positions of the window in the old text.
        const std::size_t L = lineOfM(a);
        const int dA = lines_[L].d + static_cast<int>(unitsOf(t, lines_[L].m, a, true));
        const std::size_t K = lineOfM(bOld);
        int dB;
        if (lines_[K].m >= pos + removed) {
            std::size_t ms = lines_[K].m + static_cast<std::size_t>(delta);
            dB = lines_[K].d + static_cast<int>(unitsOf(t, ms, bOld + static_cast<std::size_t>(delta), true));
        } else {
            std::size_t endOld = contentEndM(K, oldLen);
            dB = contentEndD(K) - static_cast<int>(unitsOf(t, bOld + static_cast<std::size_t>(delta),
                                                          endOld + static_cast<std::size_t>(delta), true));
        }
        const std::uint8_t lastBrk = lines_[K].brk;
        // The lines the new window makes.
        std::vector<Line> fresh;
        std::uint8_t firstBrk = 0;
        scanLines(t, a, bNew, a, dA, fresh, firstBrk);
        const int newUnits = static_cast<int>(unitsOf(t, a, bNew, true));
        const int dd = newUnits - (dB - dA);
        if (fresh.empty()) {
            lines_[L].brk = lastBrk;
        } else {
            lines_[L].brk = firstBrk;
            fresh.back().brk = lastBrk;
        }
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(L + 1), lines_.begin() + static_cast<std::ptrdiff_t>(K + 1));
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(L + 1), fresh.begin(), fresh.end());
        const std::size_t after = L + 1 + fresh.size();
        if (delta != 0 || dd != 0)
            for (std::size_t i = after; i < lines_.size(); ++i) {
                lines_[i].m = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(lines_[i].m) + delta);
                lines_[i].d += dd;
            }
        docLen_ += dd;
        // Format ranges still waiting move with the text.
        for (auto& r : dirty_) {
            if (r.second <= pos) continue;
            if (r.first >= pos + removed) {
                r.first = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(r.first) + delta);
                r.second = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(r.second) + delta);
            } else {
                r.first = std::min(r.first, pos);
                r.second = r.second <= pos + removed ? pos + inserted
                                                     : static_cast<std::size_t>(static_cast<std::ptrdiff_t>(r.second) + delta);
            }
        }
        if (!touchDoc) return;
        {
            SyncGuard g(applying_);
            QTextCursor c(doc_);
            c.beginEditBlock();
            c.setPosition(dA);
            c.setPosition(dB, QTextCursor::KeepAnchor);
            c.removeSelectedText();
            if (bNew > a) c.insertText(toView(std::string_view(t).substr(a, bNew - a), true), QTextCharFormat());
            // The window's lines in their formats before the edit block ends, so Qt lays them
            // out once, as they are shown.
            formatLines(L, L + fresh.size());
            c.endEditBlock();
        }
        if (doc_->characterCount() - 1 != docLen_) {
            qWarning("forms: rich-text view out of step; showing the text afresh");
            rebuild();
        }
    }

    // ------------------------------------------------------------------ view -> model
    void viewEdited(int p, int removed, int added) {
        if (applying_ || syncing_) return;
        const int oldLen = docLen_;
        const int newLen = doc_->characterCount() - 1;
        // Qt may report a range that runs over the end (its final block separator).
        int eOld = p + removed, eNew = p + added;
        if (eOld > oldLen) { int over = eOld - oldLen; eOld -= over; eNew -= over; }
        if (eNew > newLen) { int over = eNew - newLen; eOld -= over; eNew -= over; }
        if (p < 0 || eOld < p || eNew < p || eNew - eOld != newLen - oldLen) { p = 0; eOld = oldLen; eNew = newLen; }
        const std::string& t = text();
        const std::size_t mp = toModel(p), me = toModel(eOld);
        const QString oldView = toView(std::string_view(t).substr(mp, me - mp), true);
        QTextCursor c(doc_);
        c.setPosition(p);
        c.setPosition(eNew, QTextCursor::KeepAnchor);
        const QString newView = c.selectedText();
        // The reported range is often wider than the edit: keep what did not change.
        qsizetype pre = 0;
        const qsizetype maxPre = std::min(oldView.size(), newView.size());
        while (pre < maxPre && oldView[pre] == newView[pre]) ++pre;
        if (pre > 0 && QChar::isHighSurrogate(oldView[pre - 1].unicode())) --pre;
        qsizetype suf = 0;
        while (suf < oldView.size() - pre && suf < newView.size() - pre &&
               oldView[oldView.size() - 1 - suf] == newView[newView.size() - 1 - suf]) ++suf;
        if (suf > 0 && QChar::isLowSurrogate(oldView[oldView.size() - suf].unicode())) --suf;
        const std::size_t from = bytesForUnits(t, mp, static_cast<std::size_t>(pre), true);
        const std::size_t to = bytesForUnits(std::string_view(t.data(), me), from,
                                             static_cast<std::size_t>(oldView.size() - pre - suf), true);
        std::string ins = fromView(QStringView(newView).mid(pre, newView.size() - pre - suf), true);
        if (from == to && ins.empty()) {
            // The text is as it was (a paste of the same text, say), but the blocks Qt made
            // afresh have lost their formats: the model's formats stand and are shown again.
            SyncGuard g(applying_);
            formatLines(lineOfD(p), lineOfD(std::min(eNew, doc_->characterCount() - 1)));
            return;
        }
        expect_ = Expect{true, from, to - from, ins};
        inUserEdit_ = true;
        QPointer<ControlPeerBase> self(this);
        RichTextBox* box = &box_;
        userCall(rt(), [&] { box->userReplace(from, to - from, ins); });
        if (!self) return;
        inUserEdit_ = false;
        if (expect_.active) {
            // The model did not take the edit (a locked box): show its text again.
            expect_.active = false;
            needResync_ = true;
        }
        if (needResync_) {
            needResync_ = false;
            rebuild();
            return;
        }
        // The lines of the edit show the model's formats again (their offsets moved, and the
        // typed text takes the model's format); Qt lays them out after this notice of the edit
        // anyway. Then whatever waited.
        // Every block Qt touched counts, not only the lines of the edit as trimmed: a paste over
        // a line end can leave a new block holding text that was there before.
        {
            SyncGuard g(applying_);
            const int dEnd = std::min(eNew, doc_->characterCount() - 1);
            formatLines(std::min(lineOfM(from), lineOfD(p)), std::max(lineOfM(from + ins.size()), lineOfD(dEnd)));
        }
        selDirty_ = true;
        flush();
    }

    void viewSelected() {
        if (applying_ || syncing_ || inUserEdit_) return;
        if (doc_->characterCount() - 1 != docLen_) return;    // an edit is on its way
        QTextCursor cur = edit_->textCursor();
        std::size_t s = toModel(std::min(cur.anchor(), cur.position()));
        std::size_t e = toModel(std::max(cur.anchor(), cur.position()));
        const RichText& m = box_.model();
        if (s == m.selStart() && e - s == m.selLength()) return;
        RichTextBox* box = &box_;
        userCall(rt(), [&] { box->userSelect(s, e - s); });
    }

    // ------------------------------------------------------------------ layout
    bool layoutReady() const { return edit_ && edit_->isVisible() && edit_->viewport()->width() > 0; }

    RichTextBox& box_;
    QPointer<RichEdit> edit_;
    QPointer<QTextDocument> doc_;
    std::vector<Line> lines_{Line{0, 0, 0}};
    int docLen_ = 0;
    int applying_ = 0;
    int generation_ = 0;     // blocks whose user state differs show out-of-date formats
    int laidOut_ = 0;        // blocks before this one are laid out for the current width
    bool inUserEdit_ = false, needResync_ = false, selDirty_ = false;
    struct Expect { bool active = false; std::size_t pos = 0, removed = 0; std::string text; } expect_;
    std::vector<std::pair<std::size_t, std::size_t>> dirty_;
    std::vector<CachedFormat> formatCache_;
    QTimer flushTimer_;
};

} // namespace

std::unique_ptr<ControlPeerBase> makeRichTextPeer(QtBackend& be, RichTextBox& box, QWidget* parent) {
    auto p = std::make_unique<RichTextPeer>(be, box);
    p->create(parent);
    return p;
}

} // namespace forms::qt
