#pragma once
// The animation applet tag, one builder for the editor and the two wizards: the APPLET head, the
// three fixed PARAM lines, the generator's own PARAM lines, "</APPLET>". Also the cell rules the
// tag and the animation documents share.
#include <string>
#include <vector>
#include "orvanta/effects/code.h"

namespace orvanta::effects {

inline constexpr const char* AnimationClass = "ZoderarEDER28";
inline constexpr const char* AnimationClassFile = "ZoderarEDER28.class";
// Done's two stops and its information message, the same in the editor and the wizard.
inline constexpr const char* AnimationNoImages = "You must enter an image into the Animation Image List.";
inline constexpr const char* AnimationNoSize = "Applet width and height properties are required.  Please enter them.";
std::string animationInformation();
// Written once when any transition cell reads "Random".
inline constexpr const char* AnimationTransitionList = "shutter|slidein(r)|slideout(r)|scroll(r)|expand(r)|overwrite|shrink(r)";

// The frame columns as written: cells joined by "|", an empty pause as "100", an empty sound,
// transition or URL as "null". A transition cell that reads exactly "Random" (only documents
// hold one) repeats the cell written for the row before, "null" for a first row, so the list
// keeps one cell per row.
struct FrameColumns {
    std::string frames, pauses, sounds, transitions, urls;
    bool random = false;   // a cell read "Random": the tag adds TRANSITIONLIST
};
FrameColumns frameColumns(const std::vector<std::string>& frames, const std::vector<std::string>& pauses,
                          const std::vector<std::string>& transitions, const std::vector<std::string>& urls,
                          const std::vector<std::string>& sounds);

// The whole tag: "<APPLET CODE=ZoderarEDER28 WIDTH=w HEIGHT=h[ ALIGN=a]>", COPYRIGHT,
// DOCUMENTATION, SOUNDACTIVATIONS "auto", then `params` in the generator's order, "</APPLET>".
std::vector<Line> animationTag(std::function<std::string()> width, std::function<std::string()> height,
                               std::function<std::string()> align, std::vector<Line> params);
// A PARAM line of the animation applet: <PARAM NAME=n VALUE="v">.
Line animationParam(std::string name, std::function<std::string()> value, std::function<bool()> when = {});

// The editor's PARAM lines from its columns and its loop and colour boxes.
std::vector<Line> editorParams(const FrameColumns& columns, Box loop, Box colour);

} // namespace orvanta::effects
