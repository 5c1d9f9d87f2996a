#pragma once

#include <concepts>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Scene.h"

// The one live component of type T in a scene, made on demand. A destroyed instance counts as
// none, so a reloaded scene gets its own.
template <class T>
class MakeSingleton : public engine::Component {
public:
    // The live instance: the one already known, else the first active T of the scene (every
    // other active T is destroyed), else a new object carrying a new T.
    static T& Instance(engine::Scene& scene) {
        if (T* known = instance.Get(); known != nullptr && !known->IsDestroyPending())
            return *known;
        std::vector<T*> found = scene.FindObjectsOfType<T>();
        if (found.empty()) {
            T& made = scene.CreateGameObject(DefaultName()).template AddComponent<T>();
            instance = engine::Ref<T>(made);
            return made;
        }
        for (std::size_t i = 1; i < found.size(); ++i) scene.Destroy(found[i]->gameObject());
        instance = engine::Ref<T>(*found[0]);
        return *found[0];
    }
    // The known instance, or nullptr when none is alive.
    static T* Instance() { return instance.Get(); }
    // Makes `value` the instance; an empty or destroyed value is ignored.
    static void SetInstance(const engine::Ref<T>& value) {
        if (value) instance = value;
    }

protected:
    static inline engine::Ref<T> instance;

private:
    static const char* DefaultName() { return "Singleton"; }
};
