#pragma once

#include "engine/object/Component.h"
#include "engine/time/Routine.h"

// The game scene's start routine: eight steps, one per frame, from creating the missing
// preference keys to showing the main screen and applying the stored switches.
class GameStartFromHere : public engine::Component {
public:
    // Shows the idle gameplay screen once start-up has finished (the race never opens it).
    bool displayIdleScreen = false;

    // Creates "Sound", "Music", "Haptic" and "Notification" as 0 and "Free_TimeTravel_Time"
    // as yesterday's universal time when they are missing; existing values stay.
    void InitPlayerPrefs();
    // Seconds since the last save into the hub's offlineSeconds (about 0 on a first start).
    void GetOfflineSeconds();
    // Deletes every key of the preference store.
    void DeleteAll();

protected:
    void Start() override;

private:
    engine::Routine StartRoutine();
};
