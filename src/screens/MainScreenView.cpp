/*
 * Runs the start screen: each show refreshes the level number, empties the name field, binds three
 * buttons and restarts the pulse on the start image. From then on the per-frame update watches for
 * the keyboard and gamepad start keys and sends them through the same button press as a tap.
 * Starting builds the level through the hub's hook and then hides this screen. A typed name is
 * cleaned before it goes into the hub's record and is saved at once.
 */
#include "screens/MainScreenView.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/runtime/Engine.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "screens/ButtonPop.h"
#include "screens/ScreenHub.h"
#include "screens/SettingView.h"
#include "screens/manager/UIManagerExtension.h"

void MainScreenView::PrepareForInAnimation(DataBundle* /*hashtable*/) {
    SetData();
    ButtonPop::Bind(settingButtonView.Get(), *this, [this] { OnSettingButtonClicked(); });
    ButtonPop::Bind(freeBucketButtonView.Get(), *this, [this] { OnFreeBucketButtonClicked(); });
    ButtonPop::Bind(tapStartButtonView.Get(), *this, [this] { OnTaptoStartButtonClicked(); });
    // The endless pulse is cancelled before a new one starts, because this runs on every show and
    // a second loop would otherwise work on the same transform. An id of 0 means no pulse has been
    // started yet.
    if (taptoStartImageView) {
        if (pulse_ != 0) engine::Tween::Cancel(scene(), pulse_);
        pulse_ = engine::Tween::Scale(taptoStartImageView->transform(),
                                      engine::Vector3(1.1f, 1.1f, 1.1f), 0.5f)
                     .SetLoops(-1, engine::LoopType::PingPong);
    }
    if (auto* events = engine::EventSystem::Current(scene()))
        events->SetSelected(tapStartButtonView.Get());
}

void MainScreenView::Update() {
    BackButtonAndroid();
    ReadStartKeys();
}

// The checks run from cheap to costly: screen state first, then the keys, then a hit test. A Space
// typed into a text field counts as editing and starts nothing.
void MainScreenView::ReadStartKeys() {
    if (!IsScreenActive() || !tapStartButtonView) return;
    const auto* input = engine().FindModule<engine::Input>();
    if (input == nullptr || input->textEditingThisFrame() ||
        !(input->GetKeyDown(engine::Key::Space) ||
          input->GetButtonDown(engine::GamepadButton::Start)))
        return;
    // The hit test at the button's centre finds out what a tap there would reach. If a panel lies
    // over it, another handler or none comes back and the key is ignored.
    auto* events = engine::EventSystem::Current(scene());
    const auto space = engine::UiTree::SpaceOf(tapStartButtonView->gameObject());
    if (events == nullptr || !events->enabled() || !space ||
        events->HandlerAt(space->ToScreen(space->rect.center())) != tapStartButtonView.Get())
        return;
    // Focus moves to the start button first, since the submit goes to whatever has focus.
    events->SetSelected(tapStartButtonView.Get());
    events->SubmitFocus();
}

void MainScreenView::PrepareForOutAnimation(DataBundle* /*hashtable*/) {
    ButtonPop::Unbind(settingButtonView.Get());
}

void MainScreenView::SetData() {
    // Without a hub or a record the label reads "Level 1"; a stored -3 gives the same, and a
    // stored 7 gives "Level 7".
    const GameData* record = gameManager ? gameManager->gameData() : nullptr;
    // A saved number below 1 (a hand-edited or damaged record) is level 1.
    const int level = record != nullptr ? std::max(1, record->currentLevelNumber) : 1;
    if (levelNumberText) levelNumberText->text = "Level " + std::to_string(level);
    // Emptying the field does not erase the stored name, because SetPlayerNameEdit returns early
    // on empty text.
    if (inputFiledNameText) inputFiledNameText->SetTextWithoutNotify("");
}

void MainScreenView::OnSettingButtonClicked() {
    ButtonPop::Run(ButtonPop::ParentOf(settingButtonView.Get()), "", [] {
        engine::Debug::Log("Setting Button Clicked");
        UIScreenManager::UIManagerExtension::Display(
            UIScreenManager::UIManager::GetScreen<SettingView>());
    });
}

void MainScreenView::OnFreeBucketButtonClicked() {
    ButtonPop::Run(ButtonPop::ParentOf(freeBucketButtonView.Get()), "", [this] {
        engine::Debug::Log("Free Bucket Button Clicked");
        if (gameManager) gameManager->ComingSoonPopup();
    });
}

// The pop plays on the first direct child named "TempObject", or on the button itself if there is
// none, so renaming that child in the scene changes what moves.
void MainScreenView::OnTaptoStartButtonClicked() {
    engine::GameObject* target = nullptr;
    if (tapStartButtonView) {
        engine::Transform& button = tapStartButtonView->transform();
        for (std::size_t i = 0; i < button.childCount() && target == nullptr; ++i)
            if (button.GetChild(i).gameObject().name == "TempObject")
                target = &button.GetChild(i).gameObject();
        if (target == nullptr) target = &tapStartButtonView->gameObject();
    }
    ButtonPop::Run(target, "", [this] {
        // The level is built before this screen is told to hide.
        if (gameManager) gameManager->InstantiateLevel();
        UIScreenManager::UIManagerExtension::Hide(this);
    });
}

// Repairs the text first, so that the later steps can count on valid UTF-8. "Christopher Lee" is
// cut after 12 code points to "Christopher " and the second trim leaves "Christopher".
std::string MainScreenView::CleanName(std::string_view typed) {
    std::string name = engine::Utf8::Sanitize(typed);
    // Comparing single bytes is sound here: in valid UTF-8 these four values never occur inside a
    // longer character.
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!name.empty() && space(name.back())) name.pop_back();
    std::size_t first = 0;
    while (first < name.size() && space(name[first])) ++first;
    name.erase(0, first);
    // The limit counts code points while resize counts bytes, so the offset is looked up; a plain
    // resize to 12 could split a character.
    name.resize(engine::Utf8::OffsetOfCodePoint(name, kMaxNameLength));
    while (!name.empty() && space(name.back())) name.pop_back();
    return name;
}

void MainScreenView::SetPlayerNameEdit(std::string_view /*name*/) {
    if (!inputFiledNameText || inputFiledNameText->text().empty()) return;
    // A name of spaces alone cleans to nothing, and the stored name then stays.
    const std::string name = CleanName(inputFiledNameText->text());
    if (name.empty()) return;
    engine::Debug::Log("Name Complete: " + name);
    if (GameData* record = gameManager ? gameManager->gameData() : nullptr)
        record->playerName = name;
    // The name is the player's own: it is written now, not only when the app quits.
    if (gameManager) gameManager->SaveData();
}
