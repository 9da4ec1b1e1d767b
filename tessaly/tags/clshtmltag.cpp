/*
 * Loads a tag library from a file and wraps a document's selection in an entry's tags. The free
 * ReadScript installs a new clsScript, whose own ReadScript reads record after record and passes
 * each to Add, filling the entry list, the key index and the combo. InsertTag then works on one
 * entry: it notes the selection, builds the opening and closing text, with a dialog for the two
 * font entries, inserts the result and sets the caret. Both long methods run as chains of small
 * guarded statements, so a failure can be answered at the step where it happens.
 */
#include "tessaly/tags/clshtmltag.h"

#include <limits>
#include <optional>
#include "base/error.h"
#include "base/strings.h"
#include "base/textfile.h"
#include "forms/runtime.h"
#include "tessaly/app.h"
#include "tessaly/core/modmain.h"
#include "tessaly/core/utilities.h"
#include "tessaly/documents/filemanagement.h"
#include "tessaly/tags/dialoghooks.h"
#include "tessaly/tags/modrtfmanipulate.h"
#include "tessaly/tags/tagfile.h"
#include "tessaly/ui/frmmain.h"

namespace tessaly {

namespace {

constexpr int Hourglass = 11;
// Raised by the reading loop itself when there is no text to read, so that the filter in
// ReadScript reports a corrupted file.
constexpr int BadFileNumber = 52;
constexpr int DuplicateKey = 457;

// The HTML size of a font of so many points ("" for any other size).
std::string fontSizeAttribute(int points) {
    // Only exact sizes match: 12 points gives SIZE=3, while 16, or the 0 that stands for no size,
    // adds no attribute.
    switch (points) {
    case 8: return " SIZE=1";
    case 10: return " SIZE=2";
    case 12: return " SIZE=3";
    case 14: return " SIZE=4";
    case 18: return " SIZE=5";
    case 24: return " SIZE=6";
    case 36: return " SIZE=7";
    default: return {};
    }
}

} // namespace

// Upper case matters beyond looks: InsertTag compares the start tag with upper-case constants to
// recognise the colour and font entries.
void clsHtmlTag::setIndexKey(const std::string& s) { indexKey_ = base::UCase(s); }
void clsHtmlTag::setStartTag(const std::string& s) { startTag_ = base::UCase(s); }
void clsHtmlTag::setEndTag(const std::string& s) { endTag_ = base::UCase(s); }

// A failing step asks Abort, Retry or Ignore under the entry's start tag; cancelling the colour
// dialog ends the insertion without a word.
void clsHtmlTag::InsertTag(App& app, forms::RichTextBox& box, const std::string& /*psValue*/) {
    // Once set, every later step returns without running its statement, so the code below can go
    // on calling steps without testing each result.
    bool done = false;
    auto step = [&](const std::function<void()>& statement) {
        while (!done && !app.aborted) {
            base::RuntimeError failure(0, std::string());
            if (base::tryStep(statement, failure)) return;
            if (failure.number == base::errnum::Cancelled) {
                done = true;
                return;
            }
            unloadSpecChar(app);
            const int a = app.runtime->MsgBox(std::to_string(failure.number) + ": " + failure.description,
                                              forms::mb::AbortRetryIgnore, "InsertTag " + startTag_);
            // Retry runs the same statement again from its beginning; Ignore leaves done false, so
            // the next step still runs; any other answer ends the insertion.
            if (a == forms::mb::Retry) continue;
            if (a == forms::mb::Abort) app.abortProgram();
            if (a != forms::mb::Ignore) done = true;
            return;
        }
    };
    const bool highlight = app.modMain.gbHighlightTags;
    std::string sel;
    std::size_t s = 0, n = 0;
    // Read before any dialog or insertion, because s and n must describe the original selection
    // when the caret is placed at the end.
    step([&] {
        sel = box.selText();
        s = box.selStart();
        n = box.selLength();
    });
    std::string open, text;
    // The caret between the tags when nothing was selected, else the insertion selected.
    auto place = [&](std::size_t selectedLength) {
        step([&] {
            if (n == 0) {
                // With the caret at 10 and an opening text of 3 characters, the caret goes to 13,
                // just ahead of the closing tag.
                box.setSelStart(static_cast<long long>(s + open.size()));
                // What is typed between coloured tags is text: black, not the colour of the
                // ">" before the caret.
                if (highlight) box.setSelColor(0);
            } else {
                // With 4 characters selected at 10 and tags of 3 and 4 characters, the new
                // selection starts at 10 and is 11 long.
                box.setSelStart(static_cast<long long>(s));
                box.setSelLength(static_cast<long long>(selectedLength));
            }
        });
    };

    if (startTag_ == FontColorStartTag) {
        forms::CommonDialog* dlg = nullptr;
        step([&] {
            dlg = &app.frmMain().dlgCommon;
            // Makes Cancel raise an error instead of returning normally; step recognises its
            // number and ends the insertion.
            dlg->CancelError = true;
            dlg->color = 0;
            dlg->Flags = forms::cdl::RGBInit | forms::cdl::FullOpen;
            dlg->DialogTitle = "Choose a Color for the Font";
        });
        step([&] { dlg->ShowColor(); });
        // The opening text is built from the chosen colour, not from the stored start tag, which
        // has no value after its equals sign.
        step([&] { open = "<FONT COLOR=" + ConvertColor(dlg->color) + ">"; });
        step([&] {
            text = open + sel + endTag_;
            InsertHighlightedText(app, box, text, highlight);
        });
        place(text.size());
    } else if (startTag_ == FontFaceStartTag) {
        FontChoice font;
        step([&] { font = ShowFontDialog(app, FontDialogUse::FontTag); });
        // A FontChoice starts out cancelled, so a dialog that failed and was ignored ends here
        // too, before the document is touched.
        if (done || font.bCancel) return;
        std::string close;
        step([&] {
            const std::string& q = app.modMain.gsQuote;
            open = "<FONT";
            if (!base::Trim(font.pFontName).empty()) open += " FACE=" + q + font.pFontName + q;
            open += fontSizeAttribute(font.pFontSize);
            // Black is colour 0 and is written like any other; only -1 leaves the attribute out.
            if (font.pFontColor != -1) open += " COLOR=" + ConvertColor(font.pFontColor);
            open += ">";
            if (font.pFontBold) open += "<B>";
            if (font.pFontItalic) open += "<I>";
            if (font.pFontStrikeThru) open += "<STRIKE>";
            if (font.pFontUnderLine) open += "<U>";
            // Closed in the reverse order of opening so the elements nest: bold with underline
            // opens B then U and closes U, B, then FONT.
            if (font.pFontUnderLine) close += "</U>";
            if (font.pFontStrikeThru) close += "</STRIKE>";
            if (font.pFontItalic) close += "</I>";
            if (font.pFontBold) close += "</B>";
            close += "</FONT>";
        });
        step([&] {
            text = open + sel + close;
            InsertHighlightedText(app, box, text, highlight);
        });
        place(text.size());
    } else {
        step([&] {
            // Kept apart from text because place needs the length of the opening part alone.
            open = startTag_;
            text = startTag_ + sel + endTag_;
            InsertHighlightedText(app, box, text, highlight);
        });
        place(text.size());
    }
    step([&] { box.SetFocus(); });
}

// ---------------------------------------------------------------- the library

void clsScript::Add(const std::string& key, const std::string& startTag, const std::string& endTag,
                    const std::string& value, std::int32_t color, std::int16_t version) {
    const std::string lookup = base::LCase(key);
    // Checked before anything is stored, so a refused duplicate leaves the list, the keys and the
    // index as they were.
    if (byKey_.count(lookup))
        throw base::RuntimeError(DuplicateKey, "This key is already associated with an element of this collection");
    auto tag = std::make_unique<clsHtmlTag>();
    tag->setIndexKey(key);
    tag->setStartTag(startTag);
    tag->setEndTag(endTag);
    tag->Value = value;
    tag->Color = color;
    tag->Version = version;
    // The index holds plain pointers into objects owned by entries_; they stay valid when that
    // vector grows, since only the owning pointers move. This line must precede the move below,
    // which empties tag.
    byKey_[lookup] = tag.get();
    // Keeps the key's case as read, unlike the entry's own upper-case copy.
    keys_.push_back(key);
    entries_.push_back(std::move(tag));
}

clsHtmlTag* clsScript::find(const std::string& key) {
    auto it = byKey_.find(base::LCase(key));
    return it == byKey_.end() ? nullptr : it->second;
}

clsHtmlTag& clsScript::HtmlTags(const std::string& key) {
    if (clsHtmlTag* t = find(key)) return *t;
    throw base::RuntimeError(base::errnum::InvalidCall, "Invalid procedure call or argument");
}

// A missing file, one that cannot be read as a file or a key read twice stop the loading with a
// critical message; what was read before stays. Other failures ask Abort, Retry or Ignore.
void clsScript::ReadScript(App& app) {
    forms::Runtime& rt = *app.runtime;
    const std::string path = app.modMain.gsAppPath + TagLibraryFile;
    ErrorRule rule(app, "clsCript.ReadScript");
    bool stop = false;
    // Takes over the three failures that make the library unusable and sets stop, which makes
    // every later run return false; returning false leaves the other failures to the rule.
    rule.setFilter([&](const base::RuntimeError& e) {
        if (e.number != base::errnum::FileNotFound && e.number != BadFileNumber && e.number != DuplicateKey)
            return false;
        unloadSpecChar(app);
        const std::string what = e.number == base::errnum::FileNotFound ? "could not be found" : "is corrupted";
        base::tryStep([&] {
            rt.MsgBox("A critical file '" + path + "' " + what + ".  Please reinstall.",
                      forms::mb::Critical | forms::mb::OKOnly, "Critical Error");
        });
        stop = true;
        return true;
    });
    TagRecord r;
    std::int32_t lColor = 0;
    std::int16_t iVersion = 0;
    // A failure lists the values last read.
    auto run = [&](const std::function<void()>& statement) {
        if (stop) return false;
        return rule([&] {
            try {
                statement();
            } catch (const base::RuntimeError&) {
                rule.setVariables({"sIndexKey", r.key, "sStartTag", r.startTag, "sEndTag", r.endTag, "sValue",
                                   r.value, "lColor", std::to_string(lColor), "iVersion", std::to_string(iVersion)});
                // Rethrown so the rule still handles the failure, now with the values attached.
                throw;
            }
        }) && !stop;
    };

    int savedPointer = 0;
    bar::Tool* combo = nullptr;
    std::optional<std::string> bytes;
    run([&] {
        savedPointer = rt.mousePointer();
        rt.setMousePointer(Hourglass);
        rt.DoEvents();
    });
    run([&] {
        combo = app.frmMain().ActiveBar1.findTool("miTagsCombo");
        if (combo) combo->clearList();
    });
    run([&] { bytes = base::readTextFile(path).text; });
    std::optional<TagFileReader> reader;
    // Without text no reader exists, and the first pass of the loop then raises error 52.
    if (bytes) reader.emplace(*bytes);
    while (!stop && !rule.left()) {
        bool end = false;
        if (!run([&] {
                if (!reader) throw base::RuntimeError(BadFileNumber, "Bad file name or number");
                end = reader->atEnd();
            }))
            break;
        if (end) break;
        if (!run([&] { reader->readRecord(r); })) break;
        if (!run([&] {
                // The limits passed are those of the type cast to, here and for the version below.
                lColor = static_cast<std::int32_t>(TagNumber(r.color, std::numeric_limits<std::int32_t>::min(),
                                                             std::numeric_limits<std::int32_t>::max()));
            }))
            break;
        if (!run([&] {
                iVersion = static_cast<std::int16_t>(TagNumber(r.version, std::numeric_limits<std::int16_t>::min(),
                                                               std::numeric_limits<std::int16_t>::max()));
            }))
            break;
        if (!run([&] {
                if (combo) combo->addItem(r.key);
            }))
            break;
        if (!run([&] { Add(r.key, r.startTag, r.endTag, r.value, lColor, iVersion); })) break;
    }
    // After an abort neither the combo nor the mouse pointer is touched again.
    if (app.aborted) return;
    // Closing: the first entry shown, the pointer as it was.
    base::tryStep([&] {
        if (combo && combo->listCount() > 0) combo->setListIndex(0);
    });
    base::tryStep([&] { rt.setMousePointer(savedPointer); });
    if (!stop) base::tryStep([&] { rt.DoEvents(); });
}

void ReadScript(App& app) {
    // Installed before reading, so after a stopped load gScript holds the entries read up to then.
    app.modTags.gScript = std::make_shared<clsScript>();
    app.modTags.gScript->ReadScript(app);
}

} // namespace tessaly
