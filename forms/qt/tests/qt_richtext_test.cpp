// The rich-text view: a QPlainTextEdit that shows the RichText model and reports the user's typing.
// The model counts UTF-8 bytes with CR LF as two; the document one position per line break and
// UTF-16 units. These tests type and select through the widget and change the model from code.
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QPlainTextEdit>
#include <QTextLayout>
#include <QClipboard>
#include <QImage>
#include <QScrollBar>
#include <cstdlib>
#include "forms/qt/tests/qtfixture.h"

namespace forms::qt::testing {
namespace {

class Editor : public Form {
public:
    explicit Editor(Runtime& rt) : Form(rt, "frmEdit") {
        setCaption("Editor");
        move(0, 0, 6000, 4500);
        Rich.move(0, 0, 5700, 3600);
        Rich.onChange = [this] { ++changes; if (onChange) onChange(); };
        Rich.onSelChange = [this] { ++selChanges; };
    }
    RichTextBox Rich{this, "RichTextBox1"};
    int changes = 0, selChanges = 0;
    std::function<void()> onChange;
};

class RichView : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        form = &rt->newForm<Editor>(*rt);
        form->Show();
        processEvents();
        edit = find<QPlainTextEdit>("RichTextBox1");
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
    }
    RichTextBox& box() { return form->Rich; }
    QStringList blocks() const {
        QStringList out;
        for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next()) out << b.text();
        return out;
    }
    void caret(int docPos, int anchor = -1) {
        QTextCursor c = edit->textCursor();
        c.setPosition(anchor < 0 ? docPos : anchor);
        if (anchor >= 0) c.setPosition(docPos, QTextCursor::KeepAnchor);
        edit->setTextCursor(c);
    }
    // The format the character at `docPos` is drawn in: its block's layout formats over the
    // document's own (the view keeps the model's runs in the former).
    QTextCharFormat shownFormat(int docPos) const {
        QTextBlock b = edit->document()->findBlock(docPos);
        QTextCursor c(edit->document());
        c.setPosition(docPos + 1);     // the format of the character before the cursor
        QTextCharFormat f = c.charFormat();
        if (!f.hasProperty(QTextFormat::ForegroundBrush)) f.setForeground(edit->palette().color(QPalette::Text));
        const int off = docPos - b.position();
        for (const QTextLayout::FormatRange& r : b.layout()->formats())
            if (off >= r.start && off < r.start + r.length) f.merge(r.format);
        return f;
    }
    QColor colorAt(int docPos) const { return shownFormat(docPos).foreground().color(); }
    Editor* form = nullptr;
    QPlainTextEdit* edit = nullptr;
};

TEST_F(RichView, TypingInTheWidgetEditsTheModelWithCrLfBreaks) {
    QTest::keyClicks(edit, "abc");
    EXPECT_EQ(box().text(), "abc");
    EXPECT_EQ(form->changes, 3);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(box().text(), "abc\r\n");
    typeText(edit, QString::fromUtf8("é€"));
    EXPECT_EQ(box().text(), "abc\r\né€");
    EXPECT_EQ(box().selStart(), 10u);                 // 3 + 2 + 2 + 3 bytes
    EXPECT_EQ(blocks(), (QStringList{"abc", QString::fromUtf8("é€")}));
    // Shift+Enter is a line break like Enter (the model has no soft breaks).
    QTest::keyClick(edit, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(box().text(), "abc\r\né€\r\n");
    // Backspace eats a whole character, and a CR LF as one.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(box().text(), "abc\r\né");
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(box().text(), "abc");
    EXPECT_EQ(blocks(), QStringList{"abc"});
    // The control's own undo takes back the last typing run.
    box().setSelStart(3);
    QTest::keyClicks(edit, "de");
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box().text(), "abc");
    EXPECT_EQ(edit->toPlainText(), "abc");
}

