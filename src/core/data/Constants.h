#pragma once

#include <array>
#include <string>

// The game's shared table of tuning values, texts and preference keys. Nothing changes them.
// Compile-time entries are constexpr; the class-level values are filled once, in declaration
// order, before any game code runs (Constants.cpp). The four settings (privacy page, help
// page, support mail, application id) are build configuration: see the SPLOTCHLY_* cache
// variables in CMakeLists.txt.
class Constants {
public:
    // --- Compile-time constants ------------------------------------------------------------
    static constexpr float PAINT_PROGRESS_PLAYER = 0.07f;
    static constexpr float PAINT_PROGRESS_AI = 0.04f;
    static constexpr float PAINT_INVOKE_REPEAT_SECONDS = 0.2f;
    static constexpr float BUCKET_SPAWN_REPEAT_RATE = 1.0f;
    static constexpr float GAMEPLAY_DISABLE_TIME_SECS = 7.0f;
    static constexpr int PLAYER_INDEX = 2;
    static constexpr int AI_0_INDEX = 0;
    static constexpr int AI_1_INDEX = 1;
    static inline const std::string APP_NAME = "Splotchly";
    static inline const std::string COMING_SOON = "Coming soon";
    static inline const std::string EXIT_GAME = "Do you really want to exit the game?";
    static inline const std::string RATE_TEXT = "Do you like\nSplotchly ?";
    static inline const std::string NO_INTERNET_CONNECTION = "\nPlease connect to internet\n";
    static inline const std::string SHARING_MESSAGE = "To be expert in paint, Play Splotchly!";
    // Settings: see Constants.cpp.
    static const std::string APPLICATION_ID_ANDROID;
    // The store's details page for APPLICATION_ID_ANDROID, in English.
    static const std::string APPLICATION_URL_ANDROID;
    static inline const std::string FREE_TIMETRAVEL_TIME = "Free_TimeTravel_Time";
    static constexpr float TIME_TRAVEL_VALUE_FOR_FREE = 200.0f;
    static constexpr int PER_CLICK_HOURS = 1000;
    static inline const std::string MAXED_TEXT = "Maxed";
    static inline const std::string PLUS_SIGN = "+";
    static inline const std::string PER_SECOND = "/sec";
    static inline const std::string SECONDS_TEXT = " SECS";
    static inline const std::string PERCENT_SIGN = "%";

    // --- Class-level values ----------------------------------------------------------------
    static const std::string PRIVACY_POLICY;
    static const std::string SUPPORT_MAIL;
    static inline const std::string MAIL_SUBJECT = " - Support Request";
    static const std::string HELP_URL;
    static inline const std::string GAMEDATA = "gameData";
    static inline const std::string SOUND = "Sound";
    static inline const std::string MUSIC = "Music";
    static inline const std::string NOTIFICATION = "Notification";
    static inline const std::string HAPTIC = "Haptic";
    // Seconds skipped by the three paid time travels; pairs by index with the gem prices.
    static constexpr std::array<int, 3> TIME_TRAVEL_VALUE = {1000, 5000, 12000};
    static constexpr std::array<int, 3> TIME_TRAVEL_DIAMOND_PRICE = {15, 50, 80};
    // 23 h 30 min, not a full day.
    static constexpr float FREE_POWER_TIME_DURATION_SECONDS = 84600.0f;
    static constexpr int FACT_REPEATATION_TIME = 30;
    static constexpr float GET_MORE_OFFLINE_CELLS_AFTER_WATCHING_AD = 2.0f;
    static constexpr float GET_MORE_OFFLINE_CELLS_AFTER_SPEND_DIAMONDS = 3.0f;
    static constexpr int SPEND_DIAMOND_FOR_OFFLINE_SCREEN = 10;
    static constexpr float MULTIPLIER_FOR_OFFLINE_CELLS = 0.01f;
    static constexpr int MAX_TIME_REQUIRED_FOR_OFFLINE_IN_SECOND = 7200;
    static constexpr float MIN_TIME_REQUIRED_FOR_OFFLINE_IN_SECOND = 60.0f;
    static constexpr int DEFAULT_CELLS = 2000;
    static constexpr int DEFAULT_DIAMONDS = 10;
    static constexpr float NO_THANK_WAIT_TIME = 2.5f;
    static constexpr std::array<float, 4> ROTATION_SPEED_VALUE = {5.0f, 10.0f, 20.0f, 40.0f};
    static constexpr float BUTTON_CLICK_ANIMATION_TIME = 1.8f;

    // --- Declared for completeness; nothing reads these -----------------------------------
    // KEPT-UNCALLED: nothing reads these; kept with the peers' vocabulary (CONVENTIONS.md).
    static constexpr bool INTERSTITIAL_AD_DISPLAY_PLACEMENT = false;
    static constexpr float INTERSTITIAL_AD_DISPLAY_FIRST_DELAY = 180.0f;
    static constexpr float INTERSTITIAL_AD_DISPLAY_FREQUENCY = 180.0f;
    static constexpr std::array<int, 4> UNITS_VALUE = {10, 10, 10, 50};
    static constexpr std::array<int, 4> UNITS_EXP = {7, 8, 11, 12};
    static constexpr std::array<int, 4> UNIT_DIAMOND_PRICE = {25, 100, 650, 5000};
    static constexpr int DEFAULT_UNIT_GENERAION_PER_SECOND = 1;
    static constexpr float TEXT_SHINE_EFFECT_ANIMATION_TIME = 1.0f;
    static constexpr int WATCH_VIDEO_AD_REWARD_DIAMONDS = 5;
    static constexpr int WATCH_VIDEO_AD_MIN_REWARD_DIAMONDS = 2;
    static constexpr int WATCH_VIDEO_AD_MAX_REWARD_DIAMONDS = 6;
    static constexpr float BUCKET_ACTIVE_TIMER = 10.0f;
    static constexpr float BUTTON_EFFECT_TIME = 0.5f;
    static inline const std::string SORRY_MESSAGE = "SORRY";
    static inline const std::string UNDER_PROGRESS = "\nUnder Progress...\n";
    static inline const std::string NO_ENOUGH_COINS_MESSAGE =
        "\ndo you want to watch a\nvideo to earn gems ?\n";
    static inline const std::string PLEASE_WAIT = "\n\nPlease Wait...";
    static inline const std::string NO_AB_TEST = "no_ab_test";
    static inline const std::string DOLLAR_SIGN = "$ ";
    static inline const std::string REFILL = "Refill ";

    Constants() = delete;
};
