#include "engine/object/GameObject.h"

#include "engine/object/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(&scene) {
    auto transform = std::make_shared<Transform>();
    transform->gameObject_ = this;
    transform->framePasses_ = FramePassesOf<Transform>();
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActive();
}

bool GameObject::ComputeActive() const {
    if (!activeSelf_ || building_ || scene_->held() || IsDestroyPending()) return false;
    const Transform* parent = transform_->parent();
    return parent == nullptr || parent->gameObject().activeInHierarchy_;
}

void GameObject::Attach(std::shared_ptr<Component> component) {
    component->gameObject_ = this;
    framePasses_ |= component->framePasses_;
    if ((framePasses_ & ~listedPasses_ & kEveryFramePassBit) != 0) scene_->JoinPasses(*this);
    Component& c = *component;
    components_.push_back(std::move(component));
    if (activeInHierarchy_) scene_->Activate(c);
}

void GameObject::RefreshActive() {
    // Pre-order, so that each object sees its parent's new state. Holding owners keeps
    // the walk safe if a callback re-parents something on the way.
    std::vector<std::shared_ptr<GameObject>> subtree;
    subtree.push_back(std::static_pointer_cast<GameObject>(shared_from_this()));
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        const Transform& t = subtree[i]->transform();
        for (std::size_t k = 0; k < t.childCount(); ++k)
            subtree.push_back(std::static_pointer_cast<GameObject>(
                t.GetChild(k).gameObject().shared_from_this()));
    }
    // The whole subtree takes its new state before any callback runs, so that an Awake
    // finds the objects below (and beside) it already active, as a loaded scene has them.
    std::vector<std::pair<std::shared_ptr<GameObject>, bool>> changed;
    for (const auto& go : subtree) {
        const bool now = go->ComputeActive();
        if (now == go->activeInHierarchy_) continue;
        go->activeInHierarchy_ = now;
        changed.emplace_back(go, now);
    }
    for (const auto& [go, now] : changed) {
        const std::size_t count = go->components_.size();
        for (std::size_t j = 0; j < count && j < go->components_.size(); ++j) {
            Component& c = *go->components_[j];
            if (now != go->activeInHierarchy_) break;  // a callback flipped it back
            if (now)
                scene_->Activate(c);
            else
                scene_->Deactivate(c);
        }
    }
}

}  // namespace engine
