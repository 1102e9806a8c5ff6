/*
 * Shows a window onto longer content by shifting its children by `_scroll`, which runs from 0 to
 * `_range`. The layout sets the range; drags, the wheel and setters change the offset, mostly
 * through MoveTo, which limits it and reports changes. OnFrame turns drag travel into a velocity
 * and lets the view coast after release. Public getters lay out first, so they don't answer from a
 * stale range.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>

#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"
#include "platform/ui/Painter.h"
#include "platform/ui/Stack.h"
#include "platform/ui/Ui.h"

namespace rz {

RZ_COMPONENT(ScrollView);

namespace {

// Rates are per second, and lengths in reference pixels.
constexpr float friction = 4;
// At 60 frames a second, each frame keeps about 66% of the old velocity and takes 34% of the
// finger's.
constexpr float velocityFollowRate = 25;
// Exponential slowing never quite reaches zero, so coasting is cut off here.
constexpr float slowest = 10;
constexpr float wheelStep = 80;

} // namespace

Widget& ScrollView::Content() const {
    const auto children = GetWidget().Children();
    // Needs at least one child, and throws without one.
    if (children.empty()) throw Error("{} has nothing to scroll", Object().name);
    return *children.front();
}

float ScrollView::Range() {
    Ui::LayOut();
    return _range;
}

float ScrollView::Offset() {
    Ui::LayOut();
    return _scroll;
}

float ScrollView::Position() {
    return Range() > 0 ? _scroll / _range : 0;
}

void ScrollView::SetPositionWithoutNotify(float position) {
    _velocity = 0;
    // `_reported` changes along with the offset, or the next OnFrame would raise `scrolled` after
    // all.
    _reported = _scroll = Clamp01(position) * Range();
}

void ScrollView::SetOffset(float offset) {
    _velocity = 0;
    MoveTo(offset);
}

void ScrollView::MoveTo(float offset) {
    _scroll = std::clamp(offset, 0.0f, Range());
    // Running into either end stops the coasting.
    if (_scroll != offset) _velocity = 0;
    // Compared with the last offset told to listeners, not the last one set, so a change made by
    // the layout is reported too.
    if (std::exchange(_reported, _scroll) != _scroll) scrolled.Raise(Position());
}

void ScrollView::ScrollTo(Widget& target) {
    const Rect onScreen = target.ScreenRect();
    const Rect view = GetWidget().Inside();
    float before = (GetWidget().ScreenToLocal(onScreen.position) - view.position)[Along()];
    float beyond = (GetWidget().ScreenToLocal(onScreen.End()) - view.End())[Along()];
    // A mirrored row starts at the right.
    if (Backwards()) before = -std::exchange(beyond, -before);
    // Zero when the target is in view already. With its end 30 past the window and its start 200
    // inside, it moves by 30; with its start 20 before the window, by -20. A target longer than
    // the window is lined up at its start.
    SetOffset(_scroll + std::min(before, std::max(beyond, 0.0f)));
}

UiExtent ScrollView::MeasureChildren(int axis, float insideWidth) {
    // Sideways content is as wide as it likes, so its height must be measured at that width and
    // not at the window's.
    const float width = _horizontal ? Stack::MeasureStacked(Flowing(), 0, 0).preferred : 0;
    UiExtent extent = Stack::MeasureStacked(Flowing(), axis, std::max(insideWidth, width));
    if (axis == Along()) extent.least = 0;
    return extent;
}

void ScrollView::ArrangeChildren() {
    Rect room = GetWidget().Inside();
    const float length = Stack::MeasureStacked(Flowing(), Along(), room.size.x).preferred;
    // Up to half a pixel too long counts as fitting. A length of 1000 in a room of 400 gives a
    // range of 600.
    _range = length > room.size[Along()] + 0.5f ? length - room.size[Along()] : 0;
    // Shorter content can pull the offset back. No event is raised here; OnFrame does that later.
    _scroll = std::min(_scroll, _range);
    for (Widget* child : Flowing()) {
        // Content of a set length starts at the start, however short it is.
        const bool set = (_horizontal ? child->Width() : child->Height()).kind == UiLength::Kind::Fixed;
        Rect place = room;
        place.size[Along()] = set ? child->Measure(Along(), -1).preferred : std::max(length, room.size[Along()]);
        Stack::PlaceStacked({&child, 1}, place, UiAlign::Stretch);
    }
    PlaceAnchored();
}

void ScrollView::AffectChildren(UiState& state) {
    // The clip must be taken before the shift, or the window would move along with its content.
    state.clip = Intersection(state.clip, state.ToScreen(GetWidget().Box()));
    state.Translate(_horizontal ? Vector2(Backwards() ? _scroll : -_scroll, 0) : Vector2(0, -_scroll));
}

Rect ScrollView::Thumb() const {
    const Vector2 size = GetWidget().Box().size;
    const float length = size[Along()];
    Rect thumb{size - _barWidth + _barOffset, Vector2(_barWidth)};
    // The window's share of the content, but at least eight bar widths: 400 with a range of 1200
    // gives a thumb of 100. Halfway through, it sits at 150.
    thumb.size[Along()] = std::max(length * length / (length + _range), _barWidth * 8);
    // Needs a range above 0, which DrawOver checks.
    const float share = _scroll / _range;
    thumb.position[Along()] = (length - thumb.size[Along()]) * (Backwards() ? 1 - share : share);
    return thumb;
}

void ScrollView::DrawOver(Painter& painter) {
    if (_range > 0) painter.Draw({Thumb(), _barColor, _barWidth});
}

void ScrollView::OnFrame() {
    const float seconds = Time::UnscaledDelta();
    // Avoids dividing by zero below; travel already summed waits for the next frame with time in
    // it.
    if (seconds <= 0) return;
    const float dragged = std::exchange(_draggedThisFrame, 0);
    if (_dragging) {
        // A finger that rests before it lifts lets the velocity die away, so the content does not
        // fly off.
        _velocity = Lerp(dragged / seconds, _velocity, std::exp(-velocityFollowRate * seconds));
    } else if (std::abs(_velocity) > slowest) {
        _velocity *= std::exp(-friction * seconds);
        MoveTo(_scroll + _velocity * seconds);
    }
    // The layout may have moved it, where no handler could be called.
    if (_reported != _scroll) MoveTo(_scroll);
}

void ScrollView::OnDisable() {
    // Nothing of a drag or of coasting carries over to when the view is enabled again.
    _velocity = 0;
    _dragging = false;
}

bool ScrollView::WantsDrag(Vector2 direction) {
    // A way of (3, 12) suits a vertical view, while (12, 3) is left to a handler further up. A
    // second finger is refused during a drag.
    return Range() > 0 && !_dragging && std::abs(direction[Along()]) >= std::abs(direction[1 - Along()]);
}

void ScrollView::OnDragBegin(const PointerEvent&) {
    _dragging = true;
    _velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Old position minus new, so the content follows the finger: moving up by 5 scrolls 5 further
    // down.
    const Vector2 way =
        GetWidget().ScreenToLocal(event.position - event.delta) - GetWidget().ScreenToLocal(event.position);
    const float along = Backwards() ? -way[Along()] : way[Along()];
    // Summed, since several moves can arrive within one frame.
    _draggedThisFrame += along;
    MoveTo(_scroll + along);
}

bool ScrollView::OnWheel(Vector2 notches) {
    if (Range() <= 0) return false;
    // Coasting from this speed covers one step a notch.
    _velocity += (notches.x - notches.y) * wheelStep * friction;
    // Also true at either end, so an outer view does not start to scroll there.
    return true;
}

} // namespace rz
