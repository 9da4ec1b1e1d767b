// The image gallery in a real Qt window (offscreen): nine thumbnails of pictures drawn for the
// test and one chosen, written out as a PNG to look at (<build>/tessaly/screens/); and the time a
// page of nine 4000 x 3000 photographs takes to fill, printed as a figure.
#include <gtest/gtest.h>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include "forms/qt/backend.h"
#include "tessaly/app.h"
#include "tessaly/gallery/frmgallery.h"
#include "tessaly/tests/qt_fixture.h"

namespace tessaly::testing {
namespace {

// Fills the gallery window with pictures generated on the spot, so the tests need no image files
// of their own. Both tests write into the temporary folder, show the form without a modal loop,
// and only then point its folder control at the pictures, which fills the slots. One checks names,
// the chosen picture and clipped captions; the other measures how long a page of large images
// takes.
class GalleryScreens : public QtTessalyTest {
protected:
    static void draw(const std::string& file, int w, int h, QColor colour) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setBrush(colour);
        p.setPen(Qt::black);
        p.drawEllipse(QRect(w / 8, h / 8, w * 3 / 4, h * 3 / 4));
        p.end();
        ASSERT_TRUE(image.save(QString::fromStdString(file), nullptr, 85)) << file;
    }
};

TEST_F(GalleryScreens, NineThumbnailsAndAChoice) {
    const std::string dir = tmp.path + "/pictures";
    std::filesystem::create_directories(dir);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta, Qt::yellow, Qt::gray, Qt::darkRed,
                              Qt::darkGreen, Qt::darkBlue};
    // Ten files for nine slots, alternating PNG and JPEG. Numbering starts at 01 while slots start
    // at 0, so slot 8 holds shape09.png and slot 4 holds shape05.png.
    for (int i = 0; i < 10; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/shape%02d.%s", i + 1, i % 2 ? "jpg" : "png");
        draw(dir + name, 60 + i * 4, 50 + i * 3, colours[i]);
    }
    app->modMain.gsStartUpFolder = dir;
    app->modMain.gsLinks = {"http://www.example.org/"};
    auto& g = app->runtime->newForm<ui::frmGallery>(*app);
    g.Show();
    g.Dir1.setPath(dir);
    settle();
    EXPECT_EQ(g.lblFileName(8).caption(), "shape09.png");
    g.imgPic(4).userClick();
    g.txtAltText.setText("A shape");
    settle();
    const std::string png = path("tessaly-gallery.png");
    ASSERT_TRUE(forms::qt::grab(g, png));
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
    EXPECT_EQ(g.lblInsert.caption(), "shape05.png");
    EXPECT_TRUE(forms::qt::clippedCaptions(g).empty());
    g.Unload();
}

TEST_F(GalleryScreens, APageOfNineLargePhotographs) {
    const std::string dir = tmp.path + "/photos";
    std::filesystem::create_directories(dir);
    for (int i = 0; i < 9; ++i) draw(dir + "/photo" + std::to_string(i) + ".jpg", 4000, 3000, QColor(20 * i, 120, 200));
    auto& g = app->runtime->newForm<ui::frmGallery>(*app);
    g.Show();
    settle();
    // The clock starts after the empty window has settled, so showing it is not counted. The time
    // is printed but has no limit to meet.
    const auto start = std::chrono::steady_clock::now();
    g.Dir1.setPath(dir);
    settle();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("[ figure ] a gallery page of nine 4000 x 3000 JPEG photos filled in %.0f ms\n", ms);
    EXPECT_TRUE(g.imgPic(8).visible());
    g.Unload();
}

} // namespace
} // namespace tessaly::testing
