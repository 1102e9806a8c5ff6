#pragma once

#include <array>
#include <map>
#include <optional>
#include <unordered_map>

#include "platform/core/Event.h"
#include "platform/core/Geometry.h"
#include "platform/gl/Texture.h"
#include "platform/ui/text/Glyph.h"

namespace rz {

class ShapeShader;

// One texture with the glyphs and the small pictures in use, each at about the size that it is shown at, so that a
// window is one draw call. When it is full it starts afresh, on a larger texture while it may grow: most screens
// need a quarter of the largest.
class UiAtlas {
public:
    struct GlyphCell {
        Rect uv;
        // In pixels, from the pen.
        Rect rect;
    };

    // `beforeClearing` draws whatever still points into it.
    UiAtlas(const ShapeShader& shader, Action beforeClearing);

    void Bind() const { _texture->Bind(0, {Sampling::Filter::Linear}); }
    Vector2 WhiteUv() const { return Vector2(whiteSide / 2.0f) / _texture->Size(); }
    // In pixels, as Fonts::Rasterize takes them.
    GlyphCell Glyph(GlyphId glyph, float size, float shift, float thicken);
    // Where it keeps that region of the picture. None for one that is shown large, or that may change. Leaves the
    // screen as the target.
    std::optional<Rect> Picture(const Texture& picture, Rect region, float scale);

private:
    static constexpr int firstSide = 1024;
    static constexpr int largestSide = 2048;
    static constexpr int whiteSide = 4;

    struct Page : Texture {
        explicit Page(int side) : Texture(side, side) {}
        using Texture::GlName;
    };
    struct Shelf {
        glm::ivec2 next;
        int height;
    };

    glm::ivec2 Allocate(glm::ivec2 size);
    void Clear();
    void Upload(glm::ivec2 corner, glm::ivec2 size, const std::vector<std::uint8_t>& pixels) const;
    std::optional<Rect> Keep(const Texture& picture, Rect region, float scale);
    void Copy(const Texture& picture, Rect from, Rect to) const;

    const ShapeShader& _shader;
    Action _beforeClearing;
    std::optional<Page> _texture;
    GlObject _framebuffer{GlObject::Kind::Framebuffer};
    std::vector<Shelf> _shelves;
    std::unordered_map<std::uint64_t, GlyphCell> _glyphs;
    std::map<std::pair<std::string, std::array<int, 5>>, Rect> _pictures;
};

} // namespace rz
