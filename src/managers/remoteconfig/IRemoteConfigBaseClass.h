#pragma once

#include <any>
#include <map>
#include <string>

namespace RemoteConfigSystem {

// Where settings fetched from a server would be applied: `Before` with the fetched values,
// `After` once all are applied. Nothing fetches them yet.
class IRemoteConfigBaseClass {
public:
    virtual ~IRemoteConfigBaseClass() = default;
    virtual void Before(const std::map<std::string, std::any>& dict) = 0;
    virtual void After() = 0;
};

}  // namespace RemoteConfigSystem
