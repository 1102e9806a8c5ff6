#pragma once

#include "app/widgets/PooledScrollRect.h"
#include "platform/core/Color.h"

namespace rz {

class Image;

// A swatch, which gives its colour to the ColorPicker above it.
class ColorListElement : public PooledScrollRectElement<Color> {
public:
    void Setup(int index, const std::vector<Color>& all) override;
    void Pick();

private:
    Ref<Image> Img;

    BOOST_DESCRIBE_CLASS(ColorListElement, (Component), (Pick), (), (Img))
};

class ColorList : public PooledScrollRect<Color, ColorListElement> {
public:
    void OnCreate() override { _scrollListData = _colors; }

private:
    std::vector<Color> _colors;

    BOOST_DESCRIBE_CLASS(ColorList, (PooledScrollBase), (), (), (_colors))
};

} // namespace rz
