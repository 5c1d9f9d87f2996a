#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine {

class GameObject;

// A template: a builder that fills a fresh root object with components and children.
// Scene::Instantiate runs it with the copy held inactive, then wakes the whole copy at once.
class Prefab {
public:
    using Builder = std::function<void(GameObject& root)>;

    Prefab() = default;
    Prefab(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& name() const { return name_; }
    bool valid() const { return static_cast<bool>(build_); }
    void Build(GameObject& root) const {
        if (build_) build_(root);
    }

private:
    std::string name_;
    Builder build_;
};

}  // namespace engine