TEST_F(RichView, PositionsMapBothWaysOverCrLfLfCrAndWideCharacters) {
    // Line ends as read (CR LF, LF, CR), two- three- and four-byte characters.
    const std::string text = "l1\r\nliné\nx\ry€\r\n\r\na😀b";
    box().setText(text);
    EXPECT_EQ(blocks(), (QStringList{"l1", QString::fromUtf8("liné"), "x", QString::fromUtf8("y€"), "",
                                     QString::fromUtf8("a😀b")}));
    // The reference count: one unit per character (two for the emoji), one per line break.
    std::vector<std::pair<std::size_t, int>> stops;
    int d = 0;
    for (std::size_t i = 0; i <= text.size();) {
        stops.push_back({i, d});
        if (i == text.size()) break;
        unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t w = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') w = 2;
        d += w == 4 ? 2 : 1;
        i += w;
    }
    for (auto [m, dp] : stops) {
        box().setSelStart(static_cast<long long>(m));
        EXPECT_EQ(edit->textCursor().position(), dp) << "model " << m;
    }
    for (auto [m, dp] : stops) {
        caret(dp);
        EXPECT_EQ(box().selStart(), m) << "view " << dp;
        EXPECT_EQ(box().selLength(), 0u);
    }
    // A selection made in the view, across a CR LF.
    caret(9, 1);   // from after "l" to after "x"
    EXPECT_EQ(box().selStart(), 1u);
    EXPECT_EQ(box().selText(), "1\r\nliné\nx");
    // From code: SelText replaces the range in the view only.
    box().setSelText("-");
    EXPECT_EQ(blocks(), (QStringList{"l-", QString::fromUtf8("y€"), "", QString::fromUtf8("a😀b")}));
    EXPECT_EQ(edit->textCursor().position(), 2);
}

TEST_F(RichView, LineBreaksThatJoinOrSplitAtAnEditStayOneBlockEach) {
    box().setText("a\r");
    box().setSelStart(2);
    box().setSelText("\nb");           // the CR and the new LF make one CR LF
    EXPECT_EQ(box().text(), "a\r\nb");
    EXPECT_EQ(blocks(), (QStringList{"a", "b"}));
    box().setSelStart(2);
    box().setSelLength(1);
    box().setSelText("");              // a CR alone is still a break
    EXPECT_EQ(box().text(), "a\rb");
    EXPECT_EQ(blocks(), (QStringList{"a", "b"}));
    box().setSelStart(1);
    box().setSelLength(1);
    box().setSelText("\n\r");          // LF, then CR before "b": two breaks
    EXPECT_EQ(blocks(), (QStringList{"a", "", "b"}));
    box().setSelStart(3);
    box().setSelText("\n");            // "\r" + "\n": the second break becomes a CR LF
    EXPECT_EQ(box().text(), "a\n\r\nb");
    EXPECT_EQ(blocks(), (QStringList{"a", "", "b"}));
    // Typing keeps a line end as it was read: a LF stays a LF.
    box().setText("a\nb");
    caret(1);
    QTest::keyClicks(edit, "X");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(box().text(), "aX\r\n\nb");
    EXPECT_EQ(blocks(), (QStringList{"aX", "", "b"}));
}

TEST_F(RichView, ColoursAndFontsFromCodeShowOnTheirCharacters) {
    box().setText("<p>liné</p>\r\n<b>x</b>");
    box().setSelStart(3);
    box().setSelLength(5);             // "liné"
    box().setSelColor(0x0000FF);       // red as 0xBBGGRR
    EXPECT_EQ(colorAt(3), QColor(255, 0, 0));
    EXPECT_EQ(colorAt(6), QColor(255, 0, 0));
    EXPECT_EQ(colorAt(7), QColor(0, 0, 0));
    EXPECT_EQ(colorAt(2), QColor(0, 0, 0));
    // Second line, after the CR LF: "<b>" at model 14 is document 12.
    box().setSelStart(14);
    box().setSelLength(3);
    box().setSelColor(0x800000);       // navy
    box().setSelBold(true);
    EXPECT_EQ(colorAt(12), QColor(0, 0, 128));
    EXPECT_EQ(shownFormat(12).fontWeight(), QFont::Bold);
    // Formatting never changes the text and fires no Change.
    EXPECT_EQ(edit->toPlainText(), QString::fromUtf8("<p>liné</p>\n<b>x</b>"));
    EXPECT_EQ(box().text(), "<p>liné</p>\r\n<b>x</b>");

    if (const char* keep = std::getenv("FORMS_QT_SHOTS")) grab(*form, std::string(keep) + "/richtext.png");
    // A bulk pass shows when it ends.
    box().beginBulkFormat();
    for (std::size_t p = 0; p < box().text().size(); p += 2) box().model().setColor(p, 1, 0x008000);
    box().endBulkFormat();
    EXPECT_EQ(colorAt(0), QColor(0, 128, 0));
    EXPECT_EQ(colorAt(1), QColor(0, 0, 0));
    EXPECT_EQ(colorAt(2), QColor(0, 128, 0));
}

