/*
 * Checks a link against the URL policy, then tries a new tab, and shows the link in a toast if the
 * browser returns no window.
 */
#include "engine/platform/web/WebUrls.h"

#include <emscripten.h>

#include <string>

#include "engine/log/Debug.h"
#include "engine/platform/ScreenToast.h"
#include "engine/platform/UrlPolicy.h"

namespace engine::web {
namespace {

// 1 when the browser opened the tab; the new page gets no handle back to the game.
EM_JS(int, splotchly_open_tab, (const char* url), {
    var tab = window.open(UTF8ToString(url), '_blank');
    if (!tab) return 0;
    try {
        tab.opener = null;
    } catch (e) {
    }
    return 1;
});

}  // namespace

WebUrls::WebUrls(std::shared_ptr<ScreenToast> toast) : toast_(std::move(toast)) {}

bool WebUrls::OpenUrl(std::string_view url) {
    if (!UrlPolicy::IsOpenable(url)) {
        Debug::LogWarning(UrlPolicy::RefusalLine(url));
        return false;
    }
    // A string_view need not end in a null character, which the JavaScript side relies on to find
    // the end.
    const std::string link(url);
    if (splotchly_open_tab(link.c_str()) == 1) {
        Debug::Log("link: opened " + link + " in a new tab");
        return true;
    }
    Debug::Log("link: the browser blocked a new tab for " + link + "; it is shown instead");
    if (toast_) toast_->Show(link, kToastSeconds);
    // False even though the toast shows the link: true means a tab was opened.
    return false;
}

}  // namespace engine::web
