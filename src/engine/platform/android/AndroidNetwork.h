#pragma once

#include <memory>

#include "engine/platform/Network.h"
#include "engine/platform/android/Jni.h"

namespace engine::android {

// Reachability from the connectivity service's active network: Wi-Fi or Ethernet is the local
// network, a cellular one the carrier's; no active network is not reachable. No server is
// contacted (the app needs the ACCESS_NETWORK_STATE permission).
class AndroidNetwork final : public Network {
public:
    explicit AndroidNetwork(std::shared_ptr<Jni> jni);
    NetworkReachability reachability() override;

private:
    std::shared_ptr<Jni> jni_;
};

}  // namespace engine::android
