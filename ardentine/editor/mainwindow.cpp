/*
 * Builds the HTML text of a new page or a frames page and puts it into a freshly opened document
 * window. Both writers take one path: raise NewPageInProgress, call NewDocument, fetch the window
 * through newWindow, fill its editor, clear the modified mark, place the caret and lower the flag.
 * The editor calls run in tryStep, so one that fails does not stop the next.
 */
#include "ardentine/editor/mainwindow.h"

#include "ardentine/app.h"
#include "ardentine/editor/form2.h"
#include "ardentine/editor/mdiform1.h"
#include "ardentine/editor/pending.h"
#include "ardentine/tagdialogs/tagdialogs.h"
#include "ardentine/editor/tagcolouring.h"
#include "base/error.h"
#include "base/format.h"
#include "base/strings.h"

namespace ardentine {

using base::tryStep;

namespace {
const char* const Doctype = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n";

// The window that the last NewDocument opened, or nullptr.
ui::Form2* newWindow(App& app) {
    auto& dw = app.documentWindows;
    ui::Form2* doc = nullptr;
    tryStep([&] { doc = dw.document(dw.NewDocumentSlot); });
    // A window that exists but is not loaded counts as none, so callers need a single null test.
    return doc && doc->loaded() ? doc : nullptr;
}

void focusActive(App& app) {
    if (AnyDocumentsOpen(app) != False)
        if (ui::Form2* doc = ActiveDocument(app)) tryStep([&] { doc->RichTextBox1.SetFocus(); });
}

// A large step on takes the caret to the end of the text, and the step back counts from there. The
// new page's tail has 24 characters, with each line break as two, so 22 back lands behind its
// first line break, above the closing BODY tag.
void moveCaret(forms::RichTextBox& editor, long long on, long long back) {
    tryStep([&] { editor.setSelStart(static_cast<long long>(editor.selStart()) + on); });
    tryStep([&] { editor.setSelStart(static_cast<long long>(editor.selStart()) - back); });
}
} // namespace

std::string CreatedOnComment(App& app) {
    const base::DateTime now = app.now();
    return "<!-- Created on " + base::Format(now, "mmmm dd, yyyy ") + " at " + base::Format(now, "hh:mm AM/PM") +
           " -->";
}

std::string NewPageSkeletonHead(App& app, bool upper) {
    const PageStrings& ps = app.pageStrings;
    std::string opening = std::string(Doctype) + "<HTML>\r\n<HEAD>\r\n";
    std::string rest = "<TITLE>" + ps.PageTitle + "</TITLE>\r\n</HEAD>\r\n\r\n\r\n" + CreatedOnComment(app) +
                       "\r\n\r\n<BODY>";
    // The case is changed before the parts are joined, so the meta strings keep their own.
    if (!upper) {
        opening = base::LCase(opening);
        rest = base::LCase(rest);
    }
    return opening + ps.MetaDescription + ps.MetaKeywords + ps.MetaRefresh + "\r\n" + rest;
}

std::string NewPageSkeletonTail(bool upper) {
    return upper ? "\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>" : "\r\n\r\n\r\n\r\n</body>\r\n</html>";
}

std::string FramesSkeleton(App& app) {
    return std::string(Doctype) + "<HTML>\r\n<HEAD>\r\n<TITLE>" + app.pageStrings.PageTitle +
           "</TITLE>\r\n</HEAD>\r\n\r\n" + CreatedOnComment(app) + "\r\n\r\n\r\n\r\n\r\n</HTML>";
}

void WriteNewPageSkeleton(App& app) {
    auto& ps = app.pageStrings;
    const Settings& s = app.settings;
    focusActive(app);
    ps.NewPageInProgress = 1;
    ps.BodyTag.clear();
    NewDocument(app);
    ui::Form2* doc = newWindow(app);
    if (doc) {
        auto& editor = doc->RichTextBox1;
        tryStep([&] { editor.SetFocus(); });
        if (s.BlankNewDocOn != 1) {
            const bool upper = s.TagsUpperCase == 1;
            tryStep([&] { editor.setText(NewPageSkeletonHead(app, upper)); });
            // Takes the caret past the head, so that setSelText adds the tail behind it.
            tryStep([&] { editor.setSelStart(static_cast<long long>(editor.selStart()) + 5000); });
            tryStep([&] { editor.setSelText(NewPageSkeletonTail(upper)); });
            if (s.ShowPagePropsOn == 1) tryStep([&] { ShowPageProperties(app); });
        }
        if (s.ColorTagsOn == 1) tryStep([&] { ColorizeTagsQuick(app); });
        // Cleared after the text and colouring steps, so that the skeleton itself does not count
        // as an edit.
        tryStep([&] { app.documentWindows.state(app.documentWindows.NewDocumentSlot).IsModified = 0; });
        moveCaret(editor, 5000, 22);
    }
    ps.NewPageInProgress = 0;
    if (ui::MDIForm1* mdi = app.MDIForm1.ifLoaded()) mdi->focusBackToEditor();
}

void WriteFramesSkeleton(App& app, bool fromButton) {
    ui::MDIForm1* mdi = app.MDIForm1.ifLoaded();
    if (fromButton && mdi) mdi->HideToolbarTip();
    focusActive(app);
    auto& ps = app.pageStrings;
    ps.NewPageInProgress = 1;
    NewDocument(app);
    if (ui::Form2* doc = newWindow(app)) {
        auto& editor = doc->RichTextBox1;
        tryStep([&] { editor.SetFocus(); });
        tryStep([&] { editor.setText(FramesSkeleton(app)); });
        tryStep([&] { ColorizeTagsQuick(app); });
        tryStep([&] { app.documentWindows.state(app.documentWindows.NewDocumentSlot).IsModified = 0; });
        // The frames skeleton ends in five line breaks and a 7-character tag, 17 characters in
        // all, so 15 back lands behind the first break.
        moveCaret(editor, 1000, 15);
    }
    ps.NewPageInProgress = 0;
    tryStep([&] { ShowFramesChooser(app); });
    if (fromButton && mdi) mdi->focusBackToEditor();
}

} // namespace ardentine
