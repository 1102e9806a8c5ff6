#pragma once

#include "platform/ui/Painter.h"
#include "platform/ui/UiComponent.h"

namespace rz {

enum class ImageFit { Contain, Cover, Stretch };
BOOST_DESCRIBE_ENUM(ImageFit, Contain, Cover, Stretch)

// A plate of colour or a picture, with rounded corners, a border and a shadow, behind the object's other parts.
// With neither a colour nor a picture it draws no plate.
class Image : public UiComponent {
public:
    // It tints a picture. Setting it ends a gradient.
    Color GetColor() const { return _color.value_or(Colors::White); }
    void SetColor(Color color);
    void SetGradient(Color from, Color to);
    void SetBorder(float width, Color color);
    float Radius() const { return _radius; }

    const std::shared_ptr<Texture>& GetTexture() const { return _src; }
    void SetTexture(std::shared_ptr<Texture> texture) { ChangeLayout(_src, texture); }
    // By address; an empty one is no picture.
    void SetPicture(std::string_view address);
    // In fractions of the picture, from its top left.
    void SetRegion(Rect region) { ChangeLayout(_region, Vector4(region.position, region.size)); }
    Rect Region() const { return {{_region.x, _region.y}, {_region.z, _region.w}}; }

    float Fill() const { return _fill; }
    void SetFill(float amount) { _fill = Clamp01(amount); }
    void SetBlocksTouches(bool blocks) { _blocks = blocks; }

    UiExtent Measure(int axis, float insideWidth) override;
    void Draw(Painter& painter) override;
    bool BlocksTouches() const override { return _blocks && (_color || _src); }
    bool IsBackground() const override { return true; }

private:
    Vector2 PictureSize() const;
    void FitPicture(UiShape& shape) const;
    void DrawSliced(Painter& painter, const UiShape& whole) const;

    std::optional<Color> _color;
    std::optional<Color> _gradient;
    // With no gradient: how much darker the bottom is.
    float _shade = 0;
    bool _gradientAcross = false;
    std::shared_ptr<Texture> _src;
    Vector4 _region{0, 0, 1, 1};
    ImageFit _fit = ImageFit::Contain;
    // The edges of the picture that do not stretch, in its pixels.
    Insets _slice;
    float _fill = 1;
    FillMode _fillMode = FillMode::Horizontal;
    float _radius = 0;
    float _border = 0;
    Color _borderColor = Colors::White;
    float _shadow = 0;
    Color _shadowColor = Colors::Black;
    bool _blocks = true;

    BOOST_DESCRIBE_CLASS(Image, (UiComponent), (), (),
                         (_color, _gradient, _shade, _gradientAcross, _src, _region, _fit, _slice, _fill, _fillMode,
                          _radius, _border, _borderColor, _shadow, _shadowColor, _blocks))
};

} // namespace rz
