#pragma once

#include <algorithm>

#include "platform/gizmo/TransformGizmo.h"

namespace rz {

// The one gizmo of the garage, on its camera, which the editors of decals, accessories and rims share.
class AccessoriesGizmos : public TransformGizmo {
public:
    static inline Ref<AccessoriesGizmos> ins;

    // 0 move, 1 rotate, 2 scale, 3 none.
    void ChangeType(int type) { mode = static_cast<GizmoMode>(std::clamp(type, 0, 3)); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    BOOST_DESCRIBE_CLASS(AccessoriesGizmos, (TransformGizmo), (ChangeType), (), ())
};

} // namespace rz
