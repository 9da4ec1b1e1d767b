// Printing for real: the program in Qt windows (offscreen) prints a coloured page of two sheets
// through the system printer into a PDF file chosen in the print dialog.
#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include "ardentine/app.h"
#include "ardentine/editor/form2.h"
#include "ardentine/editor/mdiform1.h"
#include "forms/qt/backend.h"
#include "scripted_backend.h"

namespace ardentine::testing {
namespace {

// The scripted user, who also answers the print dialog: print to the file.
class PrintingUser : public ScriptedBackend {
public:
    using ScriptedBackend::ScriptedBackend;
    std::string pdf;
    bool commonDialog(forms::CommonDialog& cd, forms::DialogKind kind) override {
        if (kind != forms::DialogKind::Printer) return ScriptedBackend::commonDialog(cd, kind);
        cd.Copies = 1;
        cd.PrintRange = false;
        cd.PrintToFile = true;
        cd.PrintFileName = pdf;
        return true;
    }
};

std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(QtPrintingTest, APrintToFileWritesAReadablePdfOfEveryPage) {
    const auto tmp = std::filesystem::temp_directory_path() / ("ardentine-qt-print-" + std::to_string(::getpid()));
    std::filesystem::remove_all(tmp);
    std::filesystem::create_directories(tmp / "site");
    const std::string site = (tmp / "site").string();
    // Where the PDF goes: $ARDENTINE_SCREENSHOTS (kept for a person to look at), else the temporary folder.
    const char* where = std::getenv("ARDENTINE_SCREENSHOTS");
    const std::filesystem::path out = where && *where ? std::filesystem::path(where) : tmp;
    std::filesystem::create_directories(out);
    const std::string pdf = (out / "ardentine-printed.pdf").string();
    std::filesystem::remove(pdf);

    std::string page = "<HTML>\r\n<HEAD>\r\n<TITLE>Printed page</TITLE>\r\n</HEAD>\r\n<BODY>\r\n"
                       "<!-- a comment in its own colour -->\r\n";
    for (int n = 1; n <= 70; ++n)
        page += "<P ALIGN=\"LEFT\">Paragraph " + std::to_string(n) +
                " with <B>bold</B> words and a <A HREF=\"link.htm\">link</A>.</P>\r\n";
    page += "</BODY>\r\n</HTML>";
    std::ofstream(site + "/printed.htm", std::ios::binary) << page;

    static int argc = 1;
    static char name[] = "ardentine_qt_tests";
    static char* argv[] = {name, nullptr};
    auto scripted = std::make_unique<PrintingUser>(forms::qt::makeBackend(argc, argv));
    PrintingUser& user = *scripted;
    user.pdf = pdf;
    auto services = platform::Services::forTesting(tmp.string(), ARDENTINE_DATA_DIR);
    services->printer = platform::makeSystemPrinter();
    auto& store = *services->settings;
    store.SaveSetting("Ardentine", "Miscellaneous", "MainMenuBox", "off");
    store.SaveSetting("Ardentine", "Miscellaneous", "TipOfTheDay", "off");
    store.SaveSetting("Ardentine", "Miscellaneous", "StartNewDoc", "0");
    store.SaveSetting("Ardentine", "Directory", "WorkingDirectory", site);
    {
        App app(std::make_unique<forms::Runtime>(std::move(scripted)), std::move(services));
        app.start();
        forms::qt::processEvents();
        OpenDocument(app, site + "/printed.htm");
        forms::qt::processEvents();
        ui::Form2* doc = ActiveDocument(app);
        ASSERT_NE(doc, nullptr);
        user.answers = {forms::mb::Yes};
        doc->FilePrint.userChoose();
        forms::qt::processEvents();
        ASSERT_EQ(user.asked.size(), 1u);
        EXPECT_EQ(user.asked[0].prompt, "Do you want to print this entire HTML document?");
        EXPECT_EQ(user.unexpected, 0);
    }
    const std::string bytes = read(pdf);
    ASSERT_GT(bytes.size(), 1000u);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    // 70 paragraphs of two lines each at the editor's 10 points: three sheets of A4 or Letter.
    const std::regex pageObject("/Type\\s*/Page[^s]");
    const auto pages = std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), pageObject), std::sregex_iterator());
    EXPECT_GE(pages, 2);
    EXPECT_LE(pages, 4);
    std::filesystem::remove_all(tmp);
}

} // namespace
} // namespace ardentine::testing
