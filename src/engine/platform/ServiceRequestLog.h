#pragma once

#include <string>

namespace engine {

class Platform;

// Turns every device request into one JSON line in a file instead of acting on it, so tests and
// CI never open a browser, post a notification or rumble a pad. Questions to the device (network,
// model, version) are still answered by the services installed before, so --network applies;
// quitting still quits. Every service is wrapped, the questions-only ones too, so no call can
// slip past the log to the device. Links the platform would refuse are refused here too, with the
// same log line and no request line. Lines look like
// {"service":"urls","request":"open","url":"..."}.
class ServiceRequestLog {
public:
    // Wraps the services installed in `platform`; false, with the platform unchanged, when
    // the file cannot be opened.
    static bool Install(Platform& platform, const std::string& path);
};

}  // namespace engine
