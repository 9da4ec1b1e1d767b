#pragma once
// Menu levels: each hides groups of tag items of the active document window by name.
namespace ardentine {
class App;

void ApplyBeginnerMenus(App& app);
void ApplyIntermediateMenus(App& app);
void ApplyAdvancedMenus(App& app);
void ApplyCustomMenus(App& app);
void HideRarelyUsedTags(App& app);
// MenuLevel, compared without case: beginner, intermediate, advanced (or empty), custom.
void ApplyMenuLevel(App& app);

} // namespace ardentine
