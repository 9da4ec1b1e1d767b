/*
 * Maps a form name, matched exactly and with case, to a new window built on the app's runtime; the
 * modal call ends before true is returned.
 */
#include "tessaly/info/infowindows.h"

#include "tessaly/app.h"
#include "tessaly/info/frmabout.h"
#include "tessaly/info/frmcontact.h"
#include "tessaly/info/frmtips.h"

namespace tessaly::info {

bool ShowInfoWindow(App& app, const std::string& formName) {
    if (formName == "frmAbout") app.runtime->newForm<ui::frmAbout>(app).Show(true);
    else if (formName == "frmTips") app.runtime->newForm<ui::frmTips>(app).Show(true);
    else if (formName == "frmContact") app.runtime->newForm<ui::frmContact>(app).Show(true);
    else return false;
    return true;
}

} // namespace tessaly::info
