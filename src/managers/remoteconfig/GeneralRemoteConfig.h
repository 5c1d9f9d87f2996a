#pragma once

#include "managers/remoteconfig/IRemoteConfigBaseClass.h"

namespace RemoteConfigSystem {

// General remote settings; none exist yet, so both steps are empty.
class GeneralRemoteConfig : public IRemoteConfigBaseClass {
public:
    void Before(const std::map<std::string, std::any>& /*dict*/) override {}
    void After() override {}
};

}  // namespace RemoteConfigSystem
