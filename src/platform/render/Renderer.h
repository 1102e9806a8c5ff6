#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Batcher;
class DrawList;

// Anything that a camera sees, while it is enabled and the camera's mask has its object's layer.
class Renderer : public Component {
public:
    // Called for each view that is drawn. It must not change the scene.
    virtual void Submit(DrawList& list) = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Among blended surfaces, a higher one is drawn later.
    int sortingOrder = 0;

private:
    friend class Batcher;
    friend class RenderWorld;

    // Who draws it in its stead.
    const Batcher* _batcher = nullptr;
    size_t _place = 0;

    BOOST_DESCRIBE_CLASS(Renderer, (Component), (sortingOrder), (), ())
};

} // namespace rz
