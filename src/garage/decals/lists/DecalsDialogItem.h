#pragma once

#include "garage/decals/lists/DecalTile.h"

namespace rz {

// Opens its decal in the editor.
class DecalsDialogItem : public DecalTile {
public:
    void OnClick();

    BOOST_DESCRIBE_CLASS(DecalsDialogItem, (DecalTile), (OnClick), (), ())
};

} // namespace rz
