#include "platform/ui/Canvas.h"

#include "platform/display/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/UiSystem.h"

namespace rz {

RZ_COMPONENT(Canvas);

float Canvas::ScreenScale() {
    const Vector2 ratio = Screen::Size() / ReferenceSize;
    return std::min(ratio.x, ratio.y);
}

void Canvas::LayOut() {
    Widget& widget = GetWidget();
    Vector2 size = Screen::Size() / ScreenScale();
    if (_world) {
        size.x = widget.Measure(0, -1).preferred;
        size.y = widget.Measure(1, -1, size.x).preferred;
    }
    widget.Place({{}, size});
}

UiState Canvas::RootState() const {
    UiState state{.clip = {{}, Screen::Size()}, .takesTouches = !_world};
    state.transform[0].x = state.transform[1].y = ScreenScale();
    if (_world) state.alpha = 0;
    return state;
}

void Canvas::OnEnable() {
    Service<UiSystem>().Add(*this);
}

void Canvas::OnDisable() {
    Service<UiSystem>().Remove(*this);
}

} // namespace rz
