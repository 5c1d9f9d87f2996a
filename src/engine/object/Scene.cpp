/*
 * Runs the life cycle of game objects and their components: creation, activation, the per-frame
 * passes and destruction. New objects are appended to objects_ and activated through
 * RefreshActive; Activate then queues each enabled component's Start, and passes skip a component
 * until RunPendingStarts has started it. Destroy only marks and queues. FlushDestroys later runs
 * the callbacks and drops the owning pointers, so raw pointers held by a running pass stay valid
 * until then. User callbacks may re-enter the scene at nearly any point, which is why flags are
 * set before calls, conditions are checked again after them and queues are swapped out before they
 * are walked.
 */
#include "engine/object/Scene.h"

#include <algorithm>
#include <bit>

#include "engine/log/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/TimedCalls.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(engine),
      name_(std::move(name)),
      buildIndex_(buildIndex),
      routines_(std::make_unique<RoutineScheduler>(engine.time())),
      timedCalls_(std::make_unique<TimedCalls>(engine.time())) {}

// Destroying the objects here, in the destructor body, means their callbacks still find routines_,
// timedCalls_ and systems_ alive; members are torn down only after the body ends.
Scene::~Scene() { DestroyAll(); }

void Scene::Release() {
    if (!held_) return;
    held_ = false;
    // RootObjects returns a snapshot, so a root made by an Awake during this walk is not visited
    // here; it was activated by its own creation call.
    for (GameObject* root : RootObjects())
        if (!root->IsDestroyPending()) root->RefreshActive();
}

// --- Creation -------------------------------------------------------------------------------

GameObject& Scene::NewObject(std::string objectName, Transform* parent) {
    auto go = std::make_shared<GameObject>(*this, std::move(objectName));
    GameObject& ref = *go;
    // Sequence numbers only grow and objects_ is only appended to, so objects_ is always sorted by
    // sequence_. MergeJoiningObjects uses the same number to keep the pass lists in creation
    // order.
    ref.sequence_ = nextSequence_++;
    objects_.push_back(std::move(go));
    // The link is made directly on both sides, before anything is activated. The caller must still
    // call RefreshActive, which then sees the object in its final place.
    if (parent != nullptr) {
        ref.transform_->parent_ = parent;
        parent->children_.push_back(ref.transform_);
    }
    return ref;
}

GameObject& Scene::CreateGameObject(std::string objectName, Transform* parent) {
    GameObject& go = NewObject(std::move(objectName), parent);
    go.RefreshActive();
    return go;
}

GameObject& Scene::Instantiate(const Prefab& prefab, Transform* parent) {
    return InstantiateAt(prefab, parent, nullptr);
}

GameObject& Scene::Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation,
                               Transform* parent) {
    const Pose pose{position, rotation};
    return InstantiateAt(prefab, parent, &pose);
}

GameObject& Scene::InstantiateAt(const Prefab& prefab, Transform* parent, const Pose* worldPose) {
    // A template named "Crate" gives a root named "Crate(Clone)"; one without a name gives
    // "GameObject". The root starts without a parent even when one was passed, and is attached
    // after the builder has run.
    GameObject& root =
        NewObject(prefab.name().empty() ? "GameObject" : prefab.name() + "(Clone)", nullptr);
    root.building_ = true;
    prefab.Build(root);
    if (parent != nullptr) root.transform().SetParent(parent, false);
    // The pose is in world space, so it is applied after parenting; set earlier, it would be
    // shifted by the parent's own transform. Both steps come before RefreshActive, so Awake
    // already sees the final parent and position.
    if (worldPose != nullptr) {
        root.transform().SetPosition(worldPose->position);
        root.transform().SetRotation(worldPose->rotation);
    }
    root.building_ = false;
    root.RefreshActive();
    return root;
}

// --- Activation -----------------------------------------------------------------------------

