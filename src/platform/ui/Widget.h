#pragma once

#include <optional>
#include <span>

#include "platform/scene/Component.h"
#include "platform/ui/UiTypes.h"

namespace rz {

class UiComponent;
class UiLayout;

// The rectangle of an interface object; every UiComponent adds one. Layout places it, and the object's local
// position, rotation (clockwise about Z) and scale then move it about its pivot without disturbing its neighbours.
class Widget final : public Component {
public:
    // These lay out first, if anything has changed. LocalRect is within the parent widget.
    Vector2 Size() { return LocalRect().size; }
    Rect LocalRect();
    Rect ScreenRect();
    Vector2 ScreenToLocal(Vector2 point);
    Vector2 LocalToScreen(Vector2 point);
    // None unless it is active under an enabled canvas.
    std::optional<UiState> State();

    UiLength Width() const { return _width; }
    UiLength Height() const { return _height; }
    UiAnchor Anchor() const { return _anchor; }
    Vector2 Offset() const { return _offset; }
    float Grow() const { return _grow; }
    const Insets& Padding() const { return _padding; }
    void SetWidth(UiLength width) { Change(_width, width); }
    void SetHeight(UiLength height) { Change(_height, height); }
    void SetSize(Vector2 size);
    void SetMinSize(Vector2 size);
    void SetAnchor(UiAnchor anchor) { Change(_anchor, anchor); }
    void SetOffset(Vector2 offset) { Change(_offset, offset); }
    void SetGrow(float grow) { Change(_grow, grow); }
    void SetPadding(Insets padding) { Change(_padding, padding); }
    void SetMargin(Insets margin) { Change(_margin, margin); }

    // The rest serves the interface's own components. An object with no Widget is looked through.
    Ref<Widget> Parent() const;
    // The active and the enabled ones; the lists hold until the hierarchy changes.
    std::span<Widget* const> Children();
    std::span<UiComponent* const> Parts();
    void Invalidate();

    // With the margin. `room` is the parent's inside, or negative while unknown; a height depends on `width`.
    UiExtent Measure(int axis, float room, float width = 0);
    float LengthIn(int axis, float room, bool stretch, float width = 0);
    // In a language that reads from the right, everything is placed as in a mirror, except what is under a widget
    // that keeps its sides: a map, or controls that the player placed. This tells whether its own content is.
    bool Mirrored() const;
    // Its own choice of place across a row or a column, if it has one.
    UiAlign AlignSelf(UiAlign otherwise) const { return _alignSelf.value_or(otherwise); }
    void Place(Rect withMargin);
    // As last laid out, in its own pixels.
    Rect Box() const { return {{}, _frame.size}; }
    Rect Inside() const { return _padding.Shrink(Box()); }
    Rect Frame() const { return _frame; }

    // From the state that the parent hands down to its own, and from that to the one that it hands down.
    UiState Enter(UiState inherited);
    UiState ForChildren(UiState own);

    void OnRestyled() override { Invalidate(); }

private:
    template <class T>
    void Change(T& member, const T& value) {
        if (std::exchange(member, value) != value) Invalidate();
    }

    void Refresh();
    void Gather(const SceneObject& object);
    UiExtent MeasureContent(int axis, float insideWidth);
    UiState InheritedState();

    UiLength _width;
    UiLength _height;
    float _minWidth = 0;
    float _minHeight = 0;
    float _maxWidth = UiExtent::Unlimited;
    float _maxHeight = UiExtent::Unlimited;
    float _grow = 0;
    Insets _margin;
    Insets _padding;
    UiAnchor _anchor = UiAnchor::None;
    std::optional<UiAlign> _alignSelf;
    Vector2 _offset;
    Vector2 _pivot{0.5f};
    // Takes no room while it has no children.
    bool _hideEmpty = false;
    bool _keepSides = false;

    std::vector<Widget*> _children;
    std::vector<UiComponent*> _parts;
    UiLayout* _layout = nullptr;
    unsigned _seenStructure = 0;
    unsigned _seenLanguage = 0;
    std::optional<UiExtent> _content[2];
    float _measuredAtWidth = 0;
    bool _arranged = false;
    Rect _frame;

    BOOST_DESCRIBE_CLASS(Widget, (Component), (), (),
                         (_width, _height, _minWidth, _minHeight, _maxWidth, _maxHeight, _grow, _margin, _padding,
                          _anchor, _alignSelf, _offset, _pivot, _hideEmpty, _keepSides))
};

} // namespace rz
