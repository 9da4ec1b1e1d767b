#pragma once
// The update notice: a small notice file fetched from the maker's web site in the background,
// shown once per message id when its id is later than the last one the user closed.
#include <string>
#include "forms/runtime.h"

namespace platform { class Downloader; }

namespace tessaly {
class App;
namespace ui {

// Downloads one address into a private temporary file and says when it has ended.
class VerNotify : public forms::PictureBox {
public:
    VerNotify(forms::Form* form, std::string name, int index = -1);
    ~VerNotify() override;

    forms::Label lblFace;

    void setDownloader(platform::Downloader* d) { downloader_ = d; }
    // Empties LocalFile and starts the download; fails when it cannot start.
    void Connect(const std::string& DataFileURL);
    // The downloaded file; empty until a download succeeded.
    const std::string& LocalFile() const { return localFile_; }
    // Removes the downloaded file (the caller is done with it).
    void RemoveLocalFile();
    // Raised once the download has ended.
    forms::Event<bool> onComplete;

    void move(int left, int top, int width, int height) override;

private:
    platform::Downloader* downloader_ = nullptr;
    std::string localFile_;
    bool resizing_ = false;
    bool pending_ = false;
};

class frmVerNotify : public forms::Form {
public:
    explicit frmVerNotify(App& app);
    App& app;

    forms::Image imgNotice{this, "imgNotice"};
    forms::TextBox txtNotifiy{this, "txtNotifiy"};
    forms::CommandButton cmdClose{this, "cmdClose"};
    forms::CommandButton cmdGoTo{this, "cmdGoTo"};
    VerNotify VerNotify1{this, "VerNotify1"};

    // Empties the message and starts fetching the notice; the window unloads when that fails.
    void DoVersionCheck();
    // Reads a downloaded notice file and shows it when it is due.
    void ParseNoticeFile(const std::string& path);
    // The id of the notice shown.
    const std::string& messageID() const { return messageID_; }

    void Form_Load();
    void Form_Activate();
    void VerNotify1_Complete(bool success);
    void cmdClose_Click();
    void cmdGoTo_Click();

private:
    std::string messageID_;
    bool activated_ = false;
};

} // namespace ui

// What a notice file says: empty parts when it says nothing usable.
struct Notice {
    std::string version, id, caption, message;
};
// The four parts, found in their order; "%VERSION%" in the message is the file's version.
Notice ReadNotice(const std::string& bytes);

// True when the registry says a connection to the network is up.
bool IsDialUpConnected(App& app);
// Where the notice file is fetched from ("General"/"NoticeURL").
std::string NoticeURL(App& app);
// At the end of the main window's load: the update check when a connection is up.
void StartUpdateCheck(App& app);

} // namespace tessaly