void Scene::Activate(Component& c) {
    // The order is Awake, OnEnable, then a queued Start. Awake runs once, even for a disabled
    // component, while the other two need enabled_.
    if (c.IsDestroyPending()) return;
    GameObject& go = c.gameObject();
    if (!c.awoken_) {
        // Set before the call, so that an Awake which causes another activation does not run a
        // second time.
        c.awoken_ = true;
        c.Guard("Awake", [&] { c.Awake(); });
        // Awake may have switched the object off or destroyed it. Returning here leaves OnEnable
        // and Start to a later activation.
        if (!go.activeInHierarchy() || c.IsDestroyPending()) return;
    }
    // onEnableCalled_ keeps the callbacks paired: OnEnable is not repeated without an OnDisable
    // between, and OnDisable runs only after an OnEnable.
    if (c.enabled_ && !c.onEnableCalled_) {
        c.onEnableCalled_ = true;
        c.Guard("OnEnable", [&] { c.OnEnable(); });
    }
    if (c.enabled_ && !c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        QueueStart(c);
    }
}

void Scene::Deactivate(Component& c) {
    if (c.onEnableCalled_) {
        c.onEnableCalled_ = false;
        c.Guard("OnDisable", [&] { c.OnDisable(); });
    }
    // Stopped after OnDisable, so routines started by that callback end too. Timed calls are left
    // running here; they are cancelled only on destruction.
    routines_->StopAll(c);
}

// --- Destruction ----------------------------------------------------------------------------

void Scene::Destroy(Object& target) {
    if (target.IsDestroyPending()) return;
    ++structureVersion_;
    if (auto* go = dynamic_cast<GameObject*>(&target)) {
        // The whole subtree stops taking part in the frame at once. Each member is queued
        // too (after the root), so that one moved out of the tree before the flush still goes.
        std::vector<GameObject*> stack{go};
        // The root is popped first and so queued first. A member that was already queued gets a
        // second entry, which does no harm because DestroyNow returns early for a destroyed
        // target.
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            g->destroyPending_ = true;
            pendingDestroys_.push_back(g->weak_from_this());
            for (std::size_t k = 0; k < g->transform().childCount(); ++k)
                stack.push_back(&g->transform().GetChild(k).gameObject());
        }
        return;
    } else if (auto* c = dynamic_cast<Component*>(&target)) {
        if (dynamic_cast<Transform*>(c) != nullptr) {
            Debug::LogError("Can't destroy Transform component of '" + c->gameObject().name +
                            "'. Destroy the GameObject instead.");
            return;
        }
        c->destroyPending_ = true;
    }
    pendingDestroys_.push_back(target.weak_from_this());
}

void Scene::Destroy(Object& target, float seconds) {
    if (seconds <= 0) {
        Destroy(target);
        return;
    }
    // The delay is turned into an absolute time: 2.5 seconds asked for at time 12 is due at 14.5,
    // and goes in the first flush that reaches it. The weak pointer lets the target be destroyed
    // earlier by other means.
    timedDestroys_.push_back({target.weak_from_this(), engine_.time().timeAsDouble + seconds});
}

void Scene::DestroyComponent(Component& c) {
    // Erasing the component from the list below may drop its last other owner, so this one keeps
    // it alive until the function returns.
    auto keep = c.shared_from_this();
    if (c.onEnableCalled_) {
        c.onEnableCalled_ = false;
        c.Guard("OnDisable", [&] { c.OnDisable(); });
    }
    // A component that never had its Awake gets no OnDestroy either.
    if (c.awoken_) c.Guard("OnDestroy", [&] { c.OnDestroy(); });
    // Cleared after both callbacks, so that routines and timed calls they started are removed as
    // well.
    routines_->StopAll(c);
    timedCalls_->Cancel(c);
    c.destroyed_ = true;
    auto& list = c.gameObject().components_;
    std::erase_if(list, [&](const std::shared_ptr<Component>& p) { return p.get() == &c; });
}

