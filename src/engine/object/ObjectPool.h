#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"

namespace engine {

class GameObject;
class Transform;

// How a pool starts; filled with designated initialisers.
struct ObjectPoolDef {
    // The template every instance is made from.
    Prefab prefab;
    // Instances made ahead, when the pool wakes, so the first takes build nothing.
    int prewarm = 0;
};

// Instances of one template, made once and used again: Take hands out an idle instance (or
// builds a new one) under a parent, Give takes it back. A given-back instance is deactivated,
// not destroyed, and waits under the pool's own inactive holder. An instance destroyed by
// anyone, taken or idle, is simply forgotten and never handed out again. Destroying the pool's
// object destroys the idle instances with it; taken ones live on as ordinary objects.
class ObjectPool : public Component {
public:
    explicit ObjectPool(ObjectPoolDef def = {});

    // The template of new instances.
    Prefab prefab;

    // An instance under `parent` (the scene root when null), placed by its local pose, and
    // active unless `activate` is false (then the caller activates it once it is set up).
    GameObject& Take(Transform* parent = nullptr, bool activate = true);
    // Takes the instance back: deactivated and parked. False, with nothing changed, for an
    // object that is not a taken instance of this pool (a stranger, or one already given
    // back: both logged as a warning) and for one that is being destroyed.
    bool Give(GameObject& instance);
    // Makes idle instances until `count` are waiting.
    void Prewarm(int count);
    // Destroys every idle instance.
    void Clear();

    // Instances waiting to be taken.
    int idleCount() const;
    // Instances handed out and not given back (nor destroyed).
    int takenCount() const;

protected:
    void Awake() override;

private:
    // The inactive object idle instances wait under (made on first use).
    Transform& Holder();
    GameObject& Build();
    void Prune();

    int prewarm_;
    Ref<GameObject> holder_;
    std::vector<Ref<GameObject>> idle_;
    std::vector<Ref<GameObject>> taken_;
};

}  // namespace engine
