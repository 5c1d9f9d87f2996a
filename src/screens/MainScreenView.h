#pragma once

#include <string>
#include <string_view>

#include "engine/object/Ref.h"
#include "engine/tween/TweenId.h"
#include "screens/manager/BaseScreen.h"

namespace engine {
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine

class ScreenHub;

// The first screen of every run: the level number, the player's name field, the settings
// and free-bucket buttons, and the tap-to-start area that builds the first level.
class MainScreenView : public UIScreenManager::BaseScreen {
public:
    // Most code points a player name may hold.
    static constexpr int kMaxNameLength = 12;

    // The hub (filled by the scene; SetData keeps it).
    engine::Ref<ScreenHub> gameManager;
    engine::Ref<engine::Button> settingButtonView, freeBucketButtonView, tapStartButtonView;
    engine::Ref<engine::Text> levelNumberText;
    engine::Ref<engine::InputField> inputFiledNameText;
    engine::Ref<engine::Image> taptoStartImageView;

    void PrepareForInAnimation(DataBundle* hashtable) override;
    void PrepareForOutAnimation(DataBundle* hashtable) override;
    // "Level N" and an empty name field.
    void SetData();
    void OnSettingButtonClicked();
    void OnFreeBucketButtonClicked();
    void OnTaptoStartButtonClicked();
    // Stores the name field's text as the player's name (the argument is not used): cleaned,
    // trimmed and cut to kMaxNameLength code points; an empty field keeps the stored name.
    void SetPlayerNameEdit(std::string_view name);
    // The name as it is stored: valid UTF-8, no surrounding spaces, at most kMaxNameLength.
    static std::string CleanName(std::string_view typed);
    // Reads the back key but leaves it to the hub.
    void BackButtonAndroid() {}

protected:
    void Update() override;

private:
    // Space and the pad's Start start the level wherever the focus is, while the start
    // area is not covered (by the settings or a popup) and no name is being typed.
    void ReadStartKeys();

    engine::TweenId pulse_ = 0;
};