TEST_F(RichView, WhatTheChangeHandlerDoesWhileTheUserTypesShowsToo) {
    // The program colours tags as they are typed and closes a "<" it sees typed.
    bool inside = false;
    form->onChange = [&] {
        if (inside) return;
        inside = true;
        RichTextBox& b = box();
        std::size_t caretPos = b.selStart();
        if (caretPos > 0 && b.text()[caretPos - 1] == '<') {
            b.setSelText(">");
            b.setSelStart(static_cast<long long>(caretPos));
        }
        b.model().setColor(0, b.text().size(), 0xFF0000);   // blue
        inside = false;
    };
    QTest::keyClicks(edit, "a<");
    EXPECT_EQ(box().text(), "a<>");
    EXPECT_EQ(edit->toPlainText(), "a<>");
    EXPECT_EQ(edit->textCursor().position(), 2);
    QTest::keyClicks(edit, "p");
    EXPECT_EQ(box().text(), "a<p>");
    EXPECT_EQ(edit->toPlainText(), "a<p>");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(colorAt(i), QColor(0, 0, 255)) << i;
}

TEST_F(RichView, ALockedBoxKeepsItsTextAndKeyHandlersSeeTheKeys) {
    box().setText("fixed");
    box().setLocked(true);
    caret(5);
    QTest::keyClicks(edit, "xy");
    EXPECT_EQ(box().text(), "fixed");
    EXPECT_EQ(edit->toPlainText(), "fixed");

    box().setLocked(false);
    int tabs = 0;
    // A program that indents with blanks: KeyDown sees Tab, KeyPress drops its character.
    box().onKeyDown = [&](int& code, int) { if (code == key::Tab) { ++tabs; box().setSelText("  "); } };
    box().onKeyPress = [](int& ch) { if (ch == 9 || ch == 'q') ch = 0; };
    caret(5);
    QTest::keyClick(edit, Qt::Key_Tab);
    QTest::keyClicks(edit, "qz");
    EXPECT_EQ(tabs, 1);
    EXPECT_EQ(box().text(), "fixed  z");
    EXPECT_EQ(edit->toPlainText(), "fixed  z");
}

// The view keeps the model's runs as each block's layout formats, outside the document: after
// every kind of edit each character must still show its own model format.
class RichFormats : public RichView {
protected:
    static constexpr Color Blue = 0xFF0000, Maroon = 0x000080, Green = 0x008000;
    static QColor qcolor(Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
    // Tags blue (bold "<b>" ones), the rest maroon, in one pass as a colouring program writes.
    void colourTags() {
        const std::string& t = box().text();
        std::vector<RichText::Span> spans;
        CharFormat tag, plain;
        tag.color = Blue;
        plain.color = Maroon;
        for (std::size_t i = 0; i < t.size();) {
            std::size_t open = t.find('<', i);
            if (open == std::string::npos) open = t.size();
            if (open > i) spans.push_back({i, open - i, plain});
            if (open == t.size()) break;
            std::size_t close = std::min(t.find('>', open), t.size() - 1);
            CharFormat f = tag;
            f.bold = t.compare(open, 3, "<b>") == 0;
            spans.push_back({open, close + 1 - open, f});
            i = close + 1;
        }
        box().model().setSpans(spans);
    }
    // Every character of the model (ASCII and CR LF here) against what its view shows.
    void expectShowsModel(const char* step) {
        const std::string& t = box().text();
        ASSERT_EQ(edit->toPlainText(), QString::fromStdString(t).replace("\r\n", "\n")) << step;
        int d = 0;
        for (std::size_t p = 0; p < t.size(); ++p) {
            if (t[p] == '\r' && p + 1 < t.size() && t[p + 1] == '\n') continue;
            if (t[p] != '\n') {
                const CharFormat want = box().model().formatAt(p);
                const QTextCharFormat have = shownFormat(d);
                EXPECT_EQ(have.foreground().color(), qcolor(want.color)) << step << ": byte " << p;
                EXPECT_EQ(have.fontWeight() == QFont::Bold, want.bold) << step << ": byte " << p;
            }
            ++d;
        }
    }
    // Each block the view shows (ASCII text with CR LF breaks) against the model: every character
    // in its model format. Returns how many blocks were looked at.
    int shownBlocksMatch(const char* step) {
        qt::processEvents();
        edit->viewport()->repaint();
        const QTextBlock top = edit->cursorForPosition(QPoint(0, 0)).block();
        const QTextBlock bottom = edit->cursorForPosition(QPoint(0, edit->viewport()->height() - 1)).block();
        int blocks = 0;
        for (QTextBlock b = top; b.isValid() && b.blockNumber() <= bottom.blockNumber(); b = b.next(), ++blocks) {
            const auto m0 = static_cast<std::size_t>(box().model().lineIndex(b.blockNumber()));
            for (int k = 0; k < b.length() - 1; ++k) {
                const CharFormat want = box().model().formatAt(m0 + static_cast<std::size_t>(k));
                QTextCharFormat have;
                have.setForeground(edit->palette().color(QPalette::Text));
                for (const QTextLayout::FormatRange& r : b.layout()->formats())
                    if (k >= r.start && k < r.start + r.length) have.merge(r.format);
                const QColor c(want.color & 0xFF, (want.color >> 8) & 0xFF, (want.color >> 16) & 0xFF);
                if (have.foreground().color() != c || (have.fontWeight() == QFont::Bold) != want.bold) {
                    ADD_FAILURE() << step << ": block " << b.blockNumber() << ", offset " << k;
                    return blocks;
                }
            }
        }
        return blocks;
    }
    // Pixels of the shown editor near a colour: what is drawn, not only what is stored.
    int pixelsOf(const QColor& c) {
        processEvents();
        const QImage img = edit->viewport()->grab().toImage();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor p = img.pixelColor(x, y);
                if (std::abs(p.red() - c.red()) < 40 && std::abs(p.green() - c.green()) < 40 && std::abs(p.blue() - c.blue()) < 40) ++n;
            }
        return n;
    }
};

