/*
 * Connects a component to its surroundings: the scene, engine and clock are all reached through
 * the owning game object, so those accessors need an attached component. Routines and timed calls
 * are kept by the scene's schedulers, with this component passed as the owner. Named methods live
 * here in a small table that is searched by name, and the error texts combine the object's name
 * with the dynamic type.
 */
#include "engine/object/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/runtime/Engine.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/TimedCalls.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
Scene& Component::scene() const { return gameObject_->scene(); }
Engine& Component::engine() const { return gameObject_->scene().engine(); }
const Time& Component::time() const { return engine().time(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ != nullptr && gameObject_->activeInHierarchy();
}

// With no object, an inactive one or a pending destroy, only the flag changes and no callback runs
// from here.
void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (gameObject_ == nullptr || !gameObject_->activeInHierarchy() || IsDestroyPending()) return;
    if (value) {
        scene().Activate(*this);
    } else if (onEnableCalled_) {
        // OnDisable runs only to pair an earlier OnEnable; clearing the flag first means a nested
        // disable from inside the callback does not run it again.
        onEnableCalled_ = false;
        OnDisable();
    }
}

RoutineHandle Component::StartCoroutine(Routine routine, std::string_view name) {
    if (!gameObject_->activeInHierarchy()) {
        Debug::LogError("Coroutine '" + std::string(name) +
                        "' couldn't be started because the game object '" + gameObject_->name +
                        "' is inactive!");
        return {};
    }
    return scene().routines().Start(*this, std::move(routine), name);
}

void Component::StopCoroutine(RoutineHandle handle) { scene().routines().Stop(handle); }
void Component::StopCoroutine(std::string_view name) { scene().routines().Stop(*this, name); }
void Component::StopAllCoroutines() { scene().routines().StopAll(*this); }

void Component::Invoke(std::string_view name, float delay) {
    scene().timedCalls().Invoke(*this, name, delay);
}
void Component::InvokeRepeating(std::string_view name, float delay, float rate) {
    scene().timedCalls().InvokeRepeating(*this, name, delay, rate);
}
void Component::CancelInvoke() { scene().timedCalls().Cancel(*this); }
void Component::CancelInvoke(std::string_view name) { scene().timedCalls().Cancel(*this, name); }
bool Component::IsInvoking(std::string_view name) const {
    return scene().timedCalls().IsInvoking(*this, name);
}
bool Component::IsInvoking() const { return scene().timedCalls().IsInvoking(*this); }

void Component::RegisterMethod(std::string_view name, std::function<void()> method) {
    for (auto& m : methods_) {
        if (m->name == name) {
            m->call = std::move(method);
            return;
        }
    }
    // Each entry has its own allocation, so a pointer from FindMethod survives growth of the
    // vector; registering the same name again replaces the function behind that pointer.
    methods_.push_back(
        std::make_unique<NamedMethod>(NamedMethod{std::string(name), std::move(method)}));
}

const std::function<void()>* Component::FindMethod(std::string_view name) const {
    for (const auto& m : methods_)
        if (m->name == name) return &m->call;
    return nullptr;
}

void Component::ReportUnknownMethod(std::string_view name) const {
    Debug::LogError("Trying to Invoke method: " + TypeName() + "." + std::string(name) +
                    " couldn't be called.");
}

std::string Component::Describe(std::string_view callback) const {
    std::string text(callback);
    text += " of '";
    text += gameObject_ != nullptr ? gameObject_->name : std::string("?");
    text += "' (";
    text += TypeName();
    text += ")";
    return text;
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter. If it fails, the
    // mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : mangled;
    const auto colon = full.rfind("::");
    // Keeps what follows the last "::": in "engine::Transform" it is found at 6, so the text from
    // 8 on, "Transform", is returned.
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace engine
