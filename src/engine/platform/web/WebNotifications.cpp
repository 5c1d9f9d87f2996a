/*
 * Shows reminders with page timers. Schedule sets a timer that creates the notification; the
 * script keeps timers and shown notifications in two lists on Module, which CancelAll and
 * ClearShown empty separately.
 */
#include "engine/platform/web/WebNotifications.h"

#include <emscripten.h>

#include <string>

#include "engine/log/Debug.h"
#include "engine/platform/LocalNotification.h"

namespace engine::web {
namespace {

// 1 scheduled, 0 not allowed (yet: the player is asked), -1 no Notification API.
EM_JS(int, splotchly_schedule_notification, (double delayMs, const char* title, const char* body), {
    if (typeof Notification == 'undefined') return -1;
    var state = Module.splotchlyNotes || (Module.splotchlyNotes = {timers : [], shown : []});
    if (Notification.permission != 'granted') {
        // Only an undecided player is asked; after a refusal the prompt is not raised again.
        if (Notification.permission == 'default') {
            try {
                Notification.requestPermission();
            } catch (e) {
            }
        }
        // The answer to the prompt comes later and is not awaited, so this reminder is dropped
        // even if the player agrees. A later Schedule call can then succeed.
        return 0;
    }
    var heading = UTF8ToString(title), text = UTF8ToString(body);
    state.timers.push(setTimeout(
        function() {
            // Some browsers have the API but throw when a page constructs a notification.
            try {
                state.shown.push(new Notification(heading, {body : text}));
            } catch (e) {
            }
        },
        Math.max(0, delayMs)));
    return 1;
});

// Timers that have already fired stay in the list, which is harmless: clearing them does nothing.
// Notifications on screen are left alone.
EM_JS(void, splotchly_cancel_notifications, (), {
    var state = Module.splotchlyNotes;
    if (!state) return;
    state.timers.forEach(clearTimeout);
    state.timers = [];
});

EM_JS(void, splotchly_clear_notifications, (), {
    var state = Module.splotchlyNotes;
    if (!state) return;
    state.shown.forEach(function(note) { note.close(); });
    state.shown = [];
});

}  // namespace

bool WebNotifications::Schedule(const LocalNotification& notification) {
    // The text pointers need to last only for this call, as the script copies both strings before
    // setting the timer.
    const int result =
        splotchly_schedule_notification(static_cast<double>(notification.delayMs),
                                        notification.title.c_str(), notification.message.c_str());
    if (result < 0) {
        Debug::Log("notification: this browser has no notifications; \"" + notification.title +
                   "\" was not scheduled");
        return false;
    }
    if (result == 0) {
        Debug::Log("notification: the player has not allowed notifications; \"" +
                   notification.title + "\" was not scheduled");
        return false;
    }
    // Said once per object, and only after a reminder was really scheduled.
    if (!toldOfClosedPage_) {
        toldOfClosedPage_ = true;
        Debug::Log(
            "notification: a web page cannot schedule a reminder for after it is closed; \"" +
            notification.title + "\" shows only while the game's tab stays open");
    }
    return true;
}

void WebNotifications::CancelAll() { splotchly_cancel_notifications(); }

void WebNotifications::ClearShown() { splotchly_clear_notifications(); }

}  // namespace engine::web
