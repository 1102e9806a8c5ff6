/*
 * Splits a widget's children by anchor: those without one are listed for a layout to flow, and
 * each of the others is placed alone against the whole box, so that it takes no room from its
 * siblings.
 */
#include "platform/ui/UiComponent.h"

#include "platform/ui/Stack.h"

namespace rz {

std::vector<Widget*> UiLayout::Flowing() const {
    std::vector<Widget*> flowing;
    for (Widget* child : GetWidget().Children()) {
        if (child->Anchor() == UiAnchor::None) flowing.push_back(child);
    }
    return flowing;
}

void UiLayout::PlaceAnchored() const {
    for (Widget* child : GetWidget().Children()) {
        if (child->Anchor() != UiAnchor::None) Stack::PlaceStacked({&child, 1}, GetWidget().Box(), UiAlign::Center);
    }
}

} // namespace rz
