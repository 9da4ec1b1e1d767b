/*
 * Fetches a small notice file from the web and shows it if its message has not been seen yet.
 * StartUpdateCheck goes ahead only on a dial-up connection; it loads the form without showing it
 * and starts the download through the VerNotify control. When the download ends, the control calls
 * back, and the form parses the file, perhaps shows itself, deletes the file and unloads. The form
 * therefore lives until the download has reported, or goes at once if it could not be started.
 */
#include "tessaly/info/frmvernotify.h"

#include <stdlib.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <vector>
#include "base/error.h"
#include "base/strings.h"
#include "base/textfile.h"
#include "platform/download.h"
#include "platform/registry.h"
#include "platform/services.h"
#include "tessaly/app.h"
#include "tessaly/core/modforms.h"
#include "tessaly/dialogs/dialogkit.h"
#include "tessaly/dispatcher/commands.h"
#include "tessaly/browser/browser.h"

namespace tessaly {

namespace {

constexpr const char* CrLf = "\r\n";
constexpr std::size_t MaxNoticeBytes = 64 * 1024;

// The lines of a CR LF text; the piece after the last CR LF is a line too.
std::vector<std::string> crlfLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at = text.find(CrLf); at != std::string::npos; at = text.find(CrLf, from)) {
        lines.push_back(text.substr(from, at - from));
        // Skips both characters of the CR LF. A text that ends in CR LF therefore yields one last
        // empty line, and a lone line feed stays inside its line.
        from = at + 2;
    }
    lines.push_back(text.substr(from));
    return lines;
}

} // namespace

// Walks the lines once, forwards only, so the markers must come in the order asked for below;
// lines between them are passed over. Markers are compared without surrounding blanks, but values
// are taken exactly as written. Whatever is missing gives an empty Notice, which the caller knows
// by its empty message.
Notice ReadNotice(const std::string& bytes) {
    const std::vector<std::string> lines = crlfLines(bytes);
    std::size_t at = 0;
    // The line after the next marker of that name; false when no such marker follows.
    auto after = [&](const char* marker) {
        while (at < lines.size() && base::Trim(lines[at]) != marker) ++at;
        if (at >= lines.size()) return false;
        ++at;
        return true;
    };
    auto valueLine = [&](const char* marker, std::string& value) {
        if (!after(marker) || at >= lines.size()) return false;
        value = lines[at++];
        return true;
    };
    Notice n;
    if (!valueLine("[Current Version]", n.version) || !valueLine("[Message ID]", n.id) ||
        !valueLine("[Caption]", n.caption) || !after("[Message Start]"))
        return {};
    std::string message;
    for (;; ++at) {
        if (at >= lines.size()) return {};   // no end marker: nothing to show
        if (base::Trim(lines[at]) == "[Message End]") break;
        message += lines[at] + CrLf;
    }
    // Done after the whole message is collected, so the placeholder may stand on any line and more
    // than once.
    n.message = base::Replace(message, "%VERSION%", n.version);
    return n;
}

bool IsDialUpConnected(App& app) {
    bool connected = false;
    base::tryStep([&] {
        platform::Registry& reg = *app.services->registry;
        platform::HKEY key = 0;
        if (reg.RegOpenKey(platform::HKEY_LOCAL_MACHINE, "System\\CurrentControlSet\\Services\\RemoteAccess", key) !=
            platform::ERROR_SUCCESS)
            return;
        // This return leaves only the lambda; connected is still false, and no key was opened that
        // would need closing.
        unsigned long type = 0, size = 0;
        std::string data;
        if (reg.RegQueryValueEx(key, "Remote Connection", type, size) == platform::ERROR_SUCCESS &&
            reg.RegQueryValueEx(key, "Remote Connection", data) == platform::ERROR_SUCCESS && data.size() >= 4) {
            unsigned long value = 0;
            // The value is stored with its lowest byte first, so it is put together from byte 3
            // down to byte 0: 01 00 00 00 gives 1, which means connected.
            for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(data[static_cast<std::size_t>(i)]);
            connected = value != 0;
        }
        reg.RegCloseKey(key);
    });
    return connected;
}

std::string NoticeURL(App& app) {
    // A stored setting takes precedence over the built-in address.
    return app.GetSetting("General", "NoticeURL", std::string(MakerSite) + "/editor/vcf_tysl.txt");
}

void StartUpdateCheck(App& app) {
    if (!IsDialUpConnected(app)) return;
    ui::frmVerNotify& notice = app.runtime->newForm<ui::frmVerNotify>(app);
    notice.Load();
    notice.DoVersionCheck();
}

