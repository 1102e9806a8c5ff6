/*
 * Turns the widget trees into triangles and draws them so that later things cover earlier ones.
 * DrawTree works out the state of each widget and lets its parts paint; their Draw calls build
 * convex polygons in `_polygon`, which Emit clips to the mask and adds to one of two lists. Flush
 * draws the batch, FlushWaiting the pictures that wait. Emit keeps out of the batch whatever
 * overlaps a waiting picture, so the batch may be drawn at any moment, but the pictures only after
 * the batch.
 */
#include "platform/ui/drawing/UiRenderer.h"

#include <algorithm>

#include "platform/display/Screen.h"
#include "platform/gl/Gl.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

namespace rz {
namespace {

// In order around the edge, since Cut and the fan in Emit need a convex outline and not just four
// points.
constexpr Vector2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
constexpr float faintest = 1 / 512.0f;
// How far a shadow or a badge may reach outside its widget, in reference pixels.
constexpr float overhang = 48;
// In pixels. A larger text is stretched from glyphs of this size.
constexpr float largestGlyph = 384;
// The middle of a plate that covers this share of the screen is worth the two draw calls that it adds.
constexpr float largePlate = 0.15f;
// For one run of DrawCanvases. Further large plates go into the batch whole.
constexpr int mostPlainPlates = 5;

// The colour is multiplied by its alpha, as the blend function with GL_ONE expects: (1, 0.5, 0) at
// alpha 0.5 under a state of 0.5 gives (0.25, 0.125, 0, 0.25).
Vector4 Premultiplied(Color color, float alpha) {
    return Vector4(color.r, color.g, color.b, 1) * (color.a * alpha);
}

// Keeps the part of a convex polygon where `inside` is not negative.
template <class Inside>
void Cut(std::vector<ShapeVertex>& polygon, const Inside& inside) {
    // The usual case, which spares the copy. An empty polygon ends here too.
    if (std::ranges::all_of(polygon, [&](const ShapeVertex& vertex) { return inside(vertex) >= 0; })) return;
    const std::vector<ShapeVertex> whole = std::exchange(polygon, {});
    for (size_t i = 0; i < whole.size(); ++i) {
        const ShapeVertex& from = whole[i];
        const ShapeVertex& to = whole[(i + 1) % whole.size()];
        if (inside(from) >= 0) polygon.push_back(from);
        if ((inside(from) >= 0) == (inside(to) >= 0)) continue;
        // The two values differ in sign, so this never divides by zero. With 3 at one end and -1
        // at the other, t is 3 / 4. It holds only while `inside` is linear in what is
        // interpolated.
        const float t = inside(from) / (inside(from) - inside(to));
        // Fields that are not interpolated below keep the value of `from`; they are the same all
        // over a shape.
        ShapeVertex& crossing = polygon.emplace_back(from);
        crossing.position = Lerp(from.position, to.position, t);
        crossing.uv = Lerp(from.uv, to.uv, t);
        crossing.color = Lerp(from.color, to.color, t);
        crossing.local = Lerp(from.local, to.local, t);
        crossing.uncut = Lerp(from.uncut, to.uncut, t);
    }
}

// The four strips between two rectangles, or all of the outer one.
std::vector<Rect> Around(Rect hollow, Rect outer) {
    hollow = Intersection(hollow, outer);
    if (hollow.size.x <= 0 || hollow.size.y <= 0) return {outer};
    const Vector2 before = hollow.position - outer.position;
    const Vector2 after = outer.End() - hollow.End();
    // The upper and lower strips take the full width and the side ones only the height of the
    // hollow, so no two overlap and a translucent colour is not blended twice.
    return {{outer.position, {outer.size.x, before.y}},
            {{outer.position.x, hollow.End().y}, {outer.size.x, after.y}},
            {{outer.position.x, hollow.position.y}, {before.x, hollow.size.y}},
            {{hollow.End().x, hollow.position.y}, {after.x, hollow.size.y}}};
}

} // namespace

// The atlas runs this before it clears, while the triangles in the batch still find their pixels.
// It keeps a reference to `_shader`, which must therefore stay declared before it.
UiRenderer::UiRenderer() : _atlas(_shader, [this] { Flush(); }) {}

void UiRenderer::DrawCanvases() {
    _plainPlates = 0;
    for (Canvas* canvas : Service<UiSystem>().Roots()) DrawTree(canvas->GetWidget(), canvas->RootState());
    Flush();
    FlushWaiting();
    _texture = nullptr;
    glDisable(GL_BLEND);
}

void UiRenderer::DrawTree(Widget& widget, const UiState& inherited) {
    UiState own = widget.Enter(inherited);
    for (UiComponent* part : widget.Parts()) part->AffectDrawing(own);
    // This ends the whole subtree. Past this point the transform can be inverted, so PixelScale is
    // not zero where Snapped divides by it.
    if (own.alpha < faintest || glm::determinant(own.transform) == 0) return;
    const Vector2 seen = Intersection(own.clip, own.ToScreen(Expanded(widget.Box(), overhang))).size;
    const bool inSight = seen.x > 0 && seen.y > 0;
    // On the open screen a child may have been moved back into sight; in a list it is not worth looking.
    if (!inSight && own.clip.size != Screen::Size()) return;

    const auto drawParts = [&](void (UiComponent::*draw)(Painter&)) {
        for (UiComponent* part : widget.Parts()) {
            // Set afresh for each part, because drawing the children overwrites `state` before
            // DrawOver runs.
            state = own;
            if (inSight) Guard([&] { (part->*draw)(*this); });
        }
    };
    drawParts(&UiComponent::Draw);
    const UiState below = widget.ForChildren(own);
    for (Widget* child : widget.Children()) DrawTree(*child, below);
    drawParts(&UiComponent::DrawOver);
}

// Screen pixels for one unit of the widget, by the longer axis: a scale of (2, 3) gives 3. A
// rotation does not change it.
float UiRenderer::PixelScale() const {
    return std::max(glm::length(state.transform[0]), glm::length(state.transform[1]));
}

// The comparisons are exact on purpose: only without any turn, mirroring or uneven scale can one
// factor take whole pixels back to the widget's units, as Snapped does.
bool UiRenderer::IsUpright() const {
    const glm::mat3& matrix = state.transform;
    return matrix[0].y == 0 && matrix[1].x == 0 && matrix[0].x > 0 && matrix[0].x == matrix[1].y;
}

// Rounds in screen pixels and returns the widget's own units, so that the transform later lands on
// whole pixels. Two rectangles that share an edge round it alike. Edges from 10.4 to 30.6 become
// 10 and 31, but from 5.0 to 25.2 they become 5 and 25, which would make a circle 21 by 20; hence
// a square rounds its size instead. Nothing gets thinner than a pixel.
Rect UiRenderer::Snapped(Rect rect) const {
    if (!IsUpright()) return rect;
    const Rect exact = state.ToScreen(rect);
    const Vector2 start = glm::floor(exact.position + 0.5f);
    // A circle must stay one; anything else must meet its neighbours.
    const Vector2 size = rect.size.x == rect.size.y ? glm::round(exact.size) : glm::floor(exact.End() + 0.5f) - start;
    return {rect.position + (start - exact.position) / PixelScale(), glm::max(size, 1.0f) / PixelScale()};
}

void UiRenderer::Use(std::shared_ptr<Texture> texture) {
    _toWaiting = false;
    if (texture != _texture) Flush();
    _texture = std::move(texture);
}

// Chooses the list that the next Emit adds to and returns the matching texture coordinates, so it
// must come before the polygon is built.
Rect UiRenderer::UseTextureOf(const UiShape& shape, Vector2 pixels) {
    if (!shape.texture) {
        Use(nullptr);
        // With a size of zero every corner reads the same white point, which leaves the vertex
        // colour as it is.
        return {_atlas.WhiteUv(), {}};
    }
    // Pixels on the screen for each texel: half the width of a 512 texture shown 64 wide gives 64
    // / 256 = 0.25. A mirrored region has a negative size, hence the abs.
    const Vector2 scale = pixels / glm::max(shape.texture->Size() * glm::abs(shape.region.size), 1.0f);
    const std::optional<Rect> cell = _atlas.Picture(*shape.texture, shape.region, std::max(scale.x, scale.y));
    if (cell) {
        Use(nullptr);
        return *cell;
    }
    // Only one texture can wait. The batch goes first, as the old pictures may lie over it.
    if (_waiting != shape.texture) {
        Flush();
        FlushWaiting();
    }
    _waiting = shape.texture;
    _toWaiting = true;
    return shape.region;
}

void UiRenderer::Draw(const UiShape& shape) {
    const Vector4 from = Premultiplied(shape.color, state.alpha);
    const Vector4 to = Premultiplied(shape.gradient.value_or(shape.color), state.alpha);
    if (std::max(from.a, to.a) < faintest || shape.fill <= 0 || shape.rect.size.x <= 0 || shape.rect.size.y <= 0)
        return;

    const float scale = PixelScale();
    const Rect rect = Snapped(shape.rect);
    const Rect uv = UseTextureOf(shape, rect.size * scale);
    ShapeVertex vertex{.halfSize = rect.size * scale / 2.0f, .sharpness = 1 / (1 + 2 * shape.blur * scale)};
    // No more than half the shorter side, so a huge radius makes a pill: on 40 by 20 pixels it
    // becomes 10.
    vertex.radius = std::min({shape.radius * scale, vertex.halfSize.x, vertex.halfSize.y});
    if (shape.rim > 0 || shape.blur > 0) vertex.rim = std::max(shape.rim * scale, 1.0f);

    // Every piece takes its coordinates and colours from its place in the whole shape, so that the
    // pieces join without a seam.
    const auto emit = [&](const Rect& piece) {
        _polygon.clear();
        for (const Vector2& corner : corners) {
            const Vector2 point = piece.position + piece.size * corner;
            const Vector2 share = (point - rect.position) / rect.size;
            vertex.position = state.ToScreen(point);
            vertex.uv = uv.position + uv.size * share;
            // The index is 0, for x, when the gradient runs across, and otherwise 1, for y.
            vertex.color = Lerp(from, to, share[!shape.gradientAcross]);
            vertex.local = (point - rect.Center()) * scale;
            _polygon.push_back(vertex);
        }
        shape.fill < 1 ? EmitFilled(shape, vertex.halfSize) : Emit();
    };
    // No curve of a corner reaches further in than this.
    const Rect middle = Expanded(rect, -std::ceil(vertex.radius * 0.3f + 1 + shape.rim * scale) / scale);
    // The count is last in the condition, so that only large plates use it up.
    const bool plain = IsLargePlate(shape) && _plainPlates++ < mostPlainPlates;
    if (plain) {
        // What came before is drawn first, so that the middle is alone in the batch that goes to
        // DrawPlain. Its edges follow as ordinary pieces.
        Flush();
        emit(middle);
        Flush(true);
    }
    // A turned edge crosses pixels and needs one more around it to fade in; an upright one was
    // snapped to whole pixels.
    const Rect outer = Expanded(rect, shape.blur + (IsUpright() ? 0 : 1 / scale));
    // Rims and blurred shapes are left hollow. An empty rectangle makes Around return the whole.
    for (const Rect& piece : Around(plain || shape.rim > 0 || shape.blur > 0 ? middle : Rect(), outer)) emit(piece);
}

bool UiRenderer::IsLargePlate(const UiShape& shape) const {
    if (shape.texture || shape.rim > 0 || shape.blur > 0 || shape.fill < 1 || !IsUpright()) return false;
    // Only the part within the mask counts: 960 by 400 pixels on a screen of 1920 by 1080 is 0.5 *
    // 0.37, or about 0.19, and large enough.
    const Vector2 share = Intersection(state.clip, state.ToScreen(shape.rect)).size / Screen::Size();
    return share.x * share.y > largePlate;
}

void UiRenderer::EmitFilled(const UiShape& shape, Vector2 halfSize) {
    const auto cutAt = [&](Vector2 inward, float offset) {
        // The distance in pixels to the edge of the filling, positive inside it, plus a half: a
        // point right on the edge gets 0.5.
        for (ShapeVertex& vertex : _polygon) vertex.uncut = glm::dot(vertex.local, inward) + offset + 0.5f;
        Emit();
    };
    // At a fill of 0.25 and a half size of 100 the offset is -50, which keeps x below -50, the
    // left quarter. The vertical one keeps y above 50 and so fills from the bottom.
    if (shape.fillMode == FillMode::Horizontal) return cutAt({-1, 0}, halfSize.x * (2 * shape.fill - 1));
    if (shape.fillMode == FillMode::Vertical) return cutAt({0, 1}, halfSize.y * (2 * shape.fill - 1));

    // Within one half of the dial, the hand's edge is a straight cut.
    const Polygon whole = _polygon;
    // Past one half, the right side is shown whole and the hand cuts the left one. The polygon is
    // restored in between, because Cut and Emit change it.
    if (shape.fill > 0.5f) {
        Cut(_polygon, [](const ShapeVertex& vertex) { return vertex.local.x; });
        Emit();
        _polygon = whole;
    }
    Cut(_polygon, [&](const ShapeVertex& vertex) { return shape.fill > 0.5f ? -vertex.local.x : vertex.local.x; });
    // Clockwise from the top. At 0.75 the inward direction is (0, 1), which keeps the lower left
    // quarter beside the full right half.
    const float angle = shape.fill * 2 * Pi;
    cutAt({-std::cos(angle), -std::sin(angle)}, 0);
}

void UiRenderer::Draw(std::span<const PlacedGlyph> glyphs, Vector2 origin, float size, Color color,
                      std::optional<float> thicken) {
    Use(nullptr);
    // A text at rest is drawn pixel for pixel. One that is scaled or turned is filtered from one of a few sizes.
    const float zoom = PixelScale() / Canvas::ScreenScale();
    const bool exact = IsUpright() && std::abs(zoom - 1) < 1e-4f && size * PixelScale() <= largestGlyph;
    // Rounds the zoom to steps of the square root of two, so that an animation does not fill the
    // atlas with a set of glyphs for each frame. A zoom of 1.3 gives ceil(0.757 - 0.2) / 2 = 0.5,
    // or 1.41; up to about 1.07 it stays at 1.
    const float wanted = size * Canvas::ScreenScale() * std::exp2(std::ceil(std::log2(zoom) * 2 - 0.2f) / 2);
    const float pixels = std::clamp(wanted, 1.0f, largestGlyph);
    const float texel = size / pixels;

    for (const PlacedGlyph& glyph : glyphs) {
        const Vector2 pen = origin + glyph.position;
        const Vector2 onScreen = state.ToScreen(pen);
        // The margin of two sizes allows for glyphs that reach far from their pen. The rest never
        // enter the atlas.
        if (!Expanded(state.clip, 2 * size * PixelScale()).Contains(onScreen)) continue;
        // Quarters of a pixel keep the variants of a glyph to four. Rounding comes before the
        // floor: 10.9 becomes 11 with no shift, and 10.37 becomes 10 with a shift of 0.25.
        const float x = std::round(onScreen.x * 4) / 4;
        const Vector2 snapped(std::floor(x), std::floor(onScreen.y + 0.5f));
        const auto [uv, rect] = _atlas.Glyph(glyph.id, pixels, exact ? x - snapped.x : 0, thicken.value_or(0) / texel);
        if (rect.size.x == 0) continue;
        // A glyph's own colour yields when `thicken` is given, even as zero, so that an outline
        // has one colour.
        const Color tint = glyph.color && !thicken ? glyph.color->WithAlpha(glyph.color->a * color.a) : color;
        _polygon.clear();
        for (const Vector2& corner : corners) {
            const Vector2 offset = rect.position + rect.size * corner;
            _polygon.push_back({exact ? snapped + offset : state.ToScreen(pen + offset * texel),
                                uv.position + uv.size * corner, Premultiplied(tint, state.alpha)});
        }
        Emit();
    }
}

void UiRenderer::Emit() {
    for (const int axis : {0, 1}) {
        Cut(_polygon, [&](const ShapeVertex& vertex) { return vertex.position[axis] - state.clip.position[axis]; });
        Cut(_polygon, [&](const ShapeVertex& vertex) { return state.clip.End()[axis] - vertex.position[axis]; });
    }
    // Nothing is left inside the mask.
    if (_polygon.size() < 3) return;
    Vector2 least = _polygon[0].position, most = least;
    for (const ShapeVertex& vertex : _polygon) {
        least = glm::min(least, vertex.position);
        most = glm::max(most, vertex.position);
    }
    const Rect place{least, most - least};
    if (_toWaiting) {
        _waitingPlaces.push_back(place);
    } else if (std::ranges::any_of(_waitingPlaces, [&](const Rect& other) {
                   const Vector2 both = Intersection(place, other).size;
                   return both.x > 0 && both.y > 0;
               })) {
        // What waits lies below this.
        Flush();
        // In this order, since the waiting pictures may cover parts of the batch.
        FlushWaiting();
    }
    std::vector<ShapeVertex>& batch = _toWaiting ? _waitingTriangles : _triangles;
    // A fan, which is right for convex polygons only: four corners give 0 1 2 and 0 2 3.
    for (size_t i = 2; i < _polygon.size(); ++i) batch.insert(batch.end(), {_polygon[0], _polygon[i - 1], _polygon[i]});
}

// Callers empty the batch first.
void UiRenderer::FlushWaiting() {
    _waitingPlaces.clear();
    if (_waitingTriangles.empty()) return;
    _waiting->Bind(0, {Sampling::Filter::Mipmap});
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _shader.Draw(_waitingTriangles, Screen::Size() * Vector2(1, -1));
    _waitingTriangles.clear();
}

void UiRenderer::Flush(bool plain) {
    if (_triangles.empty()) return;
    _texture ? _texture->Bind(0, {Sampling::Filter::Mipmap}) : _atlas.Bind();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const Vector2 target = Screen::Size() * Vector2(1, -1);
    plain ? _shader.DrawPlain(_triangles, target) : _shader.Draw(_triangles, target);
    _triangles.clear();
}

} // namespace rz
