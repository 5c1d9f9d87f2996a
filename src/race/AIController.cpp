#include "race/AIController.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "race/ContainerUpdate.h"
#include "race/HouseManager.h"
#include "race/LevelController.h"
#include "race/LevelHub.h"

void AIController::InitAIController() {
    rg = gameObject().GetComponent<engine::Rigidbody>();
    if (aiMesh) aiMaterial = aiMesh->material();
    if (gunMesh) gunMaterial = gunMesh->material();
    if (gameManager && gameManager->currentLevelController)
        houseManager = gameManager->currentLevelController->GetAIHouse(index);
    if (houseManager && houseManager->notification)
        houseManager->notification->gameObject().SetActive(false);
}

void AIController::UpdateAISprayContainerColor(engine::Color color) {
    if (containerUpdate) containerUpdate->UpdateContainerColor(color);
    if (gunMaterial) gunMaterial->SetColor("_Color", color);
}

void AIController::UpdateHouseManagerNotification(engine::Color color) {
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
}

void AIController::UpdateAIColor(engine::Color color) {
    if (aiMaterial) aiMaterial->SetColor("_Color", color);
}
