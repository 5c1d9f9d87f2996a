#pragma once

#include <memory>

namespace engine {

// Base of everything the scene owns (game objects and components). Objects are always
// owned through std::shared_ptr by their scene or game object, which is what lets
// `Ref<T>` observe them without owning them.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // True once the engine has carried out a Destroy of this object (not merely queued it).
    bool IsDestroyed() const { return destroyed_; }
    // True from the moment Destroy was called until the object is gone.
    bool IsDestroyPending() const { return destroyPending_ || destroyed_; }

protected:
    friend class Scene;
    friend class GameObject;
    bool destroyed_ = false;
    bool destroyPending_ = false;
};

}  // namespace engine
