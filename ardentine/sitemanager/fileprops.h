#pragma once
// "File Properties": what one file is, its size, its date and how long it takes to download; for
// a page also its title and its size with every background and image it names.
#include <string>
#include "forms/runtime.h"

namespace ardentine {
class App;
namespace ui {

class FileProps : public forms::Form {
public:
    explicit FileProps(App& app);
    App& app;
    forms::Frame Frame1{this, "Frame1"};
    forms::PictureBox Picture1{this, "Picture1"};   // a page
    forms::PictureBox Picture2{this, "Picture2"};   // a GIF or JPEG image
    forms::Label Label8{this, "Label8"};            // type
    forms::Label Label7{this, "Label7"};            // name
    forms::Label Label6{this, "Label6"};            // title
    forms::Label Label1{this, "Label1"};            // date
    forms::Label Label2{this, "Label2"};            // size
    forms::Label Label4{this, "Label4"};            // size with images
    forms::Label Label3{this, "Label3"};            // 14.4 time
    forms::Label Label5{this, "Label5"};            // 28.8 time
    forms::CommandButton Command1{this, "Command1"};   // "&Done"
    forms::TextBox Text1{this, "Text1"};            // the page while it is measured

    void Form_Load();
    // The page into Text1 (at most 64000 bytes), its comments removed.
    void LoadPageForProperties(const std::string& path);
    // One scan step over Text1: the title, or the size of a background or image that exists.
    void AddNextLinkedSize(const std::string& attribute);
    // True when the load refused the file (an untitled document): it is unloaded unshown.
    bool refused() const { return refused_; }

private:
    bool refused_ = false;
    void sizeAndDate(const std::string& path, long long size);
    void fit(forms::Label& label, std::string text);
};

// The document window's "&File Properties..." and the file panel's "&Properties...".
void ShowFilePropertiesOfDocument(App& app);
void ShowFilePropertiesOfPanelFile(App& app);

} // namespace ui
} // namespace ardentine
