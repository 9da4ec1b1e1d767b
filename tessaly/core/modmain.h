#pragma once
// modMain: start-up, the settings (read, applied, written back), the error reporter that is the
// error rule of the whole program, and the save and colour questions.
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "base/error.h"

namespace tessaly {

class App;

// Answers of the error box.
namespace answer {
inline constexpr int Abort = 3, Retry = 4, Ignore = 5;
}

void Main(App& app);
void GetRegistry(App& app);
void SaveRegistry(App& app);
void SetPreference(App& app);

// Builds the error report, puts it on the clipboard and asks Abort, Retry or Ignore (titled with
// `source`). `variables` holds (name, value) pairs; callers pass none or one.
int DisplayError(App& app, const std::string& procedure, long number, const std::string& description,
                 const std::string& source, const std::string& lastDllError,
                 const std::vector<std::string>& variables = {});
// The report alone (the clipboard's text), lines ended by CR LF.
std::string ErrorReport(App& app, const std::string& procedure, long number, const std::string& description,
                        const std::string& source, const std::vector<std::string>& variables);

// The built-in picture (the splash and the default backdrop of the main window), in the program
// folder where the installation put it.
std::string BuiltInPicture(App& app);

// "Save changes to '<caption>' ?": 6 Yes, 7 No, 2 Cancel.
int AskSaveChanges(App& app, const std::string& caption);
// The colour dialog on the main window's common dialog, opened on `color`; -1 when cancelled.
long BrowseForColor(App& app, long color);

// The error rule of a procedure that names itself: each statement runs through it; a failure
// goes to DisplayError, and the answer decides: Retry runs the statement again, Ignore goes on
// with the next one, Abort ends the program, anything else leaves the procedure. Once the
// procedure is left, or the program has ended, no further statement runs.
class ErrorRule {
public:
    ErrorRule(App& app, std::string procedure) : app_(app), procedure_(std::move(procedure)) {}
    // The name handed to DisplayError (GetRegistry changes it as it goes).
    void setProcedure(std::string procedure) { procedure_ = std::move(procedure); }
    const std::string& procedure() const { return procedure_; }
    // The one pair of variables shown with a failure ("psFileName: ", the file name).
    void setVariables(std::vector<std::string> variables) { variables_ = std::move(variables); }
    // Some callers filter errors before reporting: a filter that answers true has dealt with
    // the failure, and the statement counts as done.
    void setFilter(std::function<bool(const base::RuntimeError&)> filter) { filter_ = std::move(filter); }
    // Runs one statement; false when the procedure is to be left.
    bool operator()(const std::function<void()>& statement);
    bool left() const { return left_; }
private:
    App& app_;
    std::string procedure_;
    std::vector<std::string> variables_;
    std::function<bool(const base::RuntimeError&)> filter_;
    bool left_ = false;
};

// What error reports name as the source of a failure.
inline constexpr const char* ErrorSource = "Tessaly";

// The team and address the error box asks the user to write to.
inline constexpr const char* ErrorSignature = "The Tessaly Team";
inline constexpr const char* ErrorAddress = "tessaly-bugs@example.org";

} // namespace tessaly
