/*
 * Recycles copies of one prefab by moving weak references between an idle and a taken list. Take
 * pops an idle copy or builds one, and Give parks it again under an inactive holder. Instances can
 * be destroyed behind the pool's back, so Take, Give and Prewarm prune both lists first, while the
 * counts filter instead.
 */
#include "engine/object/ObjectPool.h"

#include <algorithm>
#include <utility>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"

namespace engine {

namespace {
// Alive and not on its way out: the only instances a pool may hand out or count.
bool Usable(const Ref<GameObject>& ref) {
    const GameObject* go = ref.Get();
    return go != nullptr && !go->IsDestroyPending();
}
}  // namespace

ObjectPool::ObjectPool(ObjectPoolDef def) : prefab(std::move(def.prefab)), prewarm_(def.prewarm) {}

void ObjectPool::Awake() { Prewarm(prewarm_); }

Transform& ObjectPool::Holder() {
    // A holder that was destroyed in the meantime is replaced by a fresh one.
    if (!Usable(holder_)) {
        GameObject& holder = scene().CreateGameObject(gameObject().name + " (idle)", &transform());
        holder.SetActive(false);
        holder_ = Ref<GameObject>(holder);
    }
    return holder_->transform();
}

GameObject& ObjectPool::Build() {
    // Built under the inactive holder, so nothing of the copy wakes until it is activated.
    GameObject& go = scene().Instantiate(prefab, &Holder());
    // The copy's own flag goes off too; otherwise it would become active on leaving the holder,
    // whatever Take's `activate` says.
    go.SetActive(false);
    return go;
}

void ObjectPool::Prune() {
    std::erase_if(idle_, [](const Ref<GameObject>& r) { return !Usable(r); });
    std::erase_if(taken_, [](const Ref<GameObject>& r) { return !Usable(r); });
}

GameObject& ObjectPool::Take(Transform* parent, bool activate) {
    Prune();
    GameObject* go = nullptr;
    if (!idle_.empty()) {
        // Prune has just dropped the dead references, so this is not null.
        go = idle_.back().Get();
        idle_.pop_back();
    } else {
        go = &Build();
    }
    taken_.push_back(Ref<GameObject>(*go));
    // Parenting comes before activation, so callbacks run by SetActive find the instance in its
    // new place.
    go->transform().SetParent(parent, false);
    if (activate) go->SetActive(true);
    return *go;
}

bool ObjectPool::Give(GameObject& instance) {
    if (instance.IsDestroyPending()) return false;  // on its way out: nothing to keep
    Prune();
    const auto it = std::find(taken_.begin(), taken_.end(), Ref<GameObject>(instance));
    if (it == taken_.end()) {
        const bool idle =
            std::find(idle_.begin(), idle_.end(), Ref<GameObject>(instance)) != idle_.end();
        Debug::LogWarning("'" + instance.name + "' was not given back to the pool '" +
                          gameObject().name +
                          "': " + (idle ? "it is already back." : "it was not taken from it."));
        return false;
    }
    // Leaves the list before SetActive, whose OnDisable callbacks may call the pool again and
    // invalidate `it`.
    taken_.erase(it);
    instance.SetActive(false);
    instance.transform().SetParent(&Holder(), false);
    idle_.push_back(Ref<GameObject>(instance));
    return true;
}

// With 2 idle and a count of 5, three are built; a count of 2 or less builds none.
void ObjectPool::Prewarm(int count) {
    Prune();
    while (static_cast<int>(idle_.size()) < count) idle_.push_back(Ref<GameObject>(Build()));
}

void ObjectPool::Clear() {
    // Destroy only marks and queues, so the instances outlive this loop.
    for (const Ref<GameObject>& r : idle_)
        if (GameObject* go = r.Get()) scene().Destroy(*go);
    idle_.clear();
}

int ObjectPool::idleCount() const {
    return static_cast<int>(std::count_if(idle_.begin(), idle_.end(), Usable));
}

int ObjectPool::takenCount() const {
    return static_cast<int>(std::count_if(taken_.begin(), taken_.end(), Usable));
}

}  // namespace engine