namespace ui {

VerNotify::VerNotify(forms::Form* form, std::string name, int index)
    : forms::PictureBox(form, std::move(name), index), lblFace(form, "lblFace") {
    setBorderStyle(0);
    lblFace.setContainer(this);
    lblFace.setCaption("V");
    lblFace.setBorderStyle(1);
    lblFace.setAlignment(2);
    forms::Font face;
    face.name = "Arial";
    face.size = 24;
    lblFace.setFont(face);
    lblFace.move(0, 0, 435, 585);
    // Runs after the face has its size, because move takes the control's width and height from it.
    move(left(), top(), lblFace.width(), lblFace.height());
}

VerNotify::~VerNotify() {
    // A download still running must not report to a control that is gone.
    if (pending_ && downloader_) downloader_->cancel();
    RemoveLocalFile();
}

void VerNotify::move(int left, int top, int width, int height) {
    // Stops a call that comes back here while the base class is still carrying out the move.
    if (resizing_) return;
    resizing_ = true;
    // The control is as large as its face, whatever size it is given.
    forms::PictureBox::move(left, top, lblFace.width(), lblFace.height());
    resizing_ = false;
    (void)width;
    (void)height;
}

void VerNotify::RemoveLocalFile() {
    if (localFile_.empty()) return;
    std::error_code ec;
    // The form with an error code does not throw, which matters because the destructor calls this
    // too. Clearing the name makes a second call do nothing.
    std::filesystem::remove(localFile_, ec);
    localFile_.clear();
}

void VerNotify::Connect(const std::string& DataFileURL) {
    RemoveLocalFile();
    if (!downloader_) throw base::RuntimeError(91, "Object variable or With block variable not set");
    // A private file of its own: only this user can read what arrives.
    std::string pattern = (std::filesystem::temp_directory_path() / "tessaly-notice-XXXXXX").string();
    // mkstemp writes the name it chose over the six X's, so it needs a changeable buffer ending in
    // a zero byte.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) throw base::RuntimeError(75, "Path/File access error");
    ::close(fd);
    const std::string file = name.data();
    // Set before the start, so that a callback arriving during that call is not overwritten
    // afterwards.
    pending_ = true;
    downloader_->start(DataFileURL, file, [this, file](bool ok, const std::string&) {
        pending_ = false;
        // The handler may unload the form: it is kept until the event has run.
        forms::Runtime::EventScope scope(form().runtime());
        if (ok) {
            // Stored before onComplete runs, because the handler asks for the file through
            // LocalFile.
            localFile_ = file;
        } else {
            std::error_code ec;
            std::filesystem::remove(file, ec);
        }
        onComplete(ok);
    });
}

frmVerNotify::frmVerNotify(App& a) : forms::Form(*a.runtime, "frmVerNotify"), app(a) {
    SetUpFixedDialog(*this, "Tessaly", 6300, 4335);
    controlBox = false;
    imgNotice.move(120, 120, 480, 480);
    txtNotifiy.move(720, 120, 5340, 3015);
    txtNotifiy.setMultiLine(true);
    txtNotifiy.setScrollBars(2);
    txtNotifiy.setLocked(true);
    txtNotifiy.setTabIndex(2);
    cmdGoTo.setCaption("Go To Download Web Page");
    cmdGoTo.move(720, 3315, 2895, 450);
    cmdGoTo.setTabIndex(0);
    cmdClose.setCaption("Close");
    cmdClose.move(4920, 3315, 1140, 450);
    cmdClose.setDefault(true);
    cmdClose.setCancel(true);
    cmdClose.setTabIndex(1);
    VerNotify1.move(120, 720, 0, 0);
    VerNotify1.setVisible(false);
    VerNotify1.setDownloader(a.services->download.get());
    VerNotify1.onComplete = [this](bool ok) { VerNotify1_Complete(ok); };
    cmdClose.onClick = [this] { cmdClose_Click(); };
    cmdGoTo.onClick = [this] { cmdGoTo_Click(); };
    onLoad = [this] { Form_Load(); };
    onActivate = [this] { Form_Activate(); };
}

void frmVerNotify::Form_Load() {
    base::tryStep([&] { imgNotice.setPicture(app.modMain.gsAppPath + "Brumble.png"); });
}

void frmVerNotify::Form_Activate() {
    // Centres the window on its first activation only, so it stays where the user has moved it.
    if (activated_) return;
    activated_ = true;
    base::tryStep([&] { CenterForm(app, *this); });
}

void frmVerNotify::DoVersionCheck() {
    txtNotifiy.setText("");
    // If the download cannot be started, no callback will come to unload the form, so it is done
    // here.
    if (!base::tryStep([&] { VerNotify1.Connect(NoticeURL(app)); })) Unload();
}

void frmVerNotify::VerNotify1_Complete(bool success) {
    if (success) base::tryStep([&] { ParseNoticeFile(VerNotify1.LocalFile()); });
    // Comes after the parsing, which reads this file. ParseNoticeFile must not return before the
    // reader has finished with the window, since the form is unloaded next.
    VerNotify1.RemoveLocalFile();
    Unload();
}

void frmVerNotify::ParseNoticeFile(const std::string& path) {
    std::string bytes = base::readFileBytes(path);
    // Exactly 64 KB still passes; anything larger, or binary such as a wrong file, is dropped
    // without a word.
    if (bytes.size() > MaxNoticeBytes || base::looksBinary(bytes)) return;
    // One CR anywhere leaves the file as it is. Otherwise "a", line feed, "b" becomes two lines
    // that both end in CR LF, which ReadNotice needs to tell lines apart.
    if (bytes.find('\r') == std::string::npos) {
        // A file with bare line feeds is given CR LF first, and one more at its end.
        bytes = base::Replace(bytes, "\n", CrLf) + CrLf;
        base::writeFileBytesAtomic(path, bytes);
    }
    const Notice notice = ReadNotice(bytes);
    if (notice.message.empty()) return;
    // Ids are compared as text: "0105" comes after "0104" and is shown, while an equal id has been
    // seen and is not.
    if (!(notice.id > app.GetSetting("General", "MessageID", "0"))) return;
    messageID_ = notice.id;
    setCaption(notice.caption);
    txtNotifiy.setText(notice.message);
    base::tryStep([&] { app.runtime->setMousePointer(0); });
    Show(true);
}

void frmVerNotify::cmdClose_Click() {
    // Storing the id keeps this notice from being shown at the next check. Going to the web page
    // does not store it, and the window stays open.
    base::tryStep([&] { app.SaveSetting("General", "MessageID", messageID_); });
    Unload();
}

void frmVerNotify::cmdGoTo_Click() { base::tryStep([&] { ShellOpenDocument(app, std::string(MakerSite) + "/editor"); }); }

} // namespace ui
} // namespace tessaly
