/*
 * Carries out tag commands on the active document. A moniker first goes through gbDealWithNonTag,
 * which inserts raw tag text, opens dialogs, or inserts a colour value or page snippet; what it
 * does not know goes to the script's tag library. A missing document or script is raised as error
 * 91 by the two lookup helpers, so code after them can use the reference without a test. The badge
 * and the image size reader stand apart from that path.
 */
#include "tessaly/tags/modtags.h"

#include <fstream>
#include "base/error.h"
#include "base/strings.h"
#include "tessaly/app.h"
#include "tessaly/core/modforms.h"
#include "tessaly/core/modmain.h"
#include "tessaly/core/utilities.h"
#include "tessaly/dialogs/dialogs.h"
#include "tessaly/dispatcher/commands.h"
#include "tessaly/gallery/frmgallery.h"
#include "tessaly/table/frmtable.h"
#include "tessaly/dispatcher/pending.h"
#include "tessaly/documents/filemanagement.h"
#include "tessaly/documents/frmeditor.h"
#include "tessaly/scripts/resources.h"
#include "tessaly/tags/clshtmltag.h"
#include "tessaly/tags/dialoghooks.h"
#include "tessaly/tags/modrtfmanipulate.h"

namespace tessaly {

namespace {

forms::RichTextBox& activeEditor(App& app) {
    forms::RichTextBox* box = ActiveEditor(app);
    if (!box) throw base::RuntimeError(91, "Object variable or With block variable not set");
    return *box;
}

clsHtmlTag& libraryEntry(App& app, const std::string& key) {
    if (!app.modTags.gScript) throw base::RuntimeError(91, "Object variable or With block variable not set");
    return app.modTags.gScript->HtmlTags(key);
}

// The page snippets by moniker.
int snippetOf(const std::string& moniker) {
    // The position gives the resource number: "hotstylefont" is 301, "hottwobackground" 312.
    // Reordering the list changes what gets inserted, and the loop's 12 must match its length.
    static const char* const names[] = {"hotstylefont",   "hotserverpull",  "hothtmlmouseover", "hotstylesheet",
                                        "hotlowsource",   "hotframe",       "hotfontstyle",     "hotdirectory",
                                        "hotimagemap",    "hotbutton",      "hotbackgroundsound", "hottwobackground"};
    for (int i = 0; i < 12; ++i)
        if (moniker == names[i]) return 301 + i;
    // Zero fails the caller's condition, which sends the moniker on to the library.
    return 0;
}

} // namespace

bool gbDealWithNonTag(App& app, const std::string& moniker) {
    ErrorRule rule(app, "gbDealWithNonTag");
    if (!moniker.empty() && moniker[0] == '<') {
        rule([&] {
            // Raw text goes in as written, before the lower-casing, and is dropped silently when
            // no editor is active.
            if (IsEditorActive(app)) activeEditor(app).setSelText(moniker);
        });
        return false;
    }
    const std::string m = base::LCase(moniker);
    if (m == "comment") {
        rule([&] { ShowCommentDialog(app); });
    } else if (m == "quickstart") {
        rule([&] { unloadSpecChar(app); });
        rule([&] { ShowQuickStart(app); });
    } else if (m == "hr") {
        rule([&] { ShowHorizontalRuleDialog(app); });
    } else if (m == "color") {
        // The next step inserts nothing while this is still -1; black is 0 and so remains a valid
        // choice.
        long colour = -1;
        rule([&] { colour = BrowseForColor(app, 0); });
        rule([&] {
            if (colour != -1) activeEditor(app).setSelText(ConvertColor(colour));
        });
    } else if (m == "image") {
        // The gallery, inserting into the active document, in its image mode.
        rule([&] { ShowImageGallery(app); });
    } else if (m == "href" || m == "table") {
        rule([&] { unloadSpecChar(app); });
        rule([&] {
            if (m == "href") ShowLinks(app);
            else ShowTableBuilder(app);
        });
    } else if (m == "form") {
        // nothing
    } else if (const int snippet = snippetOf(m)) {
        rule([&] { InsertResourceItem(app, snippet); });
    } else {
        return true;
    }
    return false;
}

void InsertTag(App& app, const std::string& sTagMoniker) {
    if (!IsEditorActive(app)) return;
    // Not wrapped in an ErrorRule, so the failure of an unknown key passes to the caller and the
    // focus step below is skipped.
    if (gbDealWithNonTag(app, sTagMoniker)) libraryEntry(app, sTagMoniker).InsertTag(app, activeEditor(app));
    // Asked for again, since a dialog may have changed which document is active.
    if (ui::frmEditor* doc = ActiveDocument(app)) base::tryStep([&] { doc->txtEditor.SetFocus(); });
}

// No test for an active document: without one this fails with 91, where InsertTag just returns.
void InsertLibraryTag(App& app, const std::string& key) { libraryEntry(app, key).InsertTag(app, activeEditor(app)); }

std::string BadgePageAddress() { return std::string(MakerSite) + "/editor/"; }
std::string BadgePictureAddress() { return std::string(MakerSite) + "/images/made-with-tessaly.gif"; }

void gInsertTessaly(App& app) {
    ErrorRule rule(app, "gInsertTessaly");
    // Four lines, each ended by a line break, then two empty lines; in the document's own font
    // (its header first), not coloured.
    rule([&] {
        forms::RichTextBox& box = activeEditor(app);
        box.setSelText("");
        // The header leaves its group open; of the two last braces one closes the inner group and
        // the other the header's.
        box.setSelRTF(GetSelectionRtfHeader(box) + "{<CENTER><A HREF=" + BadgePageAddress() + ">" + "\\par <IMG SRC=" +
                                    BadgePictureAddress() + " BORDER=0><BR>" +
                                    "\\par <FONT SIZE=1>Created with the Tessaly HTML Editor</A></FONT>" +
                                    "\\par </CENTER>\\par\\par\\par }}");
    });
}

std::string GetImageSizeAttributes(const std::string& path) {
    long width = 0, height = 0;
    std::ifstream in(path, std::ios::binary);
    if (in) {
        const bool gif = path.size() >= 3 && base::UCase(path.substr(path.size() - 3)) == "GIF";
        unsigned char b[4] = {0, 0, 0, 0};
        in.seekg(gif ? 6 : 163);
        if (in && in.read(reinterpret_cast<char*>(b), 4) && in.gcount() == 4) {
            if (gif) {
                // GIF stores width first, low byte first: bytes 64 and 1 give 64 + 256 = 320.
                width = b[0] + 256L * b[1];
                height = b[2] + 256L * b[3];
            } else {
                // JPEG stores height first, high byte first: bytes 1 and 224 give 256 + 224 = 480.
                height = 256L * b[0] + b[1];
                width = 256L * b[2] + b[3];
            }
        }
        // What does not fit a signed 16-bit number is no size.
        if (width >= 32768) width = 0;
        // Each side is judged alone: 40000 by 600 gives 0 and 600.
        if (height >= 32768) height = 0;
    }
    const std::string q = "\"";
    return "WIDTH=" + q + std::to_string(width) + q + " HEIGHT=" + q + std::to_string(height) + q;
}

} // namespace tessaly
