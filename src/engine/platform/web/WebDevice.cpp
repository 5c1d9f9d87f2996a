/*
 * Answers device questions by calling small scripts in the page. The model and type are read
 * afresh on each call, while the wake lock's state lives on Module between calls.
 */
#include "engine/platform/web/WebDevice.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace engine::web {
namespace {

// The string is allocated on the heap for the caller, who must free it; model() does so through
// its unique_ptr.
EM_JS(char*, splotchly_user_agent, (), { return stringToNewUTF8(navigator.userAgent || ""); });

EM_JS(int, splotchly_is_handheld, (), {
    var agent = navigator.userAgent || "";
    if (navigator.userAgentData && navigator.userAgentData.mobile) return 1;
    return / Mobi | Android | iPhone | iPad | iPod /.test(agent) ? 1 : 0;
});

EM_JS(void, splotchly_keep_awake, (int awake), {
    var state = Module.splotchlyWake || (Module.splotchlyWake = {wanted : false, lock : null});
    state.wanted = awake != 0;
    function take() {
        // Runs on request and again whenever the page's visibility changes, so it must do nothing
        // if a lock is held, unwanted or impossible.
        if (!state.wanted || state.lock || !navigator.wakeLock || document.hidden) return;
        navigator.wakeLock.request('screen')
            .then(function(lock) {
                state.lock = lock;
                lock.addEventListener(
                    'release', function() { state.lock = null; });
                // The request finishes later; if the wish was withdrawn meanwhile, the lock is
                // given straight back.
                if (!state.wanted) lock.release();
            })
            .catch(function(e) { console.log('device: no wake lock (' + e.name + ')'); });
    }
    if (!state.listening) {
        // Registered once, since each further listener would repeat the request.
        state.listening = true;
        document.addEventListener('visibilitychange', take);
    }
    if (state.wanted)
        take();
    else if (state.lock)
        state.lock.release();
});

}  // namespace

std::string WebDevice::model() {
    const std::unique_ptr<char, decltype(&std::free)> agent(splotchly_user_agent(), &std::free);
    return agent ? std::string(agent.get()) : std::string();
}

DeviceType WebDevice::type() {
    return splotchly_is_handheld() == 1 ? DeviceType::Handheld : DeviceType::Desktop;
}

std::string WebDevice::applicationVersion() { return SPLOTCHLY_VERSION; }

void WebDevice::KeepScreenAwake(bool awake) { splotchly_keep_awake(awake ? 1 : 0); }

}  // namespace engine::web