void Scene::DestroyObjectTree(GameObject& root) {
    // The callbacks may hang new objects under dying ones (or move objects in): those go
    // with the tree, in a further round. The last round runs no callbacks, so that an
    // OnDestroy that always makes another child cannot keep the flush going for ever.
    constexpr int kRounds = 8;
    std::vector<std::shared_ptr<GameObject>> dying;  // owners, until the links are cut
    std::vector<std::shared_ptr<GameObject>> order;
    for (int round = 0; round < kRounds; ++round) {
        const bool callbacks = round + 1 < kRounds;
        // Children first, so a parent's OnDestroy still finds its own components intact.
        order.clear();
        order.push_back(std::static_pointer_cast<GameObject>(root.shared_from_this()));
        // The list grows while it is walked, giving parents before children. For a root A with
        // children B and C, and D under B, it holds A, B, C, D, and the reverse walk below handles
        // D, C, B, A.
        for (std::size_t i = 0; i < order.size(); ++i) {
            const Transform& t = order[i]->transform();
            for (std::size_t k = 0; k < t.childCount(); ++k)
                order.push_back(std::static_pointer_cast<GameObject>(
                    t.GetChild(k).gameObject().shared_from_this()));
        }
        // Links inside the tree are not cut between rounds, so a later round walks through
        // destroyed members to reach objects newly hung under them. Only those new objects remain
        // after this erase; if there are none, the work is done.
        std::erase_if(order, [](const std::shared_ptr<GameObject>& go) { return go->destroyed_; });
        if (order.empty()) break;
        // Marked before any callback runs, so a Destroy called on a member of the tree returns at
        // once instead of queuing it again.
        for (auto& go : order) go->destroyPending_ = true;
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            GameObject& go = **it;
            // The count is fixed, so components added by an OnDisable are not disabled in this
            // loop. The OnDestroy loop below reads the size afresh and does reach them.
            const std::size_t count = go.components_.size();
            for (std::size_t j = 0; callbacks && j < count && j < go.components_.size(); ++j) {
                Component& c = *go.components_[j];
                if (c.onEnableCalled_) {
                    c.onEnableCalled_ = false;
                    c.Guard("OnDisable", [&] { c.OnDisable(); });
                }
            }
            for (std::size_t j = 0; callbacks && j < go.components_.size(); ++j) {
                Component& c = *go.components_[j];
                if (c.awoken_ && !c.destroyed_) c.Guard("OnDestroy", [&] { c.OnDestroy(); });
            }
            for (auto& c : go.components_) {
                routines_->StopAll(*c);
                timedCalls_->Cancel(*c);
                c->destroyed_ = true;
            }
            // Written directly rather than through RefreshActive, since the disable callbacks have
            // already had their turn.
            go.activeInHierarchy_ = false;
            go.destroyed_ = true;
        }
        dying.insert(dying.end(), order.begin(), order.end());
    }
    // No live transform may keep a link to one that is about to be freed: the root leaves
    // its parent, and so does any member a callback moved under a live object.
    for (auto& go : dying) {
        Transform& t = go->transform();
        // A link between two destroyed objects is left as it is; only a parent that lives on would
        // be left with a dangling child.
        if (t.parent_ != nullptr && !t.parent_->gameObject().destroyed_) {
            std::erase(t.parent_->children_, &t);
            t.parent_ = nullptr;
        }
    }
    // The objects stay in objects_ and the pass lists, marked destroyed, until FlushDestroys
    // removes them. Erasing here would shift lists that a caller may be walking.
    objectsErased_ = true;
}

void Scene::DestroyNow(Object& target) {
    if (target.IsDestroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(&target))
        DestroyObjectTree(*go);
    else if (auto* c = dynamic_cast<Component*>(&target))
        DestroyComponent(*c);
}

void Scene::FlushDestroys() {
    const double now = engine_.time().timeAsDouble;
    for (auto& timed : timedDestroys_) {
        // The small tolerance absorbs rounding in summed frame times: a target due at 14.5 goes
        // when the clock reads 14.4999995, not a frame later.
        if (timed.due <= now + 1e-6) {
            // This only queues the target, so it is carried out by the passes below in the same
            // flush. The reset marks the entry as spent, and the erase then removes it along with
            // entries whose target died earlier.
            if (auto target = timed.target.lock()) Destroy(*target);
            timed.target.reset();
        }
    }
    std::erase_if(timedDestroys_, [](const TimedDestroy& t) { return t.target.expired(); });

    // OnDestroy may destroy more; those go in the same flush.
    for (int pass = 0; pass < 8 && !pendingDestroys_.empty(); ++pass) {
        destroysScratch_.clear();
        // Callbacks append to pendingDestroys_ while the scratch list is walked, so the two must
        // be separate. What is still queued after the last pass waits for the next flush.
        std::swap(destroysScratch_, pendingDestroys_);
        for (auto& weak : destroysScratch_)
            if (auto target = weak.lock()) DestroyNow(*target);
    }
    destroysScratch_.clear();
    if (objectsErased_) {
        objectsErased_ = false;
        // The pass lists hold raw pointers and must be filtered before objects_ lets go of the
        // owners, because the test reads destroyed_ from the object itself.
        for (auto& list : passObjects_)
            std::erase_if(list, [](const GameObject* go) { return go->destroyed_; });
        std::erase_if(objects_,
                      [](const std::shared_ptr<GameObject>& go) { return go->destroyed_; });
    }
}

