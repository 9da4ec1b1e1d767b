/*
 * Turns a target path into the quoted path that leads to it from the document's folder, by finding
 * the folders both share, climbing out of the rest of the document's folders and going down to the
 * target.
 */
#include "tessaly/sidepanel/filebrowser.h"

#include "base/strings.h"
#include "tessaly/app.h"
#include "tessaly/core/utilities.h"
#include "tessaly/documents/frmeditor.h"

namespace tessaly {

std::string RelativeSrcPath(App& app, const std::string& target, const std::string& documentPath, bool bare) {
    std::string doc = documentPath;
    if (ui::frmEditor* active = ActiveDocument(app); active && active->IsNew) doc = target;

    // The common folders: prefixes up to and including each next "/", equal without case.
    std::size_t common = std::string::npos;
    // For target "/a/b/x.gif" and document "/a/c/d.htm" the prefixes "/" and "/a/" agree but
    // "/a/b/" and "/a/c/" do not. `common` stays at 2, one "/" is left in the document's path, and
    // the result is "../b/x.gif".
    std::size_t pos = 0;
    for (;;) {
        const std::size_t t = target.find('/', pos), d = doc.find('/', pos);
        if (t == std::string::npos || d == std::string::npos) break;
        if (base::LCase(base::Trim(target.substr(0, t + 1))) != base::LCase(base::Trim(doc.substr(0, d + 1)))) break;
        common = t;
        pos = t + 1;
    }
    std::string up;
    for (std::size_t i = common == std::string::npos ? 0 : common + 1; i < doc.size(); ++i)
        if (doc[i] == '/') up += "../";

    std::string result;
    if (doc.find('/', 1) == std::string::npos && !doc.empty() && doc[0] == '/') {
        // A document in the root folder.
        result = target;
        if (bare && !result.empty() && (result[0] == '/' || result[0] == '\\')) result.erase(0, 1);
    } else if (common != std::string::npos) {
        result = up + target.substr(common + 1);
    } else {
        result = bare ? ExtractFileName(target) : "File:" + target;
    }
    const std::string& q = app.modMain.gsQuote.empty() ? std::string("\"") : app.modMain.gsQuote;
    return q + ReplaceString(result, "\\", "/") + q;
}

} // namespace tessaly
