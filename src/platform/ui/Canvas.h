#pragma once

#include "platform/ui/UiComponent.h"

namespace rz {

// The root of a tree of widgets. It covers the screen, scaled so that at least 1280x720 reference pixels fit.
// Disabled, it is neither seen nor touched while its objects stay active; under another widget that is all it does.
// With `world` it is as large as its content and stands in the scene, centred on its object and read by a camera
// that looks along the object's +Z. Such a canvas is drawn over the scene and takes no touches.
class Canvas : public UiComponent {
public:
    static constexpr Vector2 ReferenceSize{1280, 720};

    // Screen pixels to a reference pixel.
    static float ScreenScale();

    bool InWorld() const { return _world; }
    // Higher ones are in front; of equal ones, that which was enabled last.
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }

    void LayOut();
    UiState RootState() const;

    void OnEnable() override;
    void OnDisable() override;
    bool PlacesItself() const override { return !GetWidget().Parent(); }

private:
    void StandInWorld(UiState& state) const;

    int _sortOrder = 0;
    bool _world = false;
    float _metresPerPixel = 0.01f;

    BOOST_DESCRIBE_CLASS(Canvas, (UiComponent), (), (), (_sortOrder, _world, _metresPerPixel))
};

} // namespace rz
