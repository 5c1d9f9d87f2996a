#include "race/PlayerController.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RichTextLabel.h"
#include "engine/render/TextLabel.h"
#include "engine/text/RichText.h"
#include "race/AIController.h"
#include "race/ContainerUpdate.h"
#include "race/HouseManager.h"
#include "race/LevelController.h"
#include "race/LevelHub.h"

namespace {

void SetParentActive(const engine::Ref<AIController>& rival, bool active) {
    if (!rival) return;
    engine::Transform* parent = rival->transform().parent();
    (parent != nullptr ? parent->gameObject() : rival->gameObject()).SetActive(active);
}

}  // namespace

void PlayerController::Awake() {
    if (!instance) instance = *this;
}

void PlayerController::InitPlayerController() {
    myBody = gameObject().GetComponent<engine::Rigidbody>();
    if (playerMesh) playerMaterial = playerMesh->material();
    if (gunMesh) gunMaterial = gunMesh->material();
    if (gameManager) {
        const std::string& name = gameManager->defaultGameData().playerName;
        if (playerNameText) playerNameText->text = name;
        if (playerNameText_1) playerNameText_1->text = name;
        // The name is the player's own text: shown as typed, never read as markup.
        if (playerNameTextMesh) playerNameTextMesh->text = engine::RichText::Escape(name);
        if (gameManager->currentLevelController)
            houseManager = gameManager->currentLevelController->GetPlayerHouse();
    }
    if (houseManager && houseManager->notification)
        houseManager->notification->gameObject().SetActive(false);
    if (touchControl) touchControl->SetActive(true);
    SetParentActive(aiController_0, true);
    SetParentActive(aiController_1, true);
}

void PlayerController::ReleasePlayerController() {
    if (touchControl) touchControl->SetActive(false);
    SetParentActive(aiController_0, false);
    SetParentActive(aiController_1, false);
}

void PlayerController::UpdatePlayerSprayContainerColor(engine::Color color) {
    if (containerUpdate) containerUpdate->UpdateContainerColor(color);
    if (gunMaterial) gunMaterial->SetColor("_Color", color);
}

void PlayerController::UpdateHouseManagerNotification(engine::Color color) {
    if (!houseManager) return;
    switch (houseManager->houseElement) {
        case HouseElements::Wall:
            houseManager->WallNotification(color);
            break;
        case HouseElements::Roof:
            houseManager->RoofNotification(color);
            break;
        case HouseElements::Door:
            houseManager->DoorNotification(color);
            break;
        case HouseElements::None:
            break;
    }
    if (houseManager->notification) houseManager->notification->gameObject().SetActive(true);
}

void PlayerController::UpdatePlayerColor(engine::Color color) {
    if (playerMaterial) playerMaterial->SetColor("_Color", color);
}
