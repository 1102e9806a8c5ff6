/*
 * Measures and places one rectangle of the interface, and works out where it lies on the screen.
 * Measure and LengthIn tell the room it needs; Place then stores its frame and arranges its
 * children, which are placed in turn. Both rely on Refresh for the lists of parts and children,
 * and on cached sizes that hold until Invalidate, or a change of structure or language, drops
 * them. Questions about the screen bring the layout up to date first, then build the state from
 * the root down through Enter and ForChildren.
 */
#include "platform/ui/Widget.h"

#include <algorithm>

#include "platform/scene/RegisterComponent.h"
#include "platform/translation/Translation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Stack.h"
#include "platform/ui/Ui.h"

namespace rz {

RZ_COMPONENT(Widget);

Rect Widget::LocalRect() {
    Ui::LayOut();
    return _frame;
}

Rect Widget::ScreenRect() {
    Ui::LayOut();
    return Enter(InheritedState()).ToScreen(Box());
}

Vector2 Widget::ScreenToLocal(Vector2 point) {
    Ui::LayOut();
    return Enter(InheritedState()).ToLocal(point);
}

Vector2 Widget::LocalToScreen(Vector2 point) {
    Ui::LayOut();
    return Enter(InheritedState()).ToScreen(point);
}

std::optional<UiState> Widget::State() {
    if (!Object().ActiveInHierarchy() || Object().IsDoomed()) return {};
    Ref<Canvas> canvas;
    for (Ref<Widget> widget = this; widget; widget = widget->Parent()) {
        canvas = widget->GetComponent<Canvas>();
        if (canvas && !canvas->Enabled()) return {};
    }
    // The loop ends at the topmost widget, so this is that widget's canvas. One further down does
    // not make up for a root without any.
    if (!canvas) return {};
    Ui::LayOut();
    return Enter(InheritedState());
}

UiState Widget::InheritedState() {
    // Recurses up to the root, so the states are applied from the outermost widget inwards: each
    // parent enters its own state before it hands one down.
    if (const Ref<Widget> parent = Parent()) return parent->ForChildren(parent->Enter(parent->InheritedState()));
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    return canvas ? canvas->RootState() : UiState();
}

UiState Widget::Enter(UiState state) {
    const auto parts = Parts();
    // A root canvas has its place from RootState.
    if (std::ranges::none_of(parts, &UiComponent::PlacesItself)) {
        const Matrix4 pose = Object().LocalMatrix();
        // The pose works about the pivot: the origin is moved there, turned and scaled, then moved
        // back. A frame at x 10, 100 wide, with its pivot at 0.5 and a scale of 2, reaches from
        // -40 to 160, while the frame itself stays as it was laid out.
        const Vector2 pivot = _pivot * _frame.size;
        state.transform *= glm::mat3(Vector3(Vector2(pose[0]), 0), Vector3(Vector2(pose[1]), 0),
                                     Vector3(Vector2(pose[3]) + _frame.position + pivot, 1));
        state.Translate(-pivot);
    }
    for (UiComponent* part : parts) part->Affect(state);
    return state;
}

UiState Widget::ForChildren(UiState state) {
    for (UiComponent* part : Parts()) part->AffectChildren(state);
    return state;
}

void Widget::SetSize(Vector2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void Widget::SetMinSize(Vector2 size) {
    Change(_minWidth, size.x);
    Change(_minHeight, size.y);
}

Ref<Widget> Widget::Parent() const {
    const Ref<SceneObject> above = Object().Parent();
    return above ? above->GetComponentInParent<Widget>() : nullptr;
}

std::span<Widget* const> Widget::Children() {
    Refresh();
    return _children;
}

std::span<UiComponent* const> Widget::Parts() {
    Refresh();
    return _parts;
}

void Widget::Invalidate() {
    // The size of each widget above may depend on this one, so all of them measure and arrange
    // again. Those beside and below keep what they have.
    for (Widget* widget = this; widget; widget = widget->Parent().Get()) {
        widget->_content[0] = widget->_content[1] = std::nullopt;
        widget->_arranged = false;
    }
}

void Widget::Refresh() {
    // The lists hold plain pointers, so they must be built again before use whenever the structure
    // has changed. A new language can change the size of texts and the side that things stand on.
    if (_seenStructure == Object().StructureVersion() && _seenLanguage == Translation::Version()) return;
    _seenStructure = Object().StructureVersion();
    _seenLanguage = Translation::Version();
    _content[0] = _content[1] = std::nullopt;
    _arranged = false;

    _parts.clear();
    _layout = nullptr;
    for (const auto& component : Object().Components()) {
        auto* part = dynamic_cast<UiComponent*>(component.get());
        if (!part || !part->Enabled()) continue;
        // A background goes in front of all parts so far, so it is also the first to affect the
        // state in Enter.
        _parts.insert(part->IsBackground() ? _parts.begin() : _parts.end(), part);
        // With several enabled layouts, the last one counts.
        if (auto* layout = dynamic_cast<UiLayout*>(part)) _layout = layout;
    }
    _children.clear();
    Gather(Object());
}

void Widget::Gather(const SceneObject& object) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        const Ref<Canvas> canvas = child.GetComponent<Canvas>();
        if (!child.ActiveSelf() || child.IsDoomed() || (canvas && !canvas->Enabled())) continue;
        const Ref<Widget> widget = child.GetComponent<Widget>();
        // Children refreshes that widget first, so a nest of empty ones collapses from the inside
        // out.
        if (widget && widget->_hideEmpty && widget->Children().empty()) continue;
        widget ? _children.push_back(widget.Get()) : Gather(child);
    }
}

