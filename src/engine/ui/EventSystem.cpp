/*
 * Turns each frame's pointer states and navigation keys into calls on UI handlers. Update takes
 * pointers first and keys last: a press raycasts, climbs from the topmost hit to a handler,
 * selects it and records it in presses_, and later drags, the release and a possible click go to
 * that recorded handler. Keys act on the same selection through LiveFocus, which falls back on
 * focusHistory_ when the selected element can no longer take the focus. A handler may disable this
 * component midway, so enabled() is tested again between steps.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/object/Layers.h"
#include "engine/object/Scene.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/PointerRaycaster.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRegistry.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

// Collects at most one hit per node, in walk order. The depth counter advances for skipped nodes
// too, so a hit's depth is its place in the whole walk rather than among the hits.
class RaycastVisitor : public UiTree::Visitor {
public:
    explicit RaycastVisitor(Vector2 point) : point_(point) {}
    void Enter(const UiTree::Node& node) override {
        ++depth_;
        if (node.ui == nullptr || !node.blocksRaycasts ||
            (node.clip != nullptr && !node.clip->Contains(point_)))
            return;
        for (const UiRegistry::Paint& p : node.ui->paints) {
            const Graphic* g = p.graphic;
            if (g == nullptr || !p.owner || !g->enabled() || !g->raycastTarget ||
                g->IsDestroyPending())
                continue;
            // Tested once an eligible graphic is found. The area belongs to the node, not the
            // graphic, so a miss here rules out the node's other graphics as well.
            if (!node.space.Contains(point_)) break;
            hits.push_back({Ref<GameObject>(node.object),
                            node.object.layer,
                            node.sortingOrder,
                            depth_,
                            point_,
                            {},
                            0});
            break;
        }
    }
    std::vector<RaycastResult> hits;

private:
    Vector2 point_;
    int depth_ = 0;
};

PointerEventData MakeData(const PointerState& p, Vector2 pressPosition, const RaycastResult* hit) {
    return {.pointerId = p.id,
            .position = p.position,
            .delta = p.delta,
            .pressPosition = pressPosition,
            .hit = hit != nullptr ? hit->gameObject : Ref<GameObject>(),
            .raycaster = hit != nullptr ? hit->raycaster : Ref<Component>()};
}

// Neither the component nor its object is queued for destruction.
bool NotDying(const Component& c) {
    return !c.IsDestroyPending() && !c.gameObject().IsDestroyPending();
}

}  // namespace

EventSystem* EventSystem::Current(const Scene& scene) {
    return scene.FindObjectOfType<EventSystem>();
}

// Hits come back nearest first: UI from top to bottom, then whatever the registered raycasters
// append. Callers rely on this by taking front() as the topmost hit.
std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    RaycastVisitor visitor(screenPoint);
    UiTree::Walk(scene(), visitor);
    // The walk goes bottom to top; later canvases and later objects are drawn over earlier ones.
    std::reverse(visitor.hits.begin(), visitor.hits.end());
    // World objects lie behind all UI.
    if (const auto* registry = scene().FindSystem<UiRegistry>())
        for (const UiRegistry::Raycaster& r : registry->raycasters())
            if (const Component* owner = r.owner.Get();
                owner != nullptr && owner->isActiveAndEnabled())
                r.raycaster->Raycast(screenPoint, visitor.hits);
    // The explicit move is needed because a member of a local object would otherwise be copied on
    // return.
    return std::move(visitor.hits);
}

bool EventSystem::IsPointerOverUi(Vector2 screenPoint) const {
    const auto hits = RaycastAll(screenPoint);
    return std::any_of(hits.begin(), hits.end(),
                       [](const RaycastResult& r) { return r.layer == Layers::UI; });
}

GameObject* EventSystem::selected() const {
    Component* c = selected_.Get();
    return c != nullptr ? &c->gameObject() : nullptr;
}

// Selecting the current handler again changes nothing, so it gets no OnDeselect. The new selection
// and the history are stored before the old handler is told, so its callback already sees the new
// state.
void EventSystem::SetSelected(Component* handler) {
    Component* previous = selected_.Get();
    if (previous == handler) return;
    selected_ = Ref<Component>(handler);
    lostFocusSought_ = false;
    if (previous != nullptr) {
        // A short memory is plenty: screens stack a few deep at most.
        constexpr std::size_t kHistory = 8;
        // Keeps the history free of dead references and duplicates, and of the element now
        // selected. With A, B remembered and C selected, selecting A leaves B, C.
        std::erase_if(focusHistory_, [&](const Ref<Component>& r) {
            return !r || r.Get() == previous || r.Get() == handler;
        });
        if (focusHistory_.size() == kHistory) focusHistory_.erase(focusHistory_.begin());
        focusHistory_.emplace_back(previous);
    }
    if (previous != nullptr)
        if (auto* h = dynamic_cast<PointerHandler*>(previous))
            previous->Guard("OnDeselect", [&] { h->OnDeselect(); });
}

Component* EventSystem::HandlerAt(Vector2 screenPoint) const {
    const auto hits = RaycastAll(screenPoint);
    return FindHandler(hits.empty() ? nullptr : hits.front().gameObject.Get());
}

// Returns the selection only if it can take the focus right now. Otherwise it selects a
// replacement, if there is one, and returns nullptr, so the key press that found the focus lost
// restores it without also moving or submitting.
Component* EventSystem::LiveFocus() {
    const auto candidates = FocusNavigator::Collect(*this);
    const auto isCandidate = [&](const Component* c) {
        return c != nullptr && std::any_of(candidates.begin(), candidates.end(),
                                           [&](const auto& k) { return k.selectable == c; });
    };
    if (Component* now = selected_.Get(); isCandidate(now)) return now;
    // Newest first, so the focus returns to the most recent usable element. SetSelected edits this
    // history and invalidates the iterator, hence the return straight after it.
    for (auto it = focusHistory_.rbegin(); it != focusHistory_.rend(); ++it)
        if (Component* before = it->Get(); isCandidate(before)) {
            SetSelected(before);
            return nullptr;
        }
    // Nothing remembered is usable, so the navigator picks without a starting index (-1); a
    // negative answer leaves the selection as it is.
    if (const int first = FocusNavigator::Pick(candidates, -1, FocusMove::Next); first >= 0)
        SetSelected(candidates[static_cast<std::size_t>(first)].selectable);
    return nullptr;
}

void EventSystem::MoveFocus(FocusMove move) {
    focusVisible_ = true;
    Component* from = LiveFocus();
    if (from == nullptr) return;  // the step brought a lost focus back
    const auto candidates = FocusNavigator::Collect(*this);
    const auto at = std::find_if(candidates.begin(), candidates.end(),
                                 [&](const auto& k) { return k.selectable == from; });
    // Pick works on indices into this list, so the focused element is first turned into its
    // position there. A negative result means no move, and the focus stays.
    const int to =
        FocusNavigator::Pick(candidates, static_cast<int>(at - candidates.begin()), move);
    if (to >= 0) SetSelected(candidates[static_cast<std::size_t>(to)].selectable);
}

void EventSystem::SubmitFocus() {
    focusVisible_ = true;
    if (auto* focus = dynamic_cast<Selectable*>(LiveFocus()); focus != nullptr && NotDying(*focus))
        focus->Guard("OnSubmit", [&] { focus->OnSubmit(); });
}

void EventSystem::ReadKeys() {
    const Input* input = engine().FindModule<Input>();
    // A field being edited (or just ended by its Return) has the keys to itself.
    if (input == nullptr || input->textEditingThisFrame()) return;
    const bool shift = input->GetKey(Key::LeftShift) || input->GetKey(Key::RightShift);
    struct Binding {
        Key key;
        GamepadButton button;
        FocusMove move;
    };
    static constexpr Binding kMoves[] = {
        {Key::UpArrow, GamepadButton::DPadUp, FocusMove::Up},
        {Key::DownArrow, GamepadButton::DPadDown, FocusMove::Down},
        {Key::LeftArrow, GamepadButton::DPadLeft, FocusMove::Left},
        {Key::RightArrow, GamepadButton::DPadRight, FocusMove::Right},
    };
    // Each binding is tested on its own: two directions pressed in one frame make two moves, while
    // a key and its pad button pressed together make one.
    for (const Binding& b : kMoves)
        if (input->GetKeyDown(b.key) || input->GetButtonDown(b.button)) MoveFocus(b.move);
    if (input->GetKeyDown(Key::Tab)) MoveFocus(shift ? FocusMove::Previous : FocusMove::Next);
    if (!enabled()) return;  // a handler switched UI input off
    // One confirm key and one button; Space and Start are left to the screens (a main
    // screen's start, a key the game binds).
    if (input->GetKeyDown(Key::Return) || input->GetButtonDown(GamepadButton::A)) SubmitFocus();
    if (input->GetBackKeyDown()) focusVisible_ = true;
}

// Climbs from the hit object through its parents and stops at the first active handler, so a press
// on a button's label reaches the button. Returns nullptr for no hit or when no handler is found.
Component* EventSystem::FindHandler(GameObject* hit) {
    for (Transform* t = hit != nullptr ? &hit->transform() : nullptr; t != nullptr; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (dynamic_cast<PointerHandler*>(c.get()) != nullptr && c->isActiveAndEnabled() &&
                NotDying(*c))
                // A canvas group that turned interaction off takes the press without
                // passing it further up.
                return CanvasGroup::AllowsInteraction(c->gameObject()) ? c.get() : nullptr;
    return nullptr;
}

void EventSystem::Awake() { UiRegistry::Of(scene()).SetFocusOwner(*this); }

void EventSystem::Update() {
    const Input* input = engine().FindModule<Input>();
    if (input == nullptr) return;
    // A copy (into a kept buffer): a handler may change what the input reports.
    const auto now = input->pointers();
    pointers_.assign(now.begin(), now.end());
    for (const PointerState& p : pointers_) {
        if (!enabled()) return;  // a handler switched UI input off
        if (p.down) focusVisible_ = false;
        Process(p);
    }
    if (!enabled()) return;
    // A shown focus whose element went away (its panel closed) moves at once to where it
    // was before, once, rather than at the next press.
    if (const Component* focus = selected_.Get();
        focusVisible_ && !lostFocusSought_ && (focus == nullptr || !focus->isActiveAndEnabled())) {
        // Set before the search, since SetSelected clears it when a replacement is found. If none
        // is found it stays set, and the search does not repeat every frame.
        lostFocusSought_ = true;
        LiveFocus();
    }
    ReadKeys();
}

// Runs the press, drag and release stages in that order for one pointer. A pointer that goes down
// and up within one frame passes through both ends here and can still click.
void EventSystem::Process(const PointerState& p) {
    if (p.down) {
        const auto hits = RaycastAll(p.position);
        const RaycastResult* top = hits.empty() ? nullptr : &hits.front();
        Component* handler = FindHandler(top != nullptr ? top->gameObject.Get() : nullptr);
        SetSelected(handler);
        // The element that lost the selection may have switched UI input off.
        if (!enabled()) return;
        // Keeps one press per pointer: an entry left over from an earlier press with this id would
        // otherwise be found first below.
        std::erase_if(presses_, [&](const Press& press) { return press.pointerId == p.id; });
        if (handler != nullptr) {
            presses_.push_back({p.id, Ref<Component>(handler), p.position});
            handler->Guard("OnPointerDown", [&] {
                dynamic_cast<PointerHandler*>(handler)->OnPointerDown(MakeData(p, p.position, top));
            });
        }
    }
    // Looked up afresh because OnPointerDown may have disabled this component, which empties
    // presses_. A pointer whose press hit no handler also ends here.
    auto press = std::find_if(presses_.begin(), presses_.end(),
                              [&](const Press& pr) { return pr.pointerId == p.id; });
    if (press == presses_.end()) return;
    Component* handler = press->handler.Get();
    // A handler destroyed or deactivated during the press forfeits it: the entry goes, with
    // neither OnPointerUp nor a click.
    if (handler == nullptr || !handler->isActiveAndEnabled()) {
        presses_.erase(press);
        return;
    }
    auto* h = dynamic_cast<PointerHandler*>(handler);
    // Copied out because the entry is erased before the release data is built from it.
    const Vector2 pressPosition = press->pressPosition;
    if (p.held && !p.down && p.delta.sqrMagnitude() > 0)
        handler->Guard("OnDrag", [&] { h->OnDrag(MakeData(p, pressPosition, nullptr)); });
    if (!p.up) return;
    presses_.erase(press);
    // The release point is raycast anew, as the pointer or the UI may have moved since the press.
    const auto hits = RaycastAll(p.position);
    const RaycastResult* top = hits.empty() ? nullptr : &hits.front();
    const PointerEventData data = MakeData(p, pressPosition, top);
    handler->Guard("OnPointerUp", [&] { h->OnPointerUp(data); });
    // A click needs the release to resolve to the handler that took the press, not to the same
    // graphic: pressing a button's label and releasing on its background still counts. The handler
    // and this component are checked again because OnPointerUp may have switched either off.
    if (!p.canceled && FindHandler(top != nullptr ? top->gameObject.Get() : nullptr) == handler &&
        handler->isActiveAndEnabled() && enabled())
        handler->Guard("OnPointerClick", [&] { h->OnPointerClick(data); });
}

void EventSystem::OnDisable() {
    // Presses under way end without a click; whatever was selected lets go.
    std::vector<Press> ending;
    // Taking the list away first leaves presses_ empty during the callbacks, so nothing they
    // trigger can disturb this loop or end a press twice.
    ending.swap(presses_);
    for (const Press& press : ending)
        if (Component* c = press.handler.Get())
            if (auto* h = dynamic_cast<PointerHandler*>(c))
                c->Guard("OnPointerUp", [&] {
                    // No current pointer state is at hand here, so the press position stands in
                    // for the release position.
                    h->OnPointerUp({.pointerId = press.pointerId,
                                    .position = press.pressPosition,
                                    .delta = {},
                                    .pressPosition = press.pressPosition,
                                    .hit = {},
                                    .raycaster = {}});
                });
    // The dropped selection enters the focus history, so a later key press can bring it back if it
    // is still usable.
    SetSelected(nullptr);
    focusVisible_ = false;
}

}  // namespace engine
