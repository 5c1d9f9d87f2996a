#include "race/ContainerUpdate.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/MeshRenderer.h"

void ContainerUpdate::InitContainer() {
    if (containerColor) {
        if (auto* column =
                containerColor->gameObject().GetComponentInChildren<engine::MeshRenderer>(true))
            containerMaterial = column->material();
    }
    ResetContainer();
}

void ContainerUpdate::ShowLevel() {
    // The count has no upper limit, but the column stops at the container's rim: a rival
    // carrying thirty levels would otherwise wear a pole of paint six times its height.
    const float level = COLOR_DEFAULT_POSY + COLOR_UPDATE_POSY * static_cast<float>(containerCount);
    if (containerColor) containerColor->SetLocalScale({1, std::min(level, kFullScale), 1});
}

void ContainerUpdate::ResetContainer() {
    containerCount = 0;
    ShowLevel();
}

void ContainerUpdate::AddContainer() {
    ++containerCount;
    ShowLevel();
}

bool ContainerUpdate::RemoveContainer() {
    if (containerCount <= 0) {
        engine::Debug::Log("No Container Left");
        return false;
    }
    --containerCount;
    ShowLevel();
    return true;
}

bool ContainerUpdate::CheckContainer() const {
    if (containerCount > 0) return true;
    engine::Debug::Log("No Container Availed");
    return false;
}

void ContainerUpdate::UpdateContainerColor(engine::Color color) {
    if (containerMaterial) containerMaterial->SetColor("_Color", color);
}
