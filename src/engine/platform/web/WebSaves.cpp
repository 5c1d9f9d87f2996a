/*
 * Keeps one flag on the page's Module object: a request raises it, and the check lowers it before
 * starting the copy, so repeated requests collapse into one.
 */
#include "engine/platform/web/WebSaves.h"

#include <emscripten.h>

namespace engine::web {
namespace {

EM_JS(void, splotchly_request_copy, (), { Module.splotchlyCopyWanted = true; });

EM_JS(void, splotchly_copy_if_requested, (), {
    if (!Module.splotchlyCopyWanted) return;
    Module.splotchlyCopyWanted = false;
    Module.splotchlyPersist();
});

}  // namespace

void WebSaves::RequestCopy() { splotchly_request_copy(); }

void WebSaves::CopyIfRequested() { splotchly_copy_if_requested(); }

}  // namespace engine::web
