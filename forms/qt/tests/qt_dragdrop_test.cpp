// OLE drags in real Qt windows: "text/plain" and local files of "text/uri-list" reach the
// program's handlers, its answer becomes the drop action, and a refusal ignores the drag.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include "forms/qt/oledata.h"
#include "forms/qt/tests/qtfixture.h"

namespace forms::qt::testing {
namespace {

// The box answers both handlers with `wanted`, so a test picks the reply by setting that field
// before it sends an event. Only a drop writes `got`; dragging over the box leaves it as it was.
class OleDropper : public Form {
public:
    explicit OleDropper(Runtime& rt) : Form(rt, "frmOleDrop") {
        move(0, 0, 6000, 4000);
        Text1.move(0, 0, 3000, 600);
        Text1.onOLEDragOver = [this](const DataObject&, int& effect, int, int) { effect = wanted; };
        Text1.onOLEDataDrop = [this](const DataObject& d, int& effect, int, int) {
            got = d;
            effect = wanted;
        };
    }
    TextBox Text1{this, "Text1"};
    int wanted = dropeffect::Copy;
    DataObject got;
};

class QtDragDrop : public QtTest {};

TEST_F(QtDragDrop, TextAndFilesReachTheControlWithItsEffect) {
    auto& f = rt->newForm<OleDropper>(*rt);
    f.Show();
    processEvents();
    auto* edit = find<QLineEdit>("Text1");
    ASSERT_NE(edit, nullptr);

    QMimeData text;
    text.setText("<B>bold</B>");
    // Event and data live on the stack, and `sendEvent` delivers before it returns. The outcome
    // can therefore be read from `enter` on the next line, without a real drag or
    // `processEvents()`.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &drop);
    EXPECT_EQ(f.got.text, "<B>bold</B>");
    EXPECT_TRUE(f.got.files.empty());

    // A file manager's files (it often sends their paths as text as well): the files count.
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/tmp/a page.htm"), QUrl::fromLocalFile("/tmp/b.zip")});
    // The text form holds the escaped `a%20page.htm`, while the expected path below has a plain
    // space. A path taken from the text instead of the URLs would fail there.
    files.setText("file:///tmp/a%20page.htm\nfile:///tmp/b.zip");
    f.wanted = dropeffect::Move;
    QDragEnterEvent enter2(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter2);
    EXPECT_TRUE(enter2.isAccepted());
    QDropEvent drop2(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &drop2);
    EXPECT_EQ(f.got.files, (std::vector<std::string>{"/tmp/a page.htm", "/tmp/b.zip"}));
    // `got` still held the bold text from the first drop, so this also shows that the new data
    // replaced it as a whole.
    EXPECT_FALSE(f.got.hasText());
    EXPECT_EQ(drop2.dropAction(), Qt::MoveAction);

    // Refused: the drag is ignored.
    f.wanted = dropeffect::None;
    QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &refused);
    EXPECT_FALSE(refused.isAccepted());
}

// A plain `TEST`, since the conversions between model and Qt data need neither a runtime nor a
// window.
TEST(QtOleData, TheModelsDataRoundTripsThroughMime) {
    DataObject d = DataObject::ofFiles({"/home/u/x y.gif"});
    // The caller owns what `mimeOf` returns, hence the `unique_ptr`.
    std::unique_ptr<QMimeData> mime(mimeOf(d));
    EXPECT_TRUE(mime->hasUrls());
    EXPECT_EQ(dataOf(mime.get())->files, d.files);
    // Text that looks like a path must stay text and not turn into a file.
    std::unique_ptr<QMimeData> text(mimeOf(DataObject::ofText("/home/u/page.htm")));
    EXPECT_EQ(text->text(), "/home/u/page.htm");
    EXPECT_EQ(dataOf(text.get())->text, "/home/u/page.htm");
    QMimeData empty;
    // Data with neither text nor files gives no value at all, not an empty `DataObject`.
    EXPECT_FALSE(dataOf(&empty).has_value());
    EXPECT_EQ(effectsOf(Qt::CopyAction | Qt::MoveAction), dropeffect::Copy | dropeffect::Move);
    EXPECT_EQ(actionOf(dropeffect::Move), Qt::MoveAction);
    EXPECT_EQ(actionOf(dropeffect::None), Qt::IgnoreAction);
}

} // namespace
} // namespace forms::qt::testing
