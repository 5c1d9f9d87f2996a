#include "engine/object/GameObject.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/object/Scene.h"

namespace engine {

namespace {

// A list whose first N items live on the stack: switching a small subtree on or off is
// frequent, and each walk needs its own lists, since a callback may start another walk.
template <class T, std::size_t N>
class InlineList {
public:
    void push_back(T value) {
        if (size_ < N)
            inline_[size_] = std::move(value);
        else
            more_.push_back(std::move(value));
        ++size_;
    }
    T& operator[](std::size_t i) { return i < N ? inline_[i] : more_[i - N]; }
    std::size_t size() const { return size_; }

private:
    std::array<T, N> inline_{};
    std::vector<T> more_;
    std::size_t size_ = 0;
};

}  // namespace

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
    InlineList<std::shared_ptr<GameObject>, 32> subtree;
    subtree.push_back(std::static_pointer_cast<GameObject>(shared_from_this()));
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        const Transform& t = subtree[i]->transform();
        for (std::size_t k = 0; k < t.childCount(); ++k)
            subtree.push_back(std::static_pointer_cast<GameObject>(
                t.GetChild(k).gameObject().shared_from_this()));
    }
    // The whole subtree takes its new state before any callback runs, so that an Awake
    // finds the objects below (and beside) it already active, as a loaded scene has them.
    InlineList<std::pair<std::shared_ptr<GameObject>, bool>, 32> changed;
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        const std::shared_ptr<GameObject>& go = subtree[i];
        const bool now = go->ComputeActive();
        if (now == go->activeInHierarchy_) continue;
        go->activeInHierarchy_ = now;
        changed.push_back({go, now});
    }
    for (std::size_t i = 0; i < changed.size(); ++i) {
        const auto& [go, now] = changed[i];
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
