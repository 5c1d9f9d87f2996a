#pragma once

#include <string>

// One line of the rivals' name list.
struct ProfileData {
    std::string profileName;
    std::string profilePhoto;
    std::string profileId;
};
