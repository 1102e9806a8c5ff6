#pragma once

#include "garage/rims/RimData.h"
#include "platform/scene/Component.h"

namespace rz {

class Image;

// A part of the rim in the editor's list; a tap selects it.
class RimsPartsScrollItemView : public Component {
public:
    void SetData(const RimsPartData& record);
    void Mark(bool on) { borderSelectedImage->SetActive(on); }
    void Select();

    RimsPartData data;

private:
    Ref<Image> _picture;
    Ref<SceneObject> borderSelectedImage;

    BOOST_DESCRIBE_CLASS(RimsPartsScrollItemView, (Component), (Select), (), (_picture, borderSelectedImage))
};

} // namespace rz
