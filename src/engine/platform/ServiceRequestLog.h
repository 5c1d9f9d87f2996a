#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <string_view>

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
    // The same, answering the log itself, to ask at the end whether every line was written
    // (null when the file cannot be opened).
    static std::shared_ptr<ServiceRequestLog> Open(Platform& platform, const std::string& path);

    explicit ServiceRequestLog(const std::string& path);
    // Writes one request's JSON text as a line; the first line that cannot be written is
    // logged as an error, and the log writes nothing more.
    void Write(std::string_view line);
    // Closes the file; false, with `error` set, when a line or the close failed (a full disk).
    bool Finish(std::string& error);
    // True while every line has reached the file.
    bool ok() const { return failure_.empty(); }

private:
    std::string path_;
    std::ofstream out_;
    std::string failure_;
    bool finished_ = false;
};

}  // namespace engine
