#include "race/SetBucketColor.h"

#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"

void SetBucketColor::Start() {
    // The bucket's own renderer, or its body's where the body bobs on a child of the trigger.
    auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
    if (renderer == nullptr)
        renderer = gameObject().GetComponentInChildren<engine::MeshRenderer>(true);
    meshRenderer = renderer;
    if (renderer != nullptr) bucketColorMaterial = renderer->material();
}

void SetBucketColor::SetColor(engine::Color color) {
    bucketColor = color;
    if (bucketColorMaterial) bucketColorMaterial->SetColor("_Color", color);
}

void SetBucketColor::SetTagPlayer() { gameObject().tag = "Player"; }
void SetBucketColor::SettTagAI_0() { gameObject().tag = "AI_0"; }
void SetBucketColor::SettTagAI_1() { gameObject().tag = "AI_1"; }
