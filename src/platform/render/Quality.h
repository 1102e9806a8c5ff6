#pragma once

#include <algorithm>

namespace rz {

// The player's graphics settings, as far as they are not a light's or a camera's. A service; a change shows in
// the next frame.
struct Quality {
    // 0 presents at once; N waits for every Nth refresh.
    int vSyncCount = 0;
    // 0, 2, 4 or 8.
    int samples = 0;
    // From 0. Higher ones keep full detail further away, filter textures better and sharpen shadows.
    int level = 0;

    float DetailReach() const { return 1 + 0.5f * std::max(level, 0); }
    int ShadowMapSize() const { return level > 0 ? 2048 : 1024; }
};

} // namespace rz
