#pragma once

#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "managers/store/PopupDisplay.h"

namespace engine {
class Platform;
}

// Everything that sends the player out of the game: the store page, the privacy and help
// pages, the support mail and the share sheet. Each operation that needs the network checks
// first that the device reports one and shows the one-button "Please connect to internet"
// popup instead when it does not. Keeps the screen from dimming while the game runs.
class StoreScript : public engine::Component {
public:
    // Shows the no-network message (bound by the scene to the popup screen).
    PopupDisplay popupScreen;
    // Scene references; no operation reads them.
    std::vector<engine::Ref<engine::RectTransform>> uiObjects;
    // A number pool and its draw bag.
    std::vector<int> RandomValList, tempValList;
    // A second pool and bag.
    std::vector<int> RandomValListColor, tempValListColor;

    // Shares the game's text and store page.
    void SocialSharing();
    // Shares `scoreShareMessage` and the store page.
    void SocialSharing(const std::string& scoreShareMessage);
    // Opens the store page without checking the network.
    void AskGameReview();
    void ReviewGame();
    void PrivacyPolicy();
    // Opens a support mail to the game's address with the version, device type and model.
    void Support();
    void Help();
    void SocialMediaPage(const std::string& url);
    void OpenUrlPage(const std::string& url);
    // True when the device reports any network (local or carrier); contacts no server.
    static bool CheckInternetConnection(engine::Platform& platform);

    // Deals min, min + 1, ... max - 1 in random order without repeats, then deals again.
    void FillRandom(int min, int max);
    // The next number of the pool; 0, with an error logged, when the pool is empty.
    int GetRandom();
    void FillRandomColor(int min, int max);
    int GetRandomColor();

    // The support mail link for a version, a device type name and a model.
    static std::string SupportMailLink(const std::string& version, const std::string& deviceType,
                                       const std::string& model);

protected:
    void Start() override;

private:
    // True when the network is there; otherwise shows the popup.
    bool NetworkOrPopup();
    void Open(const std::string& url);
    void Share(const std::string& text);
};
