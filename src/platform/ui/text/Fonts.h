#pragma once

#include <array>
#include <unordered_map>

#include "platform/ui/text/Glyph.h"
#include "platform/ui/text/RichText.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace rz {

struct GlyphImage {
    // From the pen to the top left.
    glm::ivec2 bearing;
    glm::ivec2 size;
    std::vector<std::uint8_t> coverage;
};

// The service that owns the typefaces under "Fonts/", each read when a text first needs it.
class Fonts {
public:
    Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    // One line, from left to right as it is seen, at a size of 1 and with no colours. Holds until the next call.
    const std::vector<PlacedGlyph>& Shape(const RichText& line, bool rightToLeft);
    GlyphId IconGlyph(char32_t code);
    // All in pixels; `shift` moves it right by a part of one.
    GlyphImage Rasterize(GlyphId glyph, float size, float shift, float thicken);

private:
    struct Face {
        std::string bytes;
        FT_FaceRec_* face = nullptr;
    };

    FT_FaceRec_* Open(int face);
    int FaceFor(char32_t character, const CharacterStyle& style);
    std::vector<PlacedGlyph> ShapeAnew(const std::u32string& characters, const std::u32string& faces, bool rightToLeft);

    FT_LibraryRec_* _library = nullptr;
    std::array<Face, 9> _faces;
    std::unordered_map<std::u32string, std::vector<PlacedGlyph>> _shaped;
};

bool IsRightToLeft(char32_t character);

} // namespace rz
