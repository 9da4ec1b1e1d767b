#pragma once
// Dialogs that the start-up and New commands open and that live with other subsystems.
namespace ardentine {
class App;

// The frames chooser after the frames skeleton (the frame builders).
void ShowFramesChooser(App& app);

} // namespace ardentine
