/*
 * Draws a message as a small tree of objects in the active scene (a canvas, a rounded box in it, a
 * label in the box) and takes it down by the clock. Show keeps the root in toast_ and the end time
 * in ends_; Step reads both and destroys the root.
 */
#include "engine/platform/ScreenToast.h"

#include "engine/object/Scene.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

ScreenToast::ScreenToast(Engine& engine) : engine_(engine) {}

void ScreenToast::Show(const std::string& text, double seconds) {
    Scene* scene = engine_.scenes().activeScene();
    // With no active scene nothing is shown, and an earlier toast keeps its own end time.
    if (scene == nullptr) return;
    // Destroyed through its own scene, which need not be the active one any more.
    if (GameObject* old = toast_.Get()) old->scene().Destroy(*old);
    GameObject& root = scene->CreateGameObject("ScreenToast");
    root.AddComponent<Canvas>().sortingOrder = 10000;  // above every game canvas
    GameObject& box = scene->CreateGameObject("Box", &root.transform());
    // A link is longer than "Copied to clipboard": the box widens for it, within the screen.
    const float width = text.size() > 24 ? 1000.0f : 600.0f;
    box.AddComponent<RectTransform>().Place({0.5f, 0.12f}, {width, 104});
    auto& background = box.AddComponent<Image>();
    background.color = Color(0.08f, 0.09f, 0.12f, 0.88f);
    background.cornerRadius = 52;
    background.raycastTarget = false;
    GameObject& label = scene->CreateGameObject("Label", &box.transform());
    label.AddComponent<RectTransform>().Stretch();
    auto& line = label.AddComponent<Text>();
    line.text = text;
    line.fontSize = text.size() > 24 ? 30 : 40;
    line.alignment = TextAnchor::MiddleCenter;
    line.SetColor(Color::white());
    line.raycastTarget = false;
    toast_ = root;
    // Shown at 10.0 for 2 seconds, the toast goes at the first Step at 12.0 or later.
    ends_ = engine_.time().unscaledTime + seconds;
}

void ScreenToast::Step() {
    GameObject* toast = toast_.Get();
    if (toast == nullptr || engine_.time().unscaledTime < ends_) return;
    toast->scene().Destroy(*toast);
    toast_.Reset();
}

}  // namespace engine
