#pragma once

#include "platform/ui/Painter.h"
#include "platform/ui/drawing/ShapeShader.h"
#include "platform/ui/drawing/UiAtlas.h"

namespace rz {

class Widget;

// The service that draws the canvases, in as few batches as their textures allow. Masks are cut on the CPU, so
// they end no batch. What shows a texture of its own waits, so that many small pictures of one texture are drawn
// together: until something is drawn over one of them, another such texture comes, or the frame ends.
class UiRenderer final : public Painter {
public:
    UiRenderer();

    void DrawCanvases();

    void Draw(const UiShape& shape) override;
    void Draw(std::span<const PlacedGlyph> glyphs, Vector2 origin, float size, Color color,
              std::optional<float> thicken) override;

private:
    using Polygon = std::vector<ShapeVertex>;

    void DrawTree(Widget& widget, const UiState& inherited);
    float PixelScale() const;
    bool IsUpright() const;
    Rect Snapped(Rect rect) const;
    bool IsLargePlate(const UiShape& shape) const;
    Rect UseTextureOf(const UiShape& shape, Vector2 pixels);
    void Use(std::shared_ptr<Texture> texture);
    void EmitFilled(const UiShape& shape, Vector2 halfSize);
    // Clips `_polygon`, and adds it to the batch.
    void Emit();
    void Flush(bool plain = false);
    void FlushWaiting();

    ShapeShader _shader;
    UiAtlas _atlas;
    // Of the batch; none for the atlas.
    std::shared_ptr<Texture> _texture;
    std::vector<ShapeVertex> _triangles;
    // Of the texture that waits, with where they are on the screen.
    std::shared_ptr<Texture> _waiting;
    std::vector<ShapeVertex> _waitingTriangles;
    std::vector<Rect> _waitingPlaces;
    bool _toWaiting = false;
    Polygon _polygon;
    int _plainPlates = 0;
};

} // namespace rz
