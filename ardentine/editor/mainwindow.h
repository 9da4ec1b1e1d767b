#pragma once
// Start-up state of the main window and the two commands that write a page skeleton into a new
// document window.
#include <cstdint>
#include <string>

namespace ardentine {
class App;

struct MainWindow {
    // 1 after the launch pad's "For Beginners": the page wizard follows window 1 at start-up.
    std::int16_t StartWebWizard = 0;
};

// The page strings that the page-properties dialog and the skeleton writers share.
struct PageStrings {
    std::string PageTitle;
    std::string BodyTag;
    std::string MetaDescription;
    std::string MetaKeywords;
    std::string MetaRefresh;
    std::int16_t NewPageInProgress = 0;
};

// New: a new document window with the page skeleton (or blank, by setting).
void WriteNewPageSkeleton(App& app);
// Frame Maker: a new document window with the frames skeleton, then the frames chooser.
// `fromButton`: the tool-bar button also hides the tip and hands the focus back.
void WriteFramesSkeleton(App& app, bool fromButton);
// The skeleton texts, for the current clock and the page strings.
std::string NewPageSkeletonHead(App& app, bool upperCase);
std::string NewPageSkeletonTail(bool upperCase);
std::string FramesSkeleton(App& app);
// The skeletons' comment line: "<!-- Created on " with the date and time, and " -->".
std::string CreatedOnComment(App& app);

} // namespace ardentine
