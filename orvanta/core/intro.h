#pragma once
// The splash: the first window of the program, shown for two seconds.
#include "forms/runtime.h"

namespace orvanta {
class App;
namespace ui {

class Intro : public forms::Form {
public:
    explicit Intro(App& app);
    App& app;

    forms::Frame Frame1{this, "Frame1"};
    forms::Image Image1{this, "Image1"};
    forms::Label Label1{this, "Label1"};     // version
    forms::Label Label2{this, "Label2"};     // notice
    forms::Label Label3{this, "Label3"};     // web address
    forms::Timer Timer1{this, "Timer1"};

    void Form_Load();
    void Timer1_Timer();
};

} // namespace ui
} // namespace orvanta
