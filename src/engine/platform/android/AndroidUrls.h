#pragma once

#include <memory>

#include "engine/platform/UrlOpener.h"
#include "engine/platform/android/Jni.h"

namespace engine::android {

// Opens links with a view intent; the system picks the browser, the store or the mail app.
// Only https, http, mailto and market links are opened.
class AndroidUrls final : public UrlOpener {
public:
    explicit AndroidUrls(std::shared_ptr<Jni> jni);
    // False, with the reason logged, for a refused link or when no app takes it.
    bool OpenUrl(std::string_view url) override;

private:
    std::shared_ptr<Jni> jni_;
};

}  // namespace engine::android
