#pragma once

// A few named keys on top of DataManager. The game calls none of them; they are part of what
// the saved data offers.
class DataManagerExtension {
public:
    // "user_coin", 0 when missing.
    static int COIN();
    static void COIN(int value);
    // "sound": true when the int, 1 when missing, is 1.
    static bool SOUND();
    static void SOUND(bool on);
    // "user_control_group"; when missing, a fresh draw of 0..3 from the engine random source
    // on every call, not stored.
    static int GetUserGroupForExtraBalls();
    static void SetUserGroupForExtraBalls(int group);

    DataManagerExtension() = delete;
};