UiExtent Widget::MeasureContent(int axis, float insideWidth) {
    // A width does not depend on insideWidth, but a height does, as when text wraps. Only the
    // height for the latest width is kept.
    if (_content[axis] && (axis == 0 || insideWidth == _measuredAtWidth)) return *_content[axis];
    UiExtent extent =
        _layout ? _layout->MeasureChildren(axis, insideWidth) : Stack::MeasureStacked(_children, axis, insideWidth);
    for (UiComponent* part : _parts) {
        const UiExtent own = part->Measure(axis, insideWidth);
        // The children and each part share the same room, so the largest need counts, not the sum.
        // The upper limit falls back to Unlimited here, and Measure applies the widget's own.
        extent = {std::max(extent.least, own.least), std::max(extent.preferred, own.preferred)};
    }
    if (axis == 1) _measuredAtWidth = insideWidth;
    return *(_content[axis] = extent);
}

UiExtent Widget::Measure(int axis, float room, float width) {
    Refresh();
    const UiLength length = axis ? _height : _width;
    const float margin = _margin.Total()[axis];
    const auto limited = [&](float value) {
        // The minimum is applied last, so it wins over a smaller maximum. Neither includes the
        // margin.
        return std::max(std::min(value, axis ? _maxHeight : _maxWidth), axis ? _minHeight : _minWidth) + margin;
    };
    // While the room is unknown, a percentage is measured by its content like "fit".
    const bool percent = length.kind == UiLength::Kind::Percent && room >= 0;
    if (percent || length.kind == UiLength::Kind::Fixed) {
        // A percentage covers the margin too: 50% of 200 with margins of 20 in total leaves 80 for
        // the box, and limited brings it back to 100.
        const float exact = limited(percent ? room * length.value / 100 - margin : length.value);
        return {exact, exact, _grow > 0 ? limited(UiExtent::Unlimited) : exact};
    }
    const UiExtent content = MeasureContent(axis, std::max(width - _margin.Total().x - _padding.Total().x, 0.0f));
    const float padding = _padding.Total()[axis];
    return {limited(content.least + padding), limited(content.preferred + padding), limited(UiExtent::Unlimited)};
}

float Widget::LengthIn(int axis, float room, bool stretch, float width) {
    const UiExtent extent = Measure(axis, room, width);
    const UiLength::Kind kind = (axis ? _height : _width).kind;
    if (kind == UiLength::Kind::Fixed || kind == UiLength::Kind::Percent) return extent.preferred;
    // Only "auto" stretches. Without a maximum its upper limit is far above any usual room, so the
    // next line cuts it down to the room.
    const float wanted = stretch && kind == UiLength::Kind::Auto ? extent.most : extent.preferred;
    // Content gives way to the room, but not below the minimum: with a room of 100, a minimum of
    // 120 and margins of 10 the result is 130.
    return std::max(std::min(wanted, room), (axis ? _minHeight : _minWidth) + _margin.Total()[axis]);
}

bool Widget::Mirrored() const {
    if (!Translation::RightToLeft()) return false;
    for (const Widget* widget = this; widget; widget = widget->Parent().Get()) {
        if (widget->_keepSides) return false;
    }
    return true;
}

void Widget::Place(Rect withMargin) {
    Refresh();
    Rect frame = _margin.Shrink(withMargin);
    Vector2 offset = _offset;
    const Ref<Widget> parent = Parent();
    // A widget that keeps its sides still stands where its parent's mirror puts it; only what it holds keeps them.
    if (parent && parent->Mirrored()) {
        // The distance from the left becomes the one from the right: in a parent 300 wide, a child
        // at 10 that is 50 wide moves to 240. The parent's own frame must be set by then, which is
        // why Place stores it before it arranges the children.
        frame.position.x = parent->_frame.size.x - frame.position.x - frame.size.x;
        offset.x = -offset.x;
    }
    const bool resized = frame.size != _frame.size;
    // The offset comes after the layout has shared out the room, so it moves this widget and not
    // its neighbours.
    _frame = {frame.position + offset, frame.size};
    // The children's frames are relative to this one, so a mere move leaves them valid. Only a new
    // size, or a call to Invalidate, arranges them again.
    if (std::exchange(_arranged, true) && !resized) return;
    _layout ? _layout->ArrangeChildren() : Stack::PlaceStacked(_children, Inside(), UiAlign::Stretch);
    // By now the children have their frames, so a part can read them here.
    for (UiComponent* part : _parts) part->OnLaidOut();
}

} // namespace rz
