#pragma once

#include "garage/decals/DecalData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rz {

// A decal of the car in a list: its picture in its colour, and its layer.
class DecalTile : public Component {
public:
    void Show(const DecalData& record, int layer);
    void ShowColor(Color color);

    const std::string& UID() const { return _uID; }

private:
    std::string _uID;
    Ref<Image> image;
    // Behind a colour that the tile's own would swallow.
    Ref<SceneObject> _lightPlate;
    Ref<Label> _layer;

    BOOST_DESCRIBE_CLASS(DecalTile, (Component), (), (), (image, _lightPlate, _layer))
};

} // namespace rz
