// The image and page-properties dialogs in real Qt windows (offscreen), shown modeless here for
// their pictures: Insert Image with its preview for Top, Left and Absbottom, Advanced Inline
// Image, Web Page Properties with painted swatches, and META Tags. The pictures go to
// $ARDENTINE_SCREENSHOTS, else "screenshots" in the folder the test starts in.
#include "qt_dialog_fixture.h"

#include <fstream>
#include "ardentine/editor/documentfiles.h"
#include "ardentine/editor/form2.h"
#include "ardentine/editor/mdiform1.h"
#include "ardentine/tagdialogs/alignpreview.h"
#include "ardentine/tagdialogs/linkgraph.h"
#include "ardentine/tagdialogs/pageproperties.h"

namespace ardentine::testing {
namespace {

namespace fs = std::filesystem;

// Runs in two halves on one App. The image dialogs are filled by hand, pictured and unloaded; then
// the opened page is made active and the page dialogs take their turn, with Web Page Properties
// reading its values from that page.
TEST(QtTagDialogsScreenshot, ImageAndPagePropertiesDialogs) {
    QtDialogPictures pictures("tagdialogs");
    const fs::path tmp = pictures.tmp;
    const std::string page = (tmp / "site" / "index.htm").string();
    // The unnamed stream closes at the end of this statement, so the whole page is on disk before
    // OpenDocument reads it. A stream creates a file but no folder, so tmp/site has to exist by
    // now.
    std::ofstream(page, std::ios::binary)
        << "<HTML>\r\n<HEAD>\r\n<TITLE>My Site</TITLE>\r\n</HEAD>\r\n<BODY BGCOLOR=\"#FFFFCC\" TEXT=\"#000080\" "
           "LINK=\"#0000FF\" VLINK=\"#800080\" ALINK=\"#FF0000\" LEFTMARGIN=\"10\">\r\n<P>Welcome</P>\r\n</BODY>\r\n</HTML>";
    // Both settings go in before pictures.start(), so the program finds them when it starts.
    pictures.services->settings->SaveSetting("Ardentine", "Miscellaneous", "StartNewDoc", "0");
    pictures.services->settings->SaveSetting("Ardentine", "Favorite URLs", "URL1", "http://example.org/");
    App& app = pictures.start();
    OpenDocument(app, page);
    forms::qt::processEvents();
    auto shot = [&](forms::Form& f, const std::string& name) { pictures.shot(f, name); };

    ui::LinkGraph& image = app.LinkGraph();
    image.GraphText.setText("images/logo.gif");
    image.Alt.setText("Our logo");
    image.Text1.setText("120");
    image.Text2.setText("60");
    image.Show();
    for (const char* entry : {"Top", "Left", "Absbottom"}) {
        // The entry is looked up by its text, and its index in AlignEntries is then used as the
        // index in Combo1. The text check after the loop proves that the two lists agree, and it
        // also fails if no entry matched and the old selection stayed.
        for (std::size_t i = 0; i < tagkit::AlignEntries.size(); ++i)
            if (std::string(tagkit::AlignEntries[i]) == entry) image.Combo1.setListIndex(static_cast<int>(i));
        EXPECT_EQ(image.Combo1.text(), entry);
        shot(image, std::string("ardentine-insert-image-") + entry + ".png");
    }

    ui::Video& video = app.Video();
    video.Text1.setText("movies/intro.avi");
    video.Combo2.setListIndex(10);
    video.SSCheck2.setValue(1);
    video.Text7.setText("navbar");
    video.Show();
    shot(video, "ardentine-advanced-image.png");
    video.Unload();
    image.Unload();

    app.documentWindows.document(1)->Activate();
    ui::BGCOLOR& props = app.BGCOLOR();
    // The fields already hold the page's values before Show() is called. The colour comes without
    // its mark: "#FFFFCC" in the BODY tag is "FFFFCC" in the box.
    EXPECT_EQ(props.Text5.text(), "My Site");
    EXPECT_EQ(props.Text1.text(), "FFFFCC");
    props.Show();
    shot(props, "ardentine-page-properties.png");
    ui::Metatags& meta = app.Metatags();
    meta.Text1.setText("The home page of my site.");
    meta.Text2.setText("home, site, welcome");
    meta.Check1.setValue(1);
    meta.Text3.setText("5");
    meta.Text4.setText("next.htm");
    meta.Show();
    shot(meta, "ardentine-meta-tags.png");
    meta.Unload();
    props.Unload();
}

} // namespace
} // namespace ardentine::testing
