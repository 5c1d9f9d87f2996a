#include "race/RagdollManager.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

void RagdollManager::initRagdoll() {
    if (playerMesh) playerMaterial = playerMesh->material();
    if (gunMesh) gunMaterial = gunMesh->material();
}

void RagdollManager::Ragdoll_Color_Update(engine::Color color) {
    initRagdoll();
    UpdateSprayContainerColor(color);
}

void RagdollManager::UpdateSprayContainerColor(engine::Color color) {
    if (gunMaterial) gunMaterial->SetColor("_Color", color);
}

void RagdollManager::UpdateRagdollColor(engine::Color color) {
    if (playerMaterial) playerMaterial->SetColor("_Color", color);
}
