/*
 * Ties input, layout and overlay drawing to the engine's frame, and keeps the list of canvases.
 * Roots filters and sorts that list anew on each call, and LayOut lays out each root in that
 * order.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/gl/Compositor.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/drawing/UiRenderer.h"

namespace rz {

UiSystem::UiSystem() {
    Engine::Current().At(Phase::DispatchInput).Subscribe(this, [this] { router.Dispatch(); });
    Engine::Current().At(Phase::Layout).Subscribe(this, &UiSystem::LayOut);
    Service<Compositor>().drawOverlays.Subscribe(this, [this] {
        if (!_canvases.empty()) Service<UiRenderer>().DrawCanvases();
    });
}

void UiSystem::Add(Canvas& canvas) {
    _canvases.emplace_back(canvas);
}

void UiSystem::Remove(Canvas& canvas) {
    std::erase(_canvases, Ref<Canvas>(canvas));
}

std::vector<Canvas*> UiSystem::Roots() const {
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& canvas : _canvases) {
        if (canvas && canvas->PlacesItself()) roots.push_back(canvas.Get());
    }
    // False sorts before true, so canvases in the world come first, at the back. Within each group
    // a lower SortOrder is further back, and equal ones keep the order in which they were added.
    std::ranges::stable_sort(roots, {}, [](Canvas* root) { return std::pair(!root->InWorld(), root->SortOrder()); });
    return roots;
}

void UiSystem::LayOut() {
    // Code that runs during layout may ask for something that lays out first, as Widget::LocalRect
    // does. The flag ends that inner call at once, where it would otherwise recurse.
    if (std::exchange(_layingOut, true)) return;
    for (Canvas* canvas : Roots()) Guard([&] { canvas->LayOut(); });
    _layingOut = false;
}

} // namespace rz
