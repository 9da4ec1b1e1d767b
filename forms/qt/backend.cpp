// The Qt backend: peers for forms and controls, and the services a window system answers
// (message and input boxes, common dialogs, pop-up menus, clipboard, screen, timers).
#include "forms/qt/backend.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <algorithm>
#include "forms/qt/peers.h"
#include "forms/qt/util.h"

namespace forms::qt {

void syncTimerPeer(Timer& t);

QtBackend::QtBackend() = default;

QtBackend::~QtBackend() {
    for (auto& [f, loops] : modalLoops_)
        for (QEventLoop* l : loops) l->quit();
    // The override cursor belongs to the application, so it would outlast this backend if it were
    // not popped.
    if (overrideCursor_) QApplication::restoreOverrideCursor();
}

// Gives null both when the form has no peer yet and when its peer is of another kind; callers test
// for it.
FormPeerImpl* QtBackend::peerOf(const Form& f) const { return dynamic_cast<FormPeerImpl*>(f.peer()); }

ControlPeerBase* QtBackend::peerOf(const Control& c) { return dynamic_cast<ControlPeerBase*>(c.peer()); }

QWidget* QtBackend::containerWidget(Control& c) {
    if (Control* k = c.container()) {
        // Makes the container's peer first, and through ensurePeer() that of its own container, so
        // controls may be listed in any order. A container without a peer of this kind falls
        // through to the form's client area.
        ensurePeer(*k);
        if (ControlPeerBase* p = peerOf(*k)) return p->childArea();
    }
    FormPeerImpl* fp = peerOf(c.form());
    return fp ? fp->client() : nullptr;
}

void QtBackend::ensurePeer(Control& c) {
    // Calling this again for the same control does nothing, which lets formLoaded(),
    // controlAdded() and containerWidget() all call it freely. Before the form is loaded it does
    // nothing either; formLoaded() goes through the controls later.
    if (c.peer() || !c.form().loaded()) return;
    FormPeerImpl* fp = peerOf(c.form());
    if (!fp) return;
    QWidget* parent = containerWidget(c);
    auto p = makeControlPeer(*this, c, parent);
    // Some controls get no peer, and then keep none.
    if (!p) return;
    c.setPeer(std::move(p));
    if (ControlPeerBase* b = peerOf(c)) b->place();
}

void QtBackend::formLoaded(Form& f) {
    if (!f.peer()) {
        // An MDI child needs its frame's workspace first.
        if (f.isMDIChild() && f.mdiParent() && !f.mdiParent()->peer()) formLoaded(*f.mdiParent());
        f.setPeer(std::make_unique<FormPeerImpl>(*this, f));
    }
    for (Control* c : f.controls()) ensurePeer(*c);
    // Laid out once at the end, when the peers of all the controls have been made.
    if (FormPeerImpl* fp = peerOf(f); fp && fp->clientWidget()) fp->clientWidget()->relayout();
}

void QtBackend::controlAdded(Control& c) { ensurePeer(c); }

void QtBackend::menuChanged(Menu& m) {
    // A change that comes before the form has its peer or its menus is dropped here.
    if (FormPeerImpl* fp = peerOf(m.form()); fp && fp->menus()) fp->menus()->menuChanged(m);
}

void QtBackend::formUnloaded(Form& f) {
    // Quit any modal loop of the form before its window goes.
    if (auto it = modalLoops_.find(&f); it != modalLoops_.end())
        for (QEventLoop* l : it->second) l->quit();
    for (Control* c : f.controls()) {
        // Detached while the peer still exists; setPeer(nullptr) then lets go of it. The form's
        // own peer goes last, after those of its controls.
        if (auto* b = peerOf(*c)) b->detach();
        c->setPeer(nullptr);
    }
    f.setPeer(nullptr);
    checkQuit();
}

void QtBackend::formShown(Form& f) {
    // Showing a form that has no peer yet builds it, with its controls, first.
    if (!f.peer()) formLoaded(f);
    if (FormPeerImpl* fp = peerOf(f)) fp->show();
}

void QtBackend::formHidden(Form& f) {
    if (FormPeerImpl* fp = peerOf(f)) fp->hide();
    // Hiding a modal form is what ends it: quitting its loops lets runModal() return to its
    // caller.
    if (auto it = modalLoops_.find(&f); it != modalLoops_.end())
        for (QEventLoop* l : it->second) l->quit();
    checkQuit();
}

void QtBackend::formActivated(Form& f) {
    FormPeerImpl* fp = peerOf(f);
    if (!fp || !fp->window() || !fp->window()->isVisible()) return;
    // While userActivating is above zero the window is only raised, not activated again.
    if (userActivating > 0) fp->raise();
    else fp->activate();
}

void QtBackend::runModal(Form& f) {
    FormPeerImpl* fp = peerOf(f);
    if (!fp || !fp->window()) return;
    // Becomes null by itself if the window is destroyed while the loop runs, which the last line
    // of this function relies on.
    QPointer<QWidget> win = fp->window();
    // A form inside an MDI subwindow keeps its modality as it is and is only held by the loop
    // below.
    if (win->windowModality() != Qt::ApplicationModal && !fp->subWindow()) {
        // A window takes its modality when shown: show it again as modal.
        win->hide();
        win->setWindowModality(Qt::ApplicationModal);
        win->show();
        fp->activate();
    }
    QEventLoop loop;
    const Form* key = &f;
    // A list per form, because modal runs can nest; formHidden(), formUnloaded() and quit() find
    // the loops to end here.
    modalLoops_[key].push_back(&loop);
    // Showing and activating can run handlers that already hid or unloaded the form. A quit sent
    // before exec() has no effect on a QEventLoop, so entering it then would wait for an end that
    // has already passed.
    if (f.loaded() && f.visible() && !rt_->ended()) loop.exec(QEventLoop::DialogExec);
    // The form may be gone by now: only its key is used.
    auto& loops = modalLoops_[key];
    // Removes just this run's loop by its address and leaves those of other runs for the same
    // form.
    loops.erase(std::remove(loops.begin(), loops.end(), &loop), loops.end());
    if (loops.empty()) modalLoops_.erase(key);
    // Without this the next plain show of the same window would come up modal.
    if (win) win->setWindowModality(Qt::NonModal);
}

QWidget* QtBackend::dialogParent() const {
    if (!rt_) return nullptr;
    Form* f = rt_->activeForm();
    if (!f) return QApplication::activeWindow();
    FormPeerImpl* fp = peerOf(*f);
    if (!fp || !fp->window()) return QApplication::activeWindow();
    // The form's window may sit inside another, as an MDI child does; window() climbs to the
    // top-level one, so the dialog belongs to that.
    return fp->window()->window();
}

// ---------------------------------------------------------------------------------------------
// message and input boxes

namespace {
QString plain(const std::string& s) {
    QString t = qs(s);
    // Pairs go first: if single CRs were replaced before them, a CR LF would turn into two line
    // ends.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}
} // namespace

int QtBackend::messageBox(const MessageBoxRequest& r) {
    QMessageBox box(dialogParent());
    box.setObjectName(QStringLiteral("MsgBox"));
    // An empty title falls back to the application's, provided a runtime is set.
    box.setWindowTitle(qs(r.title.empty() && rt_ ? rt_->appTitle : r.title));
    box.setText(plain(r.prompt));
    // Left to itself, QMessageBox guesses the format, and a prompt containing tags could be shown
    // as rich text.
    box.setTextFormat(Qt::PlainText);
    // r.buttons packs several choices into one number: these bits pick the icon, the lowest three
    // the set of buttons, and the DefaultButton flags the default one.
    switch (r.buttons & 0x70) {
    case mb::Critical: box.setIcon(QMessageBox::Critical); break;
    case mb::Question: box.setIcon(QMessageBox::Question); break;
    case mb::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case mb::Information: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct B { QMessageBox::StandardButton qt; int answer; };
    std::vector<B> buttons;
    switch (r.buttons & 0x7) {
    case mb::OKCancel: buttons = {{QMessageBox::Ok, mb::OK}, {QMessageBox::Cancel, mb::Cancel}}; break;
    case mb::AbortRetryIgnore: buttons = {{QMessageBox::Abort, mb::Abort}, {QMessageBox::Retry, mb::Retry}, {QMessageBox::Ignore, mb::Ignore}}; break;
    case mb::YesNoCancel: buttons = {{QMessageBox::Yes, mb::Yes}, {QMessageBox::No, mb::No}, {QMessageBox::Cancel, mb::Cancel}}; break;
    case mb::YesNo: buttons = {{QMessageBox::Yes, mb::Yes}, {QMessageBox::No, mb::No}}; break;
    case mb::RetryCancel: buttons = {{QMessageBox::Retry, mb::Retry}, {QMessageBox::Cancel, mb::Cancel}}; break;
    default: buttons = {{QMessageBox::Ok, mb::OK}}; break;
    }
    // Filled in the same order as buttons, so one index serves both: the button at made[i] answers
    // buttons[i].answer.
    std::vector<QAbstractButton*> made;
    for (auto& b : buttons) made.push_back(box.addButton(b.qt));
    std::size_t def = (r.buttons & mb::DefaultButton3) ? 2 : (r.buttons & mb::DefaultButton2) ? 1 : 0;
    // A default beyond the last button falls back to the first, such as the third in a Yes/No box.
    if (def >= made.size()) def = 0;
    box.setDefaultButton(static_cast<QPushButton*>(made[def]));
    // Escape answers Cancel where there is one, OK in a box that has only OK.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].answer == mb::Cancel || (buttons.size() == 1)) box.setEscapeButton(made[i]);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (std::size_t i = 0; i < made.size(); ++i)
        if (made[i] == clicked) return buttons[i].answer;
    // Closed without a button: the escape answer, or the default one.
    for (auto& b : buttons) if (b.answer == mb::Cancel) return mb::Cancel;
    // Reached for sets without Cancel, such as Yes/No, where the default button's answer stands
    // in.
    return buttons[def].answer;
}

std::optional<std::string> QtBackend::inputBox(const std::string& prompt, const std::string& title,
                                               const std::string& defaultText) {
    QInputDialog d(dialogParent());
    d.setObjectName(QStringLiteral("InputBox"));
    d.setWindowTitle(qs(title.empty() && rt_ ? rt_->appTitle : title));
    d.setLabelText(plain(prompt));
    d.setTextValue(qs(defaultText));
    d.setInputMode(QInputDialog::TextInput);
    // Cancelling gives no value at all, whereas OK on an emptied field gives an empty string;
    // callers can tell the two apart.
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return us(d.textValue());
}

// ---------------------------------------------------------------------------------------------
// common dialogs

namespace {
// "HTML files (*.htm;*.html)|*.htm;*.html|All files|*.*" -> Qt's "desc (*.htm *.html)" filters.
QStringList qtFilters(const std::string& filter) {
    // Descriptions and patterns alternate. The loop takes them in pairs, so an unpaired last part
    // is ignored, and an empty filter gives an empty list.
    QStringList parts = qs(filter).split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i].trimmed();
        QString pats = parts[i + 1].trimmed();
        pats.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Read as a plain wildcard, "*.*" would match only names with a dot in them.
        pats.replace(QLatin1String("*.*"), QLatin1String("*"));
        // A description that names its patterns already keeps them out of sight once.
        static const QRegularExpression trailing(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
        // For the first pair of the example above, "HTML files (*.htm;*.html)" is cut to "HTML
        // files", and "(*.htm *.html)" is then added with blanks.
        QString shown = desc;
        shown.remove(trailing);
        // A description that is nothing but a bracketed pattern would end up blank, so it is kept
        // whole.
        if (shown.isEmpty()) shown = desc;
        out.push_back(shown + QStringLiteral(" (") + pats + QLatin1Char(')'));
    }
    return out;
}
} // namespace

// Shows the dialog of kind k, filled from cd, and writes the user's choices back. When a dialog is
// cancelled the result is false and cd keeps its values, since they are written only after exec()
// has accepted.
bool QtBackend::commonDialog(CommonDialog& cd, DialogKind k) {
    QWidget* parent = dialogParent();
    switch (k) {
    case DialogKind::Open:
    case DialogKind::Save: {
        QFileDialog d(parent);
        d.setObjectName(k == DialogKind::Open ? QStringLiteral("OpenDialog") : QStringLiteral("SaveDialog"));
        d.setOption(QFileDialog::DontUseNativeDialog, true);
        d.setWindowTitle(cd.DialogTitle.empty() ? (k == DialogKind::Open ? QStringLiteral("Open") : QStringLiteral("Save As"))
                                                : qs(cd.DialogTitle));
        d.setAcceptMode(k == DialogKind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        // When opening, multiple selection takes precedence over the must-exist flag; saving has
        // to accept names that do not exist yet.
        if (k == DialogKind::Open)
            d.setFileMode((cd.Flags & cdl::AllowMultiselect) ? QFileDialog::ExistingFiles
                          : (cd.Flags & cdl::FileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        else
            d.setFileMode(QFileDialog::AnyFile);
        // Qt asks before overwriting unless told not to, so the absence of the flag is what has to
        // be passed on.
        if (k == DialogKind::Save && !(cd.Flags & cdl::OverwritePrompt)) d.setOption(QFileDialog::DontConfirmOverwrite, true);
        if (cd.Flags & cdl::ReadOnly) d.setOption(QFileDialog::ReadOnly, false);
        QStringList filters = qtFilters(cd.Filter);
        if (!filters.isEmpty()) {
            d.setNameFilters(filters);
            // FilterIndex counts from 1 and the list from 0. With two filters, 0 is clamped to 1
            // and selects filters[0], and 5 is clamped to 2 and selects filters[1].
            int fi = std::clamp(cd.FilterIndex, 1, static_cast<int>(filters.size()));
            d.selectNameFilter(filters[fi - 1]);
        }
        if (!cd.DefaultExt.empty()) d.setDefaultSuffix(qs(cd.DefaultExt));
        QString name = qs(cd.FileName);
        // A multiple selection leaves NULs in FileName; what follows the first one is cut off
        // here.
        if (name.contains(QChar(0))) name = name.section(QChar(0), 0, 0);
        // InitDir wins; the folder of FileName counts only without it, and only if that path is
        // absolute.
        if (!cd.InitDir.empty()) d.setDirectory(qs(cd.InitDir));
        else if (!name.isEmpty() && QFileInfo(name).isAbsolute()) d.setDirectory(QFileInfo(name).absolutePath());
        // Just the bare name is passed, so that it does not override the folder set above.
        if (!name.isEmpty()) d.selectFile(QFileInfo(name).fileName());
        if (d.exec() != QDialog::Accepted) return false;
        QStringList files = d.selectedFiles();
        if (files.isEmpty()) return false;
        if (files.size() > 1) {
            // Several files: the folder, then each name, separated by NUL characters.
            std::string folder = us(QFileInfo(files[0]).absolutePath());
            std::string joined = folder;
            for (const QString& f : files) {
                // Appended as a single char: as a string literal it would count as empty and add
                // nothing. Files a.htm and b.htm in /docs give "/docs", NUL, "a.htm", NUL,
                // "b.htm".
                joined += '\0';
                joined += us(QFileInfo(f).fileName());
            }
            cd.FileName = joined;
            cd.FileTitle = us(QFileInfo(files[0]).fileName());
        } else {
            cd.FileName = us(files[0]);
            cd.FileTitle = us(QFileInfo(files[0]).fileName());
        }
        if (!filters.isEmpty()) {
            // Back to counting from 1. If the selected filter is not in the list, FilterIndex
            // stays as it was.
            int idx = static_cast<int>(filters.indexOf(d.selectedNameFilter()));
            if (idx >= 0) cd.FilterIndex = idx + 1;
        }
        return true;
    }
    case DialogKind::Color: {
        QColorDialog d(parent);
        d.setObjectName(QStringLiteral("ColorDialog"));
        d.setOption(QColorDialog::DontUseNativeDialog, true);
        d.setCurrentColor(toQColor(cd.color));
        if (d.exec() != QDialog::Accepted) return false;
        cd.color = fromQColor(d.currentColor());
        return true;
    }
    case DialogKind::Font: {
        QFontDialog d(parent);
        d.setObjectName(QStringLiteral("FontDialog"));
        d.setOption(QFontDialog::DontUseNativeDialog, true);
        Font f{cd.FontName, cd.FontSize, cd.FontBold, cd.FontItalic, cd.FontUnderline, cd.FontStrikethru};
        d.setCurrentFont(toQFont(f));
        if (d.exec() != QDialog::Accepted) return false;
        // The font confirmed with OK; the conversion below goes field by field, the reverse of the
        // Font built above.
        QFont q = d.selectedFont();
        cd.FontName = us(q.family());
        cd.FontSize = q.pointSizeF();
        cd.FontBold = q.bold();
        cd.FontItalic = q.italic();
        cd.FontUnderline = q.underline();
        cd.FontStrikethru = q.strikeOut();
        return true;
    }
    case DialogKind::Printer: {
        QPrinter printer;
        printer.setCopyCount(std::max(1, cd.Copies));
        if (cd.Min > 0 || cd.Max > 0) printer.setFromTo(0, 0);
        QPrintDialog d(&printer, parent);
        d.setObjectName(QStringLiteral("PrintDialog"));
        // A minimum of zero or less becomes 1, so Min 0 with Max 10 allows pages 1 to 10.
        if (cd.Max > 0) d.setMinMax(std::max(1, cd.Min), cd.Max);
        // A page range is filled in only if it starts at 1 or later and does not run backwards; it
        // is preselected only if PrintRange asks for it.
        if (cd.FromPage > 0 && cd.ToPage >= cd.FromPage) {
            d.setFromTo(cd.FromPage, cd.ToPage);
            if (cd.PrintRange) d.setPrintRange(QAbstractPrintDialog::PageRange);
        }
        if (!cd.PrinterName.empty()) printer.setPrinterName(qs(cd.PrinterName));
        if (!cd.PrintFileName.empty()) printer.setOutputFileName(qs(cd.PrintFileName));
        if (d.exec() != QDialog::Accepted) return false;
        cd.Copies = printer.copyCount();
        cd.PrintRange = d.printRange() == QAbstractPrintDialog::PageRange;
        // Without a chosen range, FromPage and ToPage keep the values the caller gave.
        if (cd.PrintRange) {
            cd.FromPage = d.fromPage();
            cd.ToPage = d.toPage();
        }
        // Printing to a file is inferred from the printer having an output file name.
        cd.PrintToFile = !printer.outputFileName().isEmpty();
        cd.PrintFileName = us(printer.outputFileName());
        cd.PrinterName = us(printer.printerName());
        return true;
    }
    case DialogKind::Help:
        return true;
    }
    return false;
}

Menu* QtBackend::popupMenu(Form& f, Menu& m) {
    FormPeerImpl* fp = peerOf(f);
    QWidget* parent = fp ? fp->window() : dialogParent();
    // Links the actions of the temporary QMenu to the Menu items they stand for, so the result
    // points into the form's own menus and outlives the pop-up.
    std::map<QAction*, Menu*> chosen;
    std::unique_ptr<QMenu> menu(MenuBinder::buildPopup(m, parent, chosen));
    QAction* a = menu->exec(QCursor::pos());
    // Dismissing the pop-up gives a null action, which is not found, so the result is null. The
    // choice is only returned; no Click is fired here.
    auto it = chosen.find(a);
    return it == chosen.end() ? nullptr : it->second;
}

void QtBackend::timerChanged(Timer& t) { syncTimerPeer(t); }

// The clipboard holds LF line ends on Linux; the programs expect CR LF, as they always had.
std::string QtBackend::clipboardText() {
    QString t = QGuiApplication::clipboard()->text();
    std::string s = us(t);
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Adds a CR only where the LF has none before it: "a LF b CR LF" becomes "a CR LF b CR
        // LF", and text with CR LF ends already passes unchanged.
        if (s[i] == '\n' && (i == 0 || s[i - 1] != '\r')) out += '\r';
        out += s[i];
    }
    return out;
}

void QtBackend::setClipboardText(const std::string& s) {
    QString t = qs(s);
    // The reverse of clipboardText(); unlike plain(), it leaves a CR on its own as it is.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QGuiApplication::clipboard()->setText(t);
}

ScreenInfo QtBackend::screen() {
    ScreenInfo s;
    // Without a primary screen the default sizes of ScreenInfo stand.
    if (QScreen* sc = QGuiApplication::primaryScreen()) {
        s.width = twips(sc->geometry().width());
        s.height = twips(sc->geometry().height());
    }
    return s;
}

std::vector<std::string> QtBackend::screenFonts() {
    std::vector<std::string> out;
    for (const QString& f : QFontDatabase::families()) out.push_back(us(f));
    return out;
}

int QtBackend::textHeight(const Font& font, const std::string&) {
    // The height of one line in this font, whatever the text, turned from pixels into twips.
    return QFontMetrics(toQFont(font)).height() * screen().twipsPerPixelY;
}

void QtBackend::focusChanged(Control* c) {
    // Null means that no control has the focus now; the widgets are left as they are.
    if (!c) return;
    if (auto* p = peerOf(*c)) p->focus();
}

void QtBackend::mousePointerChanged(int p) {
    // Qt stacks override cursors, so the one set earlier is popped before another is pushed and at
    // most one of ours is on the stack. Going from 11 to 13 to 0 pops and pushes once, then pops
    // and leaves none.
    if (overrideCursor_) { QApplication::restoreOverrideCursor(); overrideCursor_ = false; }
    if (p == 11 || p == 13) {
        QApplication::setOverrideCursor(p == 11 ? Qt::WaitCursor : Qt::BusyCursor);
        overrideCursor_ = true;
    }
}

void QtBackend::beep() { QApplication::beep(); }

void QtBackend::doEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtBackend::quit() {
    // Modal loops run inside the main one, so they have to end before exec() can return.
    for (auto& [f, loops] : modalLoops_)
        for (QEventLoop* l : loops) l->quit();
    checkQuit();
}

void QtBackend::checkQuit() {
    // Outside exec() there is no main loop to leave, and while a check is pending further calls
    // add nothing: hiding three forms in one handler leads to one decision.
    if (!execRunning_ || !rt_ || quitCheckPending_) return;
    // Decided once the event that hid or unloaded the form has run to its end: a handler that
    // hides one form and shows another (a splash screen) leaves the program running.
    quitCheckPending_ = true;
    // A zero delay puts the check behind the current handler. With quitContext_ as its context, Qt
    // drops the call if that object is destroyed first.
    QTimer::singleShot(0, &quitContext_, [this] {
        quitCheckPending_ = false;
        // Looked at again, because exec() may have returned between the request and this call.
        if (!execRunning_ || !rt_) return;
        // Once the runtime has ended, open windows no longer matter. Otherwise one visible form
        // keeps the program running; MDI children do not count, as they live inside their frame.
        if (!rt_->ended())
            for (Form* f : rt_->forms())
                if (f->visible() && !f->isMDIChild()) return;
        QCoreApplication::exit(0);
    });
}

int QtBackend::exec() {
    if (!rt_) return 0;
    execRunning_ = true;
    int code = 0;
    bool anyVisible = false;
    for (Form* f : rt_->forms())
        if (f->visible() && !f->isMDIChild()) anyVisible = true;
    // With no form visible at the start, nothing might ever be hidden or unloaded to trigger
    // checkQuit(), so the loop is not entered and the result is 0.
    if (anyVisible && !rt_->ended()) code = QApplication::exec();
    execRunning_ = false;
    return code;
}

// ---------------------------------------------------------------------------------------------
// the entry points

std::unique_ptr<Backend> makeBackend(int& argc, char** argv) {
    // An application object that already exists, such as one made by a host program, is reused. A
    // new one keeps referring to argc and argv, so both must live as long as it does.
    if (!QApplication::instance()) {
        auto* app = new QApplication(argc, argv);
        // checkQuit() decides when the program ends; Qt's own rule would end it as soon as the
        // last window closes, even if a handler is about to show another.
        app->setQuitOnLastWindowClosed(false);
    }
    watchKeys();
    return std::make_unique<QtBackend>();
}

int exec(Runtime& runtime) {
    auto* be = dynamic_cast<QtBackend*>(&runtime.backend());
    // A runtime with another kind of backend has no Qt loop to run and gets 0.
    if (!be) return 0;
    return be->exec();
}

void processEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool grab(Form& form, const std::string& pngPath) {
    auto* fp = dynamic_cast<FormPeerImpl*>(form.peer());
    if (!fp || !fp->window()) return false;
    QWidget* w = fp->window();
    // Lets pending layout and show events take effect first, so that the picture has the form's
    // current state.
    processEvents();
    QPixmap pm = w->grab();
    // False means no picture was made or written: the form has no window, the grab came out empty,
    // or the file could not be saved.
    if (pm.isNull()) return false;
    return pm.save(qs(pngPath), "PNG");
}

} // namespace forms::qt
