/*
 * Draws a widget's background in layers: shadow, then plate or picture, then border. A picture is
 * either fitted whole by FitPicture or cut into nine pieces by DrawSliced, depending on whether
 * _slice is set. Fitting happens before the first layer, so the shadow and border follow the
 * picture's fitted rectangle and not the widget's box.
 */
#include "platform/ui/Image.h"

#include "platform/gl/Texture.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(Image);

namespace {

// The light comes from above, so a shadow is fainter there.
constexpr float shadowAbove = 0.35f;

} // namespace

void Image::SetColor(Color color) {
    _color = color;
    _gradient.reset();
}

void Image::SetGradient(Color from, Color to) {
    _color = from;
    _gradient = to;
}

void Image::SetBorder(float width, Color color) {
    _border = width;
    _borderColor = color;
}

void Image::SetPicture(std::string_view address) {
    SetTexture(address.empty() ? nullptr : Texture::Load(address));
}

Vector2 Image::PictureSize() const {
    // Needs _src, which the callers check. A region may have a negative size, and the result is at
    // least 1 because others divide by it.
    return glm::max(_src->Size() * glm::abs(Vector2(_region.z, _region.w)), 1.0f);
}

// A picture asks for its own proportions, and gives way to anything.
UiExtent Image::Measure(int axis, float insideWidth) {
    // Only a whole picture under Contain has proportions to keep; the rest ask for no room.
    if (!_src || _fit != ImageFit::Contain || _slice != Insets()) return {};
    const Vector2 size = PictureSize();
    // A 200x100 picture in a width of 300 would like a height of 150.
    if (axis == 1) return {0, insideWidth * size.y / size.x};
    const UiLength height = GetWidget().Height();
    // Only a fixed height is known while the width is measured. Then the width follows from it,
    // and is also the least: a height of 50 gives that picture 100.
    if (height.kind != UiLength::Kind::Fixed) return {0, size.x};
    return {height.value * size.x / size.y, height.value * size.x / size.y};
}

void Image::FitPicture(UiShape& shape) const {
    const Vector2 ratio = shape.rect.size / PictureSize();
    // The part of each side that keeps the proportions. A 100x100 picture in a 200x100 box has
    // ratios 2 and 1, so its share is 0.5 and 1. Contain narrows the box to 100x100, while Cover
    // swaps the two and shows the middle half of the picture's height.
    const Vector2 share = std::min(ratio.x, ratio.y) / ratio;
    const auto keep = [](Rect& rect, Vector2 part) {
        rect = {rect.Center() - rect.size * part / 2.0f, rect.size * part};
    };
    if (_fit == ImageFit::Contain) keep(shape.rect, share);
    if (_fit == ImageFit::Cover) keep(shape.region, {share.y, share.x});
}

void Image::DrawSliced(Painter& painter, const UiShape& whole) const {
    // Shrinks the edges when the box is too small for them, and never enlarges them: edges of 20
    // and 20 in a box 30 wide are scaled by 0.75 to 15 each.
    const Vector2 room = whole.rect.size / glm::max(_slice.Total(), 1.0f);
    const float scale = std::min({room.x, room.y, 1.0f});
    const Vector2 texel = whole.region.size / PictureSize();
    const Vector2 cuts[] = {{}, _slice.start * scale, whole.rect.size - _slice.end * scale, whole.rect.size};
    const Vector2 sources[] = {whole.region.position, whole.region.position + _slice.start * texel,
                               whole.region.End() - _slice.end * texel, whole.region.End()};
    // Row by row, where each piece lies between its mark and the next: cell 5 has x 2 and y 1, the
    // middle of the right edge.
    for (int cell = 0; cell < 9; ++cell) {
        const auto between = [x = cell % 3, y = cell / 3](const Vector2* marks) {
            const Vector2 start(marks[x].x, marks[y].y);
            return Rect{start, Vector2(marks[x + 1].x, marks[y + 1].y) - start};
        };
        painter.Draw({.rect = between(cuts), .color = whole.color, .texture = _src, .region = between(sources)});
    }
}

void Image::Draw(Painter& painter) {
    UiShape shape{.rect = GetWidget().Box(),
                  .color = GetColor(),
                  .radius = _radius,
                  .gradient = _gradient,
                  .gradientAcross = _gradientAcross,
                  .texture = _src,
                  .region = {{_region.x, _region.y}, {_region.z, _region.w}},
                  .fill = _fill,
                  .fillMode = _fillMode};
    // An empty box would make FitPicture divide by a ratio of zero.
    if (shape.rect.size.x <= 0 || shape.rect.size.y <= 0) return;
    // Blue fades first, so that a warm colour deepens instead of going grey.
    if (!_gradient && _shade > 0) shape.gradient = shape.color * Color{1 - _shade / 3, 1 - _shade, 1 - _shade * 1.5f};
    const bool sliced = _src && _slice != Insets();
    if (_src && !sliced) FitPicture(shape);

    if (_shadow > 0) {
        const Color above = _shadowColor.WithAlpha(_shadowColor.a * shadowAbove);
        painter.Draw(
            {.rect = shape.rect, .color = above, .radius = _radius, .gradient = _shadowColor, .blur = _shadow});
    }
    // A picture without a colour is drawn with white. With neither, the shadow and border are
    // still drawn.
    if (_color || _src) sliced ? DrawSliced(painter, shape) : painter.Draw(shape);
    if (_border > 0) {
        painter.Draw({.rect = shape.rect,
                      .color = _borderColor,
                      .radius = _radius,
                      .rim = _border,
                      .fill = _fill,
                      .fillMode = _fillMode});
    }
}

} // namespace rz
