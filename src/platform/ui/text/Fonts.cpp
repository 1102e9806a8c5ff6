/*
 * Turns styled lines into placed glyphs, and single glyphs into coverage images. Shape picks a
 * face for each character, looks the line up in a cache and has ShapeAnew lay it out with raqm
 * when it is new; Rasterize later draws the glyphs by the face and index found there. Both work on
 * the same FreeType faces, which Open loads on demand, and each sets the size it needs before
 * using one.
 */
#include "platform/ui/text/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <raqm.h>

#include <memory>

#include "platform/assets/Resources.h"
#include "platform/core/Error.h"

namespace rz {
namespace {

// The order matters: FaceFor adds 1 for bold and 2 for italic, and the values index `faceNames`
// and `_faces`.
enum FaceIndex { Regular, Bold, Italic, BoldItalic, Arabic, ArabicBold, Wide, Symbols, Icons };
constexpr const char* faceNames[] = {"Regular",    "Bold", "Italic",  "BoldItalic", "Arabic",
                                     "ArabicBold", "Wide", "Symbols", "Icons"};

// Text is shaped unhinted at one large size, so that a layout holds on any screen.
constexpr int shapingSize = 256;
// FreeType counts in 64ths of a pixel, so dividing by this gives lengths for a text of size 1.
constexpr float shapingUnits = shapingSize * 64;
constexpr int loadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
constexpr size_t mostCachedLines = 2000;

FT_Pos Fixed(float pixels) {
    return std::lround(pixels * 64);
}

} // namespace

// Goes by blocks of Unicode, from Hebrew and Arabic to their presentation forms, not by single
// characters.
bool IsRightToLeft(char32_t character) {
    return (character >= 0x590 && character <= 0x8FF) || (character >= 0xFB1D && character <= 0xFEFC);
}

Fonts::Fonts() {
    if (FT_Init_FreeType(&_library)) throw Error("FreeType did not start");
}

Fonts::~Fonts() {
    // This closes the faces as well. Their bytes are members and so outlive this call, as they
    // must.
    FT_Done_FreeType(_library);
}

FT_Face Fonts::Open(int index) {
    auto& [bytes, face] = _faces[index];
    if (face) return face;
    const std::string address = fmt::format("Fonts/{}.ttf", faceNames[index]);
    bytes = Resources::Read(address);
    // FreeType reads from this memory for as long as the face is open, without a copy, which is
    // why the bytes stay beside the face.
    if (FT_New_Memory_Face(_library, reinterpret_cast<const FT_Byte*>(bytes.data()), std::ssize(bytes), 0, &face)) {
        throw Error("{} is not a font", address);
    }
    return face;
}

// Bold italic is 0 + 1 + 2 = 3. The other faces are tried in turn, and opened only if the ones
// before lack the character. If none has it, the style's own face shows its missing glyph.
int Fonts::FaceFor(char32_t character, const CharacterStyle& style) {
    const int own = Regular + style.bold + 2 * style.italic;
    for (const int face : std::initializer_list<int>{own, Arabic + style.bold, Wide, Symbols}) {
        if (FT_Get_Char_Index(Open(face), character)) return face;
    }
    return own;
}

const std::vector<PlacedGlyph>& Fonts::Shape(const RichText& line, bool rightToLeft) {
    std::u32string characters = line.characters;
    std::u32string faces;
    for (size_t i = 0; i < characters.size(); ++i) {
        // One for one, so that the glyphs' indices still fit the caller's characters.
        if (characters[i] < ' ') characters[i] = ' ';
        // A space stays with the word before it, so that a phrase is shaped as one run.
        faces += i > 0 && characters[i] == ' ' ? faces.back() : FaceFor(characters[i], line.styles[i]);
    }
    // This, too, ends the life of the references handed out before.
    if (_shaped.size() > mostCachedLines) _shaped.clear();
    // Colours are not part of the key, so lines that differ only in them share an entry.
    // Characters and faces are equally many, so no two lines run into the same key.
    const auto [entry, added] = _shaped.try_emplace(characters + faces + static_cast<char32_t>(rightToLeft));
    if (added && !characters.empty()) entry->second = ShapeAnew(characters, faces, rightToLeft);
    return entry->second;
}

std::vector<PlacedGlyph> Fonts::ShapeAnew(const std::u32string& characters, const std::u32string& faces,
                                          bool rightToLeft) {
    const std::unique_ptr<raqm_t, void (*)(raqm_t*)> shaper(raqm_create(), raqm_destroy);
    const std::vector<std::uint32_t> codes(characters.begin(), characters.end());
    raqm_set_text(shaper.get(), codes.data(), codes.size());
    raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_freetype_load_flags(shaper.get(), loadFlags);
    for (size_t begin = 0, end = 0; begin < faces.size(); begin = end) {
        // Faces 0 0 4 4 4 give the runs 0 to 2 and 2 to 5. The last run finds no end, hence the
        // min.
        end = std::min(faces.find_first_not_of(faces[begin], begin), faces.size());
        const FT_Face face = Open(static_cast<int>(faces[begin]));
        // Needed each time, since Rasterize may have left another size on the face.
        FT_Set_Pixel_Sizes(face, 0, shapingSize);
        raqm_set_freetype_face_range(shaper.get(), face, begin, end - begin);
    }
    size_t count = 0;
    // When the layout fails, the line has no glyphs.
    const raqm_glyph_t* shaped = raqm_layout(shaper.get()) ? raqm_get_glyphs(shaper.get(), &count) : nullptr;

    std::vector<PlacedGlyph> glyphs;
    float pen = 0;
    // The glyphs come in the order in which they are seen, so the pen moves right even in a line
    // that reads from right to left.
    for (size_t i = 0; shaped && i < count; ++i) {
        const raqm_glyph_t& glyph = shaped[i];
        // The cluster is the index of a character, which also finds the face that its run was
        // shaped with. Offsets point up in the font and down here, hence the minus.
        glyphs.push_back({{static_cast<std::uint16_t>(faces[glyph.cluster]), static_cast<std::uint16_t>(glyph.index)},
                          Vector2(pen, 0) + Vector2(glyph.x_offset, -glyph.y_offset) / shapingUnits,
                          static_cast<float>(glyph.x_advance) / shapingUnits,
                          glyph.cluster});
        pen += glyphs.back().advance;
    }
    return glyphs;
}

GlyphId Fonts::IconGlyph(char32_t code) {
    return {Icons, static_cast<std::uint16_t>(FT_Get_Char_Index(Open(Icons), code))};
}

GlyphImage Fonts::Rasterize(GlyphId glyph, float size, float shift, float thicken) {
    const FT_Face face = Open(glyph.face);
    // At 72 dots per inch a point is a pixel. A glyph that cannot be loaded gives an empty image.
    if (FT_Set_Char_Size(face, 0, Fixed(size), 72, 72) || FT_Load_Glyph(face, glyph.index, loadFlags)) return {};
    FT_Outline& outline = face->glyph->outline;
    // Emboldening grows up and to the right only.
    if (thicken > 0) FT_Outline_Embolden(&outline, Fixed(2 * thicken));
    // Moving back by half the growth spreads it evenly: a `thicken` of 1.5 widens by 3 pixels and
    // shifts 1.5 left and down.
    FT_Outline_Translate(&outline, Fixed(shift - thicken), Fixed(-thicken));
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    GlyphImage image{{face->glyph->bitmap_left, -face->glyph->bitmap_top}, {bitmap.width, bitmap.rows}};
    for (int row = 0; row < image.size.y; ++row) {
        // Rows may be padded to the pitch; the image keeps them without gaps.
        const std::uint8_t* start = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        image.coverage.insert(image.coverage.end(), start, start + bitmap.width);
    }
    return image;
}

} // namespace rz
