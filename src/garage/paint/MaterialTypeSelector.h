#pragma once

#include "car/records/CarPaintParam.h"
#include "platform/scene/Component.h"

namespace rz {

class Image;

// On the Toggle of one finish, with a sample of it.
class MaterialTypeSelector : public Component {
public:
    void Show(const CarPaintParam& paint);

private:
    ColorType colorType = ColorType::Glossy;
    Ref<Image> _sample;

    BOOST_DESCRIBE_CLASS(MaterialTypeSelector, (Component), (), (), (colorType, _sample))
};

} // namespace rz
