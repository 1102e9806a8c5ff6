#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/Ref.h"

namespace rz {

struct Material;

// The one material of each decal picture. Such a picture is large, so it is decoded in the background when the first
// decal asks for it, and let go with the last.
class DecalMaterials : public Tracked {
public:
    // It takes texture coordinates in pixels, and is clear until the picture has arrived.
    std::shared_ptr<Material> Of(const std::string& picture);
    // For a photograph that cannot wait for a later frame.
    void FinishLoading() const;

private:
    std::map<std::string, std::weak_ptr<Material>> _materials;
};

} // namespace rz