TEST_F(RichFormats, EveryCharacterKeepsItsModelFormatThroughTypingAndCodeEdits) {
    box().setText("<p>one</p>\r\n<b>two</b>\r\n<i>three</i>");
    colourTags();
    expectShowsModel("coloured");
    EXPECT_GT(pixelsOf(QColor(0, 0, 255)), 0);

    struct Step { const char* name; std::function<void()> act; };
    const std::vector<Step> steps = {
        {"typed at the start", [&] { caret(0); QTest::keyClicks(edit, "X"); }},
        {"typed inside a tag", [&] { caret(3); QTest::keyClicks(edit, "yz"); }},
        {"Enter splits a line", [&] { caret(17); QTest::keyClick(edit, Qt::Key_Return); }},
        {"Backspace joins two lines", [&] { caret(edit->document()->findBlockByNumber(2).position());
                                            QTest::keyClick(edit, Qt::Key_Backspace); }},
        {"code puts a line in", [&] { box().setSelStart(3); box().setSelText("<hr>\r\nnew "); }},
        {"code colours a few characters", [&] { box().model().setColor(1, 4, Green); }},
        {"code makes a range over a break bold", [&] { box().setSelStart(5); box().setSelLength(12); box().setSelBold(true); }},
        {"the whole text coloured again", [&] { colourTags(); }},
    };
    for (const Step& s : steps) {
        s.act();
        expectShowsModel(s.name);
    }
    // What the program's Change handler colours while the user types shows at once, on
    // another line too.
    ASSERT_EQ(pixelsOf(qcolor(Green)), 0);
    form->onChange = [&] { box().model().setColor(box().text().rfind('<'), 4, Green); };
    caret(0);
    QTest::keyClicks(edit, "Q");
    form->onChange = nullptr;
    expectShowsModel("coloured by the Change handler");
    EXPECT_GT(pixelsOf(qcolor(Green)), 0);
    // Drawn as stored: every character green now, none left in the old blue.
    box().model().setColor(0, box().text().size(), Green);
    expectShowsModel("all green");
    EXPECT_GT(pixelsOf(qcolor(Green)), 0);
    EXPECT_EQ(pixelsOf(QColor(0, 0, 255)), 0);
}

