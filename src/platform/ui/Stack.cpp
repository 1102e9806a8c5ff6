/*
 * Measures a pile of children as large as its largest child, then places each in the same room by
 * its own anchor or the shared alignment. The static methods hold the work, and the overrides pass
 * them the widget's children.
 */
#include "platform/ui/Stack.h"

#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(Stack);

UiExtent Stack::MeasureStacked(std::span<Widget* const> children, int axis, float insideWidth) {
    UiExtent all;
    for (Widget* child : children) {
        // A height may depend on the width, so the width is settled first; for axis 0 it is not
        // needed.
        const float width = axis ? child->LengthIn(0, insideWidth, child->Anchor() == UiAnchor::None) : 0;
        const UiExtent extent = child->Measure(axis, -1, width);
        all = {std::max(all.least, extent.least), std::max(all.preferred, extent.preferred)};
    }
    return all;
}

void Stack::PlaceStacked(std::span<Widget* const> children, Rect room, UiAlign align) {
    for (Widget* child : children) {
        // Anchors count row by row from TopLeft. Cell 5 gives (2, 1) halved, a lead of (1, 0.5):
        // the right edge, halfway down. A negative cell falls back to `align`.
        const int cell = static_cast<int>(child->Anchor()) - static_cast<int>(UiAnchor::TopLeft);
        const bool stretch = cell < 0 && align == UiAlign::Stretch;
        const Vector2 lead = cell < 0 ? Vector2(LeadOf(align)) : Vector2(cell % 3, cell / 3) * 0.5f;
        const float width = child->LengthIn(0, room.size.x, stretch);
        const Vector2 size(width, child->LengthIn(1, room.size.y, stretch, width));
        child->Place({room.position + (room.size - size) * lead, size});
    }
}

UiExtent Stack::MeasureChildren(int axis, float insideWidth) {
    return MeasureStacked(GetWidget().Children(), axis, insideWidth);
}

void Stack::ArrangeChildren() {
    PlaceStacked(GetWidget().Children(), GetWidget().Inside(), _align);
}

} // namespace rz
