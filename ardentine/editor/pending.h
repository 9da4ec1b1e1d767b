#pragma once
// Dialogs that the start-up and New commands open and that are not written yet. Each does
// nothing until its dialog exists; the commands that only open such a dialog stay disabled.
namespace ardentine {
class App;

// The frames chooser after the frames skeleton.
void ShowFramesChooser(App& app);

} // namespace ardentine