TEST_F(RichFormats, ALargeRecolourKeepsTheUsersPlaceAndShowsItsRunsWhereverTheUserScrolls) {
    // About a megabyte: the view gives the runs only to what it shows.
    std::string text;
    for (int i = 0; i < 30000; ++i) text += "<td>cell " + std::to_string(i) + "</td> and <b>some</b> words\r\n";
    text += "<p>last</p>";
    box().setText(text);
    processEvents();
    EXPECT_EQ(box().lineCount(), 30001);     // laid out to its end, so the user can go there
    QScrollBar* bar = edit->verticalScrollBar();
    box().setSelStart(static_cast<long long>(text.size() / 2));     // the view goes to the caret
    processEvents();
    const int place = bar->value();
    ASSERT_GT(place, 0);
    colourTags();
    EXPECT_EQ(bar->value(), place);
    processEvents();
    EXPECT_EQ(bar->value(), place);
    // What shows at the user's place is drawn in the new colours, bold where the model is bold.
    EXPECT_GT(pixelsOf(QColor(0, 0, 255)), 0);
    EXPECT_GT(shownBlocksMatch("at the caret"), 5);
    // The top of the page, not shown since, was left alone.
    EXPECT_TRUE(edit->document()->firstBlock().layout()->formats().isEmpty());
    // Where the user goes next shows the runs too: the end, the middle, the top.
    struct Place { const char* name; int value; };
    for (const Place& p : {Place{"the end", bar->maximum()}, Place{"the middle", bar->maximum() / 2}, Place{"the top", 0}}) {
        bar->setValue(p.value);
        EXPECT_GT(pixelsOf(qcolor(Maroon)), 0) << p.name;
        EXPECT_GT(shownBlocksMatch(p.name), 5) << p.name;
    }
    bar->setValue(bar->maximum());
    processEvents();
    const int last = edit->document()->characterCount() - 2;
    EXPECT_EQ(colorAt(last), QColor(0, 0, 255));
    EXPECT_EQ(colorAt(last - 4), qcolor(Maroon));
    // Typing at the end after all that: the model and the lines shown still agree.
    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(edit, "<i>");
    EXPECT_EQ(box().text().substr(box().text().size() - 14), "<p>last</p><i>");
    EXPECT_GT(shownBlocksMatch("typed at the end"), 5);
}

TEST_F(RichView, WrappedLinesComeFromTheViewsLayout) {
    std::string line;
    for (int i = 0; i < 40; ++i) line += "word ";
    box().setText(line + "\r\nend");
    processEvents();
    EXPECT_EQ(box().model().lineCount(), 2);
    long wrapped = box().lineCount();
    EXPECT_GT(wrapped, 2);
    EXPECT_EQ(box().lineFromChar(static_cast<long long>(line.size() + 2)), wrapped - 1);
    EXPECT_EQ(box().lineIndex(wrapped - 1), static_cast<long>(line.size() + 2));
    EXPECT_EQ(box().lineIndex(0), 0);
    long second = box().lineIndex(1);
    EXPECT_GT(second, 0);
    EXPECT_LT(second, static_cast<long>(line.size()));
    // A right margin wider than the text: no wrapping.
    box().setRightMargin(15 * 4000);
    processEvents();
    EXPECT_EQ(box().lineCount(), 2);
}

} // namespace
} // namespace forms::qt::testing