void Scene::DestroyAll() {
    // An OnDestroy that calls DestroyAll again returns here instead of starting a nested teardown.
    if (tearingDown_) return;
    tearingDown_ = true;
    // Objects go before systems: their OnDestroy may still unregister from a system.
    for (auto root : RootObjects()) DestroyObjectTree(*root);
    // Objects made by OnDestroy callbacks during teardown.
    for (int pass = 0; pass < 4; ++pass) {
        // Destroyed objects are still in objects_ but RootObjects leaves them out, so each pass
        // sees only newly made roots. Any left after the last pass are released by the clear below
        // without callbacks.
        auto roots = RootObjects();
        if (roots.empty()) break;
        for (auto root : roots) DestroyObjectTree(*root);
    }
    for (auto& list : passObjects_) list.clear();
    joiningObjects_.clear();
    objects_.clear();
    pendingDestroys_.clear();
    pendingStarts_.clear();
    systems_.clear();
    tearingDown_ = false;
}

// --- Finding --------------------------------------------------------------------------------

GameObject* Scene::Find(std::string_view objectName) const {
    // An object stops being found as soon as Destroy marks it, although it stays in objects_ until
    // the flush.
    for (const auto& go : objects_)
        if (!go->IsDestroyPending() && go->activeInHierarchy() && go->name == objectName)
            return go.get();
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& go : objects_)
        if (!go->IsDestroyPending() && go->activeInHierarchy() && go->tag == tag) return go.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& go : objects_)
        if (!go->IsDestroyPending() && go->activeInHierarchy() && go->tag == tag)
            found.push_back(go.get());
    return found;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    // Objects waiting for destruction are included, unlike in the searches above: DestroyAll needs
    // them, and Release filters them itself.
    for (const auto& go : objects_)
        if (!go->destroyed_ && go->transform().parent() == nullptr) roots.push_back(go.get());
    return roots;
}

// --- Frame phases ---------------------------------------------------------------------------

void Scene::JoinPasses(GameObject& go) { joiningObjects_.push_back(go.weak_from_this()); }

void Scene::MergeJoiningObjects() {
    for (auto& weak : joiningObjects_) {
        const auto object = weak.lock();
        if (!object) continue;
        auto& go = static_cast<GameObject&>(*object);
        if (go.destroyed_) continue;
        for (std::size_t bit = 0; bit < passObjects_.size(); ++bit) {
            const auto mask = static_cast<std::uint8_t>(1u << bit);
            // Skipping passes where the object is already listed means an object queued several
            // times still appears once per list.
            if ((go.framePasses_ & mask) == 0 || (go.listedPasses_ & mask) != 0) continue;
            auto& list = passObjects_[bit];
            // Inserted by creation order, not by joining order: with sequences 3, 7 and 9 listed,
            // an object with sequence 5 goes between 3 and 7, even if it gained the pass long
            // after 9 did.
            const auto at = std::upper_bound(
                list.begin(), list.end(), go.sequence_,
                [](std::uint64_t s, const GameObject* o) { return s < o->sequence_; });
            list.insert(at, &go);
            go.listedPasses_ |= mask;
        }
    }
    joiningObjects_.clear();
}

