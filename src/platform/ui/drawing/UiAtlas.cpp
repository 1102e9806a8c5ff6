/*
 * Packs glyphs and copies of small pictures into one texture, in rows called shelves. Glyph and
 * Picture look for an earlier entry first; otherwise they take a place from Allocate, fill it and
 * remember it as a share of the texture's size. When no room is left, the callback from the
 * constructor runs, the texture doubles up to a limit, and every entry is forgotten. Places handed
 * out before that no longer hold.
 */
#include "platform/ui/drawing/UiAtlas.h"

#include "platform/display/Screen.h"
#include "platform/gl/Gl.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/drawing/ShapeShader.h"
#include "platform/ui/text/Fonts.h"

namespace rz {
namespace {

// The longest side, in pixels, that a copy may have after scaling.
constexpr int largestPicture = 512;
constexpr int shelfStep = 8;

// Light letters on a dark ground look thin when they are blended as sRGB.
std::uint8_t Weighted(int coverage) {
    // Lifts the middle and leaves both ends: 128 becomes 151, while 0 and 255 stay. The result
    // cannot pass 255.
    return static_cast<std::uint8_t>(coverage + coverage * (255 - coverage) / 700);
}

} // namespace

UiAtlas::UiAtlas(const ShapeShader& shader, Action beforeClearing)
    : _shader(shader), _beforeClearing(std::move(beforeClearing)) {
    _texture.emplace(firstSide);
    Clear();
}

void UiAtlas::Clear() {
    _glyphs.clear();
    _pictures.clear();
    // The first shelf starts to the right of the white block, so Allocate never gives that away.
    // The block must be no higher than shelfStep, or the next shelf would run into it.
    _shelves = {{{whiteSide, 0}, shelfStep}};
    Upload({}, glm::ivec2(whiteSide), std::vector<std::uint8_t>(whiteSide * whiteSide * 4, 255));
}

glm::ivec2 UiAtlas::Allocate(glm::ivec2 size) {
    const int side = _texture->Width();
    // Heights are rounded up to a multiple of 8, 13 to 16 for example, so that cells of similar
    // height share a shelf.
    const int height = (size.y + shelfStep - 1) / shelfStep * shelfStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.height != height || shelf.next.x + size.x > side) continue;
        return std::exchange(shelf.next, {shelf.next.x + size.x, shelf.next.y});
    }
    // Shelves are added downwards, so the last one ends where the free space begins.
    const int top = _shelves.back().next.y + _shelves.back().height;
    if (top + height <= side) {
        _shelves.push_back({{0, top}, height});
    } else {
        // Must come before the clearing, while the places handed out so far still show what they
        // were given for.
        _beforeClearing();
        if (side < largestSide) _texture.emplace(side * 2);
        Clear();
    }
    // There is a fresh shelf or an empty atlas now. Callers limit their sizes beforehand, since a
    // cell that could never fit would recurse without end.
    return Allocate(size);
}

