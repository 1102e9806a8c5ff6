/*
 * Turns a frame's input events into calls on pointer and drag handlers. A down finds the hit
 * object and stores a Press under its pointer number; later moves, ups and cancels look that Press
 * up, and do nothing without one. Keys that press a control share Begin and Up with the fingers,
 * under negative numbers. A Press ends in a click only if no drag began, and handlers told of a
 * down get their up either way.
 */
#include "platform/ui/PointerRouter.h"

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Ui.h"

namespace rz {
namespace {

using Kind = InputEvent::Kind;

// Multiplied by Canvas::ScreenScale before use: at a scale of 2, a finger must travel more than 20
// screen pixels.
constexpr float dragThreshold = 10;

template <class Handler, class... Parameters, class... Args>
void Tell(const std::vector<Ref<Component>>& handlers, void (Handler::*callback)(Parameters...), const Args&... args) {
    for (const Ref<Component>& component : handlers) {
        // The cast gives null for an empty Ref too, so Up can pass `dragged` without asking
        // whether there was a drag.
        if (auto* handler = dynamic_cast<Handler*>(component.Get())) Guard([&] { (handler->*callback)(args...); });
    }
}

bool IsInteractable(SceneObject& object) {
    const Ref<Widget> widget = object.GetComponentInParent<Widget>();
    const auto state = widget ? widget->State() : std::nullopt;
    // An object with no Widget above it, or whose widget has no state, counts as not interactable.
    return state && state->interactable;
}

// The first drag handler, from this object upwards, for which `accept` holds.
template <class Accept>
Ref<Component> FindDragHandler(Ref<SceneObject> object, Accept accept) {
    for (; object; object = object->Parent()) {
        for (const Ref<Component>& component : EnabledHandlers<DragHandler>(*object)) {
            // `accept` runs only on interactable objects and may have effects of its own, as the
            // wheel and OnTouched calls do.
            if (IsInteractable(*object) && accept(dynamic_cast<DragHandler&>(*component))) return component;
        }
    }
    return {};
}

Ref<SceneObject> ObjectAt(Vector2 point) {
    const Ref<Widget> widget = Ui::WidgetAt(point);
    return widget ? &widget->Object() : nullptr;
}

Ref<SceneObject> ReceiverAt(Vector2 point) {
    const Ref<SceneObject> object = ObjectAt(point);
    return object ? PointerReceiver(*object) : nullptr;
}

} // namespace

Ref<SceneObject> PointerReceiver(SceneObject& from) {
    Ref<SceneObject> object = from;
    while (object && EnabledHandlers<PointerHandler>(*object).empty()) object = object->Parent();
    return object;
}

void PointerRouter::Dispatch() {
    for (const InputEvent& event : Input::Events()) Guard([&] { Handle(event); });
}

void PointerRouter::Handle(const InputEvent& event) {
    switch (event.kind) {
        case Kind::PointerDown: return Down(event.pointer, event.position);
        case Kind::PointerMove: return Move(event.pointer, event.position);
        // The last stretch is handed on before the release, so a drag gets its whole way and the
        // click test uses the final position.
        case Kind::PointerUp: Move(event.pointer, event.position); return Up(event.pointer, true);
        case Kind::PointerCancel: return Up(event.pointer, false);
        case Kind::Hover: return Hover(ReceiverAt(event.position));
        case Kind::Wheel:
            // The search ends at the first handler that returns true, so an inner view with
            // nothing to scroll leaves the wheel to an outer one.
            FindDragHandler(ObjectAt(event.position), [&](DragHandler& each) { return each.OnWheel(event.delta); });
            return;
        case Kind::KeyDown:
        case Kind::KeyRepeat:
        case Kind::Text:
            if (focus) return focus->Type(event);
            if (event.kind == Kind::KeyDown && !Input::KeyboardCaptured()) KeyDown(event.text);
            return;
        case Kind::KeyUp:
            // Does not ask for `focus`: a control pressed by key before a field took the keys
            // still gets its up.
            if (const auto key = _keys.find(event.text); key != _keys.end()) Up(key->second, true);
            return;
        case Kind::RightDrag: return;
    }
}

PointerRouter::Press& PointerRouter::Begin(int pointer, Vector2 position, SceneObject& hit) {
    // A press still open under this number is ended first, without a click, so its handlers get
    // their up before the entry is overwritten.
    Up(pointer, false);
    Press& press = _presses[pointer] = {{pointer, position, position}, hit};
    const Ref<SceneObject> receiver = PointerReceiver(hit);
    if (receiver && IsInteractable(*receiver)) press.pressed = EnabledHandlers<PointerHandler>(*receiver);
    Tell(press.pressed, &PointerHandler::OnPointerDown, press.event);
    return press;
}

void PointerRouter::Down(int pointer, Vector2 position) {
    const Ref<SceneObject> hit = ObjectAt(position);
    // Comes before the test for a hit, so that touching empty space also takes the focus away.
    if (focus && !(hit && hit->IsWithin(focus->Object()))) focus->Unfocus();
    if (!hit) return;
    Input::MarkOnInterface(pointer);
    Press& press = Begin(pointer, position, *hit);
    // Refusing every handler makes the search run to the root, so each interactable one on the way
    // hears of the touch. A coasting ScrollView stops this way.
    FindDragHandler(hit, [](DragHandler& handler) {
        handler.OnTouched();
        return false;
    });
    BeginDrag(press, true);
}

// Called with `atOnce` from Down, when the way is still zero, and without it from Move, once past
// the threshold. If no handler accepts, the press stays as it was, and the next move past the
// threshold asks again.
void PointerRouter::BeginDrag(Press& press, bool atOnce) {
    const Vector2 way = press.event.position - press.event.start;
    press.dragged = FindDragHandler(
        press.hit, [&](DragHandler& handler) { return handler.DragsAtOnce() == atOnce && handler.WantsDrag(way); });
    if (!press.dragged) return;
    // When the drag belongs to another object than the pressed control, one of them must yield. A
    // drag that began after some way wins: the control gets its up before OnDragBegin. If both are
    // on one object, the press stays until the finger lifts.
    if (!press.pressed.empty() && press.pressed.front() &&
        &press.pressed.front()->Object() != &press.dragged->Object()) {
        // A control inside a surface that drags at once keeps its touch.
        if (atOnce) return void(press.dragged = nullptr);
        Release(press);
    }
    // The first OnDrag carries the whole way since the touch, so the travel below the threshold is
    // not lost.
    press.event.delta = way;
    Tell({press.dragged}, &DragHandler::OnDragBegin, press.event);
    Tell({press.dragged}, &DragHandler::OnDrag, press.event);
}

void PointerRouter::Move(int pointer, Vector2 position) {
    const auto found = _presses.find(pointer);
    if (found == _presses.end() || found->second.event.position == position) return;
    Press& press = found->second;
    press.event.delta = position - std::exchange(press.event.position, position);
    if (press.dragged) {
        // A handler disabled during its drag hears of no moves, yet Up still tells it of the end.
        if (press.dragged->IsActiveAndEnabled()) Tell({press.dragged}, &DragHandler::OnDrag, press.event);
    } else if (glm::distance(position, press.event.start) > dragThreshold * Canvas::ScreenScale()) {
        BeginDrag(press, false);
    }
}

void PointerRouter::Release(Press& press) {
    // The list is emptied before anyone is called, so a second Release, as when Up follows a drag,
    // tells nobody twice.
    Tell(std::exchange(press.pressed, {}), &PointerHandler::OnPointerUp, press.event);
}

void PointerRouter::Up(int pointer, bool released) {
    // Taken out of the map first, so the press stays valid here even if a handler causes another
    // press or up.
    auto node = _presses.extract(pointer);
    if (!node) return;
    Press& press = node.mapped();
    const Ref<SceneObject> receiver = press.hit ? PointerReceiver(*press.hit) : nullptr;
    // Worked out before the up is told, as a handler may change what lies under the pointer. A
    // click needs the same receiver at the start and at the release.
    const bool clicked = released && !press.dragged && receiver && IsInteractable(*receiver) &&
                         ReceiverAt(press.event.position) == receiver;
    // Copied because Release empties the list, and the click goes to the same handlers after their
    // up.
    const auto handlers = press.pressed;
    Release(press);
    if (clicked) Tell(handlers, &PointerHandler::OnPointerClick, press.event);
    Tell({press.dragged}, &DragHandler::OnDragEnd, press.event);
}

void PointerRouter::KeyDown(const std::string& key) {
    const auto widgets = Ui::ShownWidgets();
    // Runs from the last shown widget to the first, and only the first match is pressed.
    for (size_t i = widgets.size(); i-- > 0;) {
        const Ref<Control> control = widgets[i]->GetComponent<Control>();
        if (!control || !control->HasKey(key) || !Ui::TakesTap(*widgets[i])) continue;
        // A key keeps its number once it has one: the first gets -1, the second -2. Entries stay
        // in the map, so no two keys share a number.
        const int pointer = _keys.emplace(key, -1 - static_cast<int>(_keys.size())).first->second;
        Begin(pointer, Ui::CenterOf(*widgets[i]), control->Object());
        return;
    }
}

void PointerRouter::Hover(Ref<SceneObject> over) {
    // Stored before the handlers are called, and left alone when unchanged, so OnHover comes only
    // on a change, leaving before entering.
    const Ref<SceneObject> before = std::exchange(_hovered, over);
    if (before == over) return;
    if (before) Tell(EnabledHandlers<PointerHandler>(*before), &PointerHandler::OnHover, false);
    if (over) Tell(EnabledHandlers<PointerHandler>(*over), &PointerHandler::OnHover, true);
}

} // namespace rz
