#pragma once

#include <memory>

#include "engine/platform/Sharing.h"
#include "engine/platform/android/Jni.h"

namespace engine::android {

// The system share sheet: a send intent in a chooser, started from the activity. A picture is
// stored in the device's gallery first and sent by its content URI; when the gallery refuses it
// nothing is sent (Android's Uri.parse would throw on the missing location).
class AndroidSharing final : public Sharing {
public:
    explicit AndroidSharing(std::shared_ptr<Jni> jni);

    bool hasShareSheet() const override { return true; }
    void ShareText(const ShareRequest& request) override;
    void ShareImage(const ShareRequest& request, const Texture& picture,
                    std::string_view pictureName) override;

private:
    // Starts a chooser for a send intent of `type` with the text, subject and (when given)
    // the stream URI.
    void Send(const ShareRequest& request, const char* type, jobject streamUri);

    std::shared_ptr<Jni> jni_;
};

}  // namespace engine::android
