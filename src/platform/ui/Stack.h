#pragma once

#include "platform/ui/UiComponent.h"

namespace rz {

// Lays its children over one another inside its padding, each by its anchor or else by `align`.
class Stack : public UiLayout {
public:
    static UiExtent MeasureStacked(std::span<Widget* const> children, int axis, float insideWidth);
    static void PlaceStacked(std::span<Widget* const> children, Rect room, UiAlign align);

    UiExtent MeasureChildren(int axis, float insideWidth) override;
    void ArrangeChildren() override;

private:
    UiAlign _align = UiAlign::Stretch;

    BOOST_DESCRIBE_CLASS(Stack, (UiLayout), (), (), (_align))
};

} // namespace rz