// Every live component, or, given one pass, those that take part in it.
template <class Fn>
void Scene::ForEachLiveComponent(std::uint8_t pass, Fn&& fn) {
    const auto visit = [&](GameObject* go) {
        if ((go->framePasses_ & pass) == 0 && pass != kEveryPass) return;
        if (go->destroyPending_ || !go->activeInHierarchy_) return;
        // Components added during the visit lie beyond this count and wait for a later pass. The
        // second test in the loop covers a list that shrank meanwhile.
        const std::size_t componentCount = go->components_.size();
        for (std::size_t j = 0; j < componentCount && j < go->components_.size(); ++j) {
            // Checked for each component, because the callback just run may have switched off or
            // destroyed the whole object.
            if (!go->activeInHierarchy_ || go->destroyPending_) break;
            Component* c = go->components_[j].get();
            if (pass != kEveryPass && (c->framePasses_ & pass) == 0) continue;
            if (c->destroyPending_ || !c->enabled_ || !c->started_) continue;
            fn(*c);
        }
    };
    if (pass == kEveryPass) {
        const std::size_t objectCount = objects_.size();  // objects made now join the next pass
        for (std::size_t i = 0; i < objectCount && i < objects_.size(); ++i)
            visit(objects_[i].get());
        return;
    }
    // A callback may start a pass inside another one. Merging then would insert into a list the
    // outer loop is indexing, so joiners wait until no pass is running.
    if (passesRunning_ == 0 && !joiningObjects_.empty()) MergeJoiningObjects();
    // The pass must be a single bit, whose position is the list index: a pass value of 4 has two
    // trailing zeros and selects list 2.
    const auto& list = passObjects_[static_cast<std::size_t>(std::countr_zero(pass))];
    struct Running {
        int& depth;
        explicit Running(int& d) : depth(d) { ++depth; }
        // Counting down in a destructor keeps the depth right on every way out, including an
        // exception; a depth stuck above zero would stop joiners from being merged.
        ~Running() { --depth; }
    } running(passesRunning_);
    // The list only changes between passes: joiners wait, and destroyed objects leave it at
    // the end of the frame.
    for (std::size_t i = 0; i < list.size(); ++i) visit(list[i]);
}

void Scene::RunPendingStarts() {
    // Repeats until the queue is empty, so a component activated by another's Start gets its own
    // Start in this same call.
    while (!pendingStarts_.empty()) {
        startsScratch_.clear();
        std::swap(startsScratch_, pendingStarts_);
        for (auto& weak : startsScratch_) {
            auto object = weak.lock();
            if (!object) continue;
            auto& c = static_cast<Component&>(*object);
            // Cleared before the checks, so a component skipped because it is inactive can be
            // queued again by its next activation.
            c.startQueued_ = false;
            if (c.started_ || c.IsDestroyPending() || c.gameObject().IsDestroyPending() ||
                !c.isActiveAndEnabled())
                continue;
            c.started_ = true;
            c.Guard("Start", [&] { c.Start(); });
        }
    }
    startsScratch_.clear();
}

void Scene::FixedUpdate() {
    ForEachLiveComponent(kFixedUpdatePass,
                         [](Component& c) { c.Guard("FixedUpdate", [&] { c.FixedUpdate(); }); });
}

void Scene::StepSystemsFixed(float fixedDeltaTime) {
    // Walked by index because a step may call System and add a system, which can reallocate the
    // vector. The new system is then stepped in the same loop.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->FixedStep(fixedDeltaTime);
}

void Scene::Update() {
    ForEachLiveComponent(kUpdatePass, [](Component& c) { c.Guard("Update", [&] { c.Update(); }); });
    // Components in the drawn pass get the same Update callback, but only while the engine is
    // drawing, and after the ordinary pass has finished.
    if (engine_.drawing())
        ForEachLiveComponent(kDrawnUpdatePass,
                             [](Component& c) { c.Guard("Update", [&] { c.Update(); }); });
}

void Scene::StepTimers() {
    routines_->Step();
    timedCalls_->Step();
}

void Scene::Animate(float deltaTime, float unscaledDeltaTime) {
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i].second->Animate(deltaTime, unscaledDeltaTime);
}

void Scene::LateUpdate() {
    ForEachLiveComponent(kLateUpdatePass,
                         [](Component& c) { c.Guard("LateUpdate", [&] { c.LateUpdate(); }); });
    // Systems come last so that they see the transforms as LateUpdate left them.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->LateStep();
}

void Scene::OnGUI() {
    ForEachLiveComponent(kGuiPass, [](Component& c) { c.Guard("OnGUI", [&] { c.OnGUI(); }); });
}

void Scene::BroadcastApplicationPause(bool paused) {
    // This walks all objects instead of a pass list, yet the usual conditions hold: a component
    // that is disabled or has not started is not told.
    ForEachLiveComponent(kEveryPass, [paused](Component& c) {
        c.Guard("OnApplicationPause", [&] { c.OnApplicationPause(paused); });
    });
}

void Scene::BroadcastApplicationQuit() {
    ForEachLiveComponent(kEveryPass, [](Component& c) {
        c.Guard("OnApplicationQuit", [&] { c.OnApplicationQuit(); });
    });
}

}  // namespace engine