void UiAtlas::Upload(glm::ivec2 corner, glm::ivec2 size, const std::vector<std::uint8_t>& pixels) const {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

UiAtlas::GlyphCell UiAtlas::Glyph(GlyphId glyph, float size, float shift, float thicken) {
    const auto quarters = [](float pixels) { return static_cast<std::uint64_t>(std::lround(pixels * 4)); };
    // Lengths count in quarters of a pixel, so sizes 16 and 16.1 share one image, drawn at
    // whichever was asked for first. The shift has four bits of the key, so it must stay from 0 to
    // below 4 pixels, or it would mix with its neighbours.
    const std::uint64_t key =
        quarters(thicken) << 48 | quarters(shift) << 44 | quarters(size) << 24 | glyph.face << 16 | glyph.index;
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;

    const GlyphImage image = Service<Fonts>().Rasterize(glyph, size, shift, thicken);
    // A clear pixel all round keeps the neighbours out of the filter.
    const glm::ivec2 cell = image.size + 2;
    // A glyph with nothing to draw, or one too large, is remembered as an empty cell and not
    // rasterised again.
    if (image.coverage.empty() || std::max(cell.x, cell.y) > largestSide / 2) return _glyphs[key];
    std::vector<std::uint8_t> pixels(static_cast<size_t>(cell.x) * cell.y * 4);
    for (int y = 0; y < image.size.y; ++y) {
        for (int x = 0; x < image.size.x; ++x) {
            // All four channels get the coverage, which makes white multiplied by its alpha; the
            // vertex colour then tints it.
            std::fill_n(&pixels[((y + 1) * cell.x + x + 1) * 4], 4, Weighted(image.coverage[y * image.size.x + x]));
        }
    }
    const glm::ivec2 corner = Allocate(cell);
    Upload(corner, cell, pixels);
    // Allocate may have emptied the maps and replaced the texture, so the entry is made, and the
    // size read, only after it. The bearing moves back by one for the clear border.
    return _glyphs[key] = {{Vector2(corner) / _texture->Size(), Vector2(cell) / _texture->Size()},
                           {image.bearing - 1, cell}};
}

std::optional<Rect> UiAtlas::Picture(const Texture& picture, Rect region, float scale) {
    // The region is a share of the whole picture, so once that is kept, any part of it is found
    // without another copy.
    if (const std::optional<Rect> whole = Keep(picture, {{0, 0}, {1, 1}}, scale)) {
        return Rect{whole->position + region.position * whole->size, region.size * whole->size};
    }
    // Of a large sheet of sprites, only those that are shown.
    const bool isSprite = region.size.x > 0 && region.size.y > 0 && std::max(region.size.x, region.size.y) < 0.5f;
    return isSprite ? Keep(picture, region, scale) : std::nullopt;
}

std::optional<Rect> UiAtlas::Keep(const Texture& picture, Rect region, float scale) {
    // In steps, so that a picture that grows or shrinks is not copied anew in each frame.
    const float stepped = std::min(std::exp2(std::ceil(std::log2(scale) * 2) / 2), 1.0f);
    // The step is the next power of the square root of 2, and at most 1: a scale of 0.6 becomes
    // about 0.71, so a picture 100 wide is kept at 71 and shrunk a little when drawn.
    const glm::ivec2 size = glm::max(glm::round(picture.Size() * region.size * stepped), 1.0f);
    // The address is what an entry is known by, so a picture without one cannot be kept.
    if (picture.Address().empty() || std::max(size.x, size.y) > largestPicture) return {};
    const glm::ivec4 part(glm::round(Vector4(region.position * picture.Size(), region.size * picture.Size())));
    const std::pair key(picture.Address(), std::array{size.x, part.x, part.y, part.z, part.w});
    if (const auto found = _pictures.find(key); found != _pictures.end()) return found->second;

    // The cell has one more pixel on each side than the place that is remembered.
    const Rect place{Allocate(size + 2) + 1, size};
    Copy(picture, region, place);
    return _pictures[key] = {place.position / _texture->Size(), place.size / _texture->Size()};
}

void UiAtlas::Copy(const Texture& picture, Rect from, Rect to) const {
    // Its edge is repeated for a pixel all round.
    const Rect outer = Expanded(to, 1);
    std::vector<ShapeVertex> quad;
    for (const int corner : {0, 1, 2, 2, 1, 3}) {
        // Corners 0 to 3 are top left, top right, bottom left and bottom right; the six indices
        // make two triangles.
        const Vector2 position = outer.position + outer.size * Vector2(corner % 2, corner / 2);
        quad.push_back({position, from.position + from.size * (position - to.position) / to.size, Vector4(1)});
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture->GlName(), 0);
    glViewport(0, 0, _texture->Width(), _texture->Height());
    // The copy must replace what is there, alpha included, not mix with it. Blending is still off
    // on return.
    glDisable(GL_BLEND);
    picture.Bind();
    _shader.Draw(quad, _texture->Size());

    const glm::ivec2 screen = Screen::Size();
    // Drawing goes back to the screen, whatever the target was before, so a caller that draws
    // elsewhere must bind its own again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.x, screen.y);
}

} // namespace rz
