#pragma once

#include "managers/remoteconfig/IRemoteConfigBaseClass.h"

namespace RemoteConfigSystem {

// Remote settings of the rating prompt; none exist yet, so both steps are empty.
class RatingRemoteConfig : public IRemoteConfigBaseClass {
public:
    void Before(const std::map<std::string, std::any>& /*dict*/) override {}
    void After() override {}
};

}  // namespace RemoteConfigSystem