namespace forms::qt::testing {
namespace {

// Seeded runs of random edits by the user and by code, over text of every kind of line end and
// character width: after each step the view must show exactly the model's text, each character
// in its model format.
class RichRandom : public RichFormats {
protected:
    static std::size_t charWidth(const std::string& t, std::size_t p) {
        unsigned char c = static_cast<unsigned char>(t[p]);
        std::size_t w = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        return std::min(w, t.size() - p);
    }
    // A run that starts inside a character covers that whole character: each character shows
    // the format of its last byte.
    ::testing::AssertionResult viewMatches() {
        const std::string& t = box().text();
        QString want;
        for (std::size_t p = 0; p < t.size();) {
            if (t[p] == '\r' && p + 1 < t.size() && t[p + 1] == '\n') { want += '\n'; p += 2; continue; }
            if (t[p] == '\r' || t[p] == '\n') { want += '\n'; ++p; continue; }
            const std::size_t w = charWidth(t, p);
            want += QString::fromUtf8(t.data() + p, static_cast<qsizetype>(w));
            p += w;
        }
        if (edit->toPlainText() != want)
            return ::testing::AssertionFailure() << "text differs: view \"" << edit->toPlainText().toStdString()
                                                 << "\" model \"" << want.toStdString() << "\"";
        int d = 0;
        for (std::size_t p = 0; p < t.size();) {
            if (t[p] == '\r' && p + 1 < t.size() && t[p + 1] == '\n') { ++d; p += 2; continue; }
            if (t[p] == '\r' || t[p] == '\n') { ++d; ++p; continue; }
            const std::size_t w = charWidth(t, p);
            const CharFormat m = box().model().formatAt(p + w - 1);
            const QTextCharFormat shown = shownFormat(d);
            if (shown.foreground().color() != qcolor(m.color) || (shown.fontWeight() == QFont::Bold) != m.bold)
                return ::testing::AssertionFailure() << "format differs at byte " << p << " (unit " << d << ")";
            d += w == 4 ? 2 : 1;
            p += w;
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(RichRandom, DeletingWhatStandsBetweenALoneCrAndALoneLfLeavesOneLineBreak) {
    box().setText("a\rX\nb");
    caret(3);                                   // after the X
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(box().text(), "a\r\nb");
    EXPECT_TRUE(viewMatches());
    caret(3);                                   // the end of the text in the view
    QTest::keyClicks(edit, "Q");
    EXPECT_EQ(box().text(), "a\r\nbQ");
    EXPECT_TRUE(viewMatches());
}

TEST_F(RichRandom, ViewAndModelAgreeAfterEveryEdit) {
    const char* pieces[] = {"a", "b", "<", ">", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\r", "\n", "\r\n", "<b>x</b>"};
    const Color colours[] = {Blue, Maroon, Green, 0};
    for (unsigned seed = 1; seed <= 8; ++seed) {
        std::srand(seed);
        auto pick = [](int n) { return std::rand() % n; };
        auto randomText = [&](int n) {
            std::string s;
            for (int i = 0; i < n; ++i) s += pieces[pick(static_cast<int>(std::size(pieces)))];
            return s;
        };
        box().setText(randomText(20));
        colourTags();
        for (int step = 0; step < 400; ++step) {
            const std::string& t = box().text();
            const int docLen = edit->document()->characterCount() - 1;
            const int op = pick(9);
            std::string what;
            switch (op) {
            case 0: {   // code replaces a random byte range (line ends may be cut or joined)
                const std::size_t a = t.empty() ? 0 : static_cast<std::size_t>(pick(static_cast<int>(t.size()) + 1));
                std::size_t p = a;
                while (p < t.size() && (static_cast<unsigned char>(t[p]) & 0xC0) == 0x80) ++p;
                const std::size_t len = std::min<std::size_t>(static_cast<std::size_t>(pick(4)), t.size() - p);
                std::size_t e = p + len;
                while (e < t.size() && (static_cast<unsigned char>(t[e]) & 0xC0) == 0x80) ++e;
                box().setSelStart(static_cast<long long>(p));
                box().setSelLength(static_cast<long long>(e - p));
                box().setSelText(randomText(pick(3)));
                what = "code replaced";
                break;
            }
            case 1: {   // code colours a range starting anywhere, inside characters too
                if (t.empty()) break;
                const std::size_t a = static_cast<std::size_t>(pick(static_cast<int>(t.size())));
                const std::size_t len = 1 + static_cast<std::size_t>(pick(6));
                box().model().setColor(a, std::min(len, t.size() - a), colours[pick(4)]);
                what = "code coloured";
                break;
            }
            case 2: colourTags(); what = "coloured again"; break;
            case 3: {   // the user types a character
                caret(pick(docLen + 1));
                const char* typed[] = {"q", "\xC3\xA9", "\xF0\x9F\x98\x80"};
                typeText(edit, QString::fromUtf8(typed[pick(3)]));
                what = "typed";
                break;
            }
            case 4: caret(pick(docLen + 1)); QTest::keyClick(edit, Qt::Key_Return); what = "Return"; break;
            case 5: caret(pick(docLen + 1)); QTest::keyClick(edit, Qt::Key_Backspace); what = "Backspace"; break;
            case 6: caret(pick(docLen + 1)); QTest::keyClick(edit, Qt::Key_Delete); what = "Delete"; break;
            case 7: {   // the user pastes over a selection (that may hold line ends)
                const int a = pick(docLen + 1), b = std::min(docLen, a + pick(5));
                caret(b, a);
                QApplication::clipboard()->setText(QString::fromUtf8(pick(2) ? "x\ny" : "\nz"));
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
                what = "pasted";
                break;
            }
            case 8: {   // the user selects and types over it
                const int a = pick(docLen + 1), b = std::min(docLen, a + pick(5));
                caret(b, a);
                QTest::keyClicks(edit, "w");
                what = "typed over";
                break;
            }
            }
            ASSERT_TRUE(viewMatches()) << "seed " << seed << ", step " << step << ": " << what;
        }
    }
}

} // namespace
} // namespace forms::qt::testing
