#pragma once

#include <filesystem>
#include <string_view>

namespace test {

// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes away.
class TempDirectory {
public:
    explicit TempDirectory(std::string_view prefix = "splotchly-test");
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace test
