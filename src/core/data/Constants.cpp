#include "core/data/Constants.h"

// The four settings come from the build (CMake cache variables of the same names); these
// defaults serve a plain build.
#ifndef SPLOTCHLY_APPLICATION_ID
#define SPLOTCHLY_APPLICATION_ID "com.splotchly.paintrace"
#endif
#ifndef SPLOTCHLY_PRIVACY_POLICY_URL
#define SPLOTCHLY_PRIVACY_POLICY_URL "https://splotchly.com/privacy"
#endif
#ifndef SPLOTCHLY_HELP_URL
#define SPLOTCHLY_HELP_URL "https://splotchly.com/help"
#endif
#ifndef SPLOTCHLY_SUPPORT_MAIL
#define SPLOTCHLY_SUPPORT_MAIL "support@splotchly.com"
#endif

// Defined in this one file so that the store URL is built after the id it contains.
const std::string Constants::APPLICATION_ID_ANDROID = SPLOTCHLY_APPLICATION_ID;
const std::string Constants::APPLICATION_URL_ANDROID =
    "https://play.google.com/store/apps/details?id=" + APPLICATION_ID_ANDROID + "&hl=en";
const std::string Constants::PRIVACY_POLICY = SPLOTCHLY_PRIVACY_POLICY_URL;
const std::string Constants::SUPPORT_MAIL = SPLOTCHLY_SUPPORT_MAIL;
const std::string Constants::HELP_URL = SPLOTCHLY_HELP_URL;
