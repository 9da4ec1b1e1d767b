#pragma once
// The image gallery: the pictures of a folder as thumbnails, nine at a time; the chosen one goes
// into the active document (or the table builder's content box) as an IMG tag with its size,
// alternative text, border and an optional link.
#include <string>
#include "forms/runtime.h"
#include "tessaly/controls/usercontrols.h"

namespace tessaly {
class App;
namespace ui {

class frmGallery : public forms::Form {
public:
    explicit frmGallery(App& app);
    App& app;

    static constexpr int Slots = 9;
    forms::ControlArray<forms::Panel> pnlPic{this, "pnlPic"};
    forms::ControlArray<forms::PictureBox> imgPic{this, "imgPic"};
    forms::ControlArray<forms::Label> lblFileName{this, "lblFileName"};
    forms::Label lblPath{this, "lblPath"};
    forms::Label lblDir1{this, "lblDir1"};
    forms::DirListBox Dir1{this, "Dir1"};
    forms::Label lblDrive1{this, "lblDrive1"};
    forms::DriveListBox Drive1{this, "Drive1"};
    forms::Frame fraInsert{this, "fraInsert"};
    controls::BevelContainer bvcInsert{this, "bvcInsert"};
    forms::Image picInsert{this, "picInsert"};
    forms::Label lblInsert{this, "lblInsert"};
    forms::Label lblAltText{this, "lblAltText"};
    forms::TextBox txtAltText{this, "txtAltText"};
    forms::Label lblBorder{this, "lblBorder"};
    controls::Spin spnBorder{this, "spnBorder"};
    forms::Label lblLink{this, "lblLink"};
    forms::ComboBox cboLink{this, "cboLink"};
    forms::ControlArray<forms::CommandButton> cmdAction{this, "cmdAction"};
    forms::FileListBox File1{this, "File1"};
    forms::PictureBox imgUnknown{this, "imgUnknown"};

    // Empty: into the active document; TableTarget: into the table builder's content box.
    std::string m_target;
    static constexpr const char* TableTarget = "frmTable.txtText";
    // The table builder's content box, set by the builder along with m_target.
    forms::TextBox* tableText = nullptr;

    // Setting 0 prepares the pictures and shows the dialog modally.
    int GalleryMode() const { return galleryMode_; }
    void setGalleryMode(int mode);

    // Index in the folder's files of the picture in slot 0.
    int firstIndex() const { return first_; }
    void RefreshMe();
    void InsertImageSource();

    void Form_Load();
    void Form_Unload(int& cancel);
    void cmdAction_Click(int index);
    void imgPic_Click(int index);
    void Drive1_Change();
    void Dir1_Change();

private:
    void setPath(const std::string& folder);
    int galleryMode_ = -1;
    int first_ = 0;
};

} // namespace ui

// Opens the gallery modally for the target (empty: the active document).
void ShowImageGallery(App& app, const std::string& target = {}, forms::TextBox* tableText = nullptr);

} // namespace tessaly
