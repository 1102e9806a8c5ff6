#pragma once

#include "platform/core/Color.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiComponent.h"

namespace rz {

// A window onto its child, usually a Column, Row or Grid. It asks for the child's size and gives way down to
// nothing. It scrolls vertically, or sideways with `horizontal`.
class ScrollView : public UiLayout, public DragHandler {
public:
    // With the new Position.
    Event<float> scrolled;

    bool IsVertical() const { return !_horizontal; }
    // Its first child.
    Widget& Content() const;

    // 0 at the top or the left, 1 at the far end.
    float Position();
    void SetPosition(float position) { SetOffset(position * Range()); }
    void SetPositionWithoutNotify(float position);
    // In reference pixels: how far it is scrolled, and how far it can be.
    float Offset();
    void SetOffset(float offset);
    float Range();
    // By the shortest way that shows all of this descendant.
    void ScrollTo(Widget& target);

    UiExtent MeasureChildren(int axis, float insideWidth) override;
    void ArrangeChildren() override;
    void AffectChildren(UiState& state) override;
    void DrawOver(Painter& painter) override;
    void OnFrame() override;
    void OnDisable() override;

    bool WantsDrag(Vector2 direction) override;
    void OnTouched() override { _velocity = 0; }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { _dragging = false; }
    bool OnWheel(Vector2 notches) override;

private:
    int Along() const { return !_horizontal; }
    // A horizontal one in a mirrored interface, whose content starts at its right.
    bool Backwards() const { return _horizontal && GetWidget().Mirrored(); }
    Rect Thumb() const;
    void MoveTo(float offset);

    bool _horizontal = false;
    Color _barColor = Colors::Clear;
    float _barWidth = 4;
    // How far outside the edge the bar lies, so that it needs no room beside the content.
    float _barOffset = 0;

    float _scroll = 0;
    float _range = 0;
    float _reported = 0;
    float _velocity = 0;
    float _draggedThisFrame = 0;
    bool _dragging = false;

    BOOST_DESCRIBE_CLASS(ScrollView, (UiLayout), (), (), (_horizontal, _barColor, _barWidth, _barOffset))
};

} // namespace rz
