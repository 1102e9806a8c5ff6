/*
 * Draws the decals of one sheet by turning its markup into a single SVG, rendering that once and
 * cutting the picture up. ToSvg and Inside call each other down the tree: the tags taper, around,
 * mirror, radial and repeat are expanded into plain SVG, and other tags pass through with their
 * attributes. DrawSheet stacks the decals from top to bottom and remembers where each begins, and
 * Ink later crops each one out of its own rows.
 */
#include "content/catalogue/DecalSheet.h"

#include <algorithm>
#include <cstring>

#include "content/builder/Svg.h"
#include "content/catalogue/Attributes.h"
#include "content/catalogue/PathText.h"
#include "platform/core/Text.h"

namespace rz::content {
namespace {

constexpr int CurveSteps = 24;

std::string ToSvg(const Markup& element);

std::string Escaped(std::string_view text) {
    // The ampersand goes first, or the one in a freshly written entity would be escaped again.
    return Text::Replace(Text::Replace(text, "&", "&amp;"), "<", "&lt;");
}

std::string Inside(const Markup& element) {
    std::string svg = Escaped(element.text);
    for (const Markup& child : element.children) svg += ToSvg(child);
    return svg;
}

std::string AttributesOf(const Markup& element, std::string_view except = {}) {
    std::string svg;
    for (const Markup::Attribute& attribute : element.attributes) {
        if (attribute.name != except) svg += fmt::format(" {}=\"{}\"", attribute.name, Escaped(attribute.value));
    }
    return svg;
}

std::string Transformed(std::string_view transform, std::string_view svg) {
    return fmt::format("<g transform=\"{}\">{}</g>", transform, svg);
}

// The outline of a brush stroke whose width changes along it.
std::string Stroke(const Outline& points, const Graph& width) {
    // The width is looked up by the share of the length covered so far, not by the point's index,
    // so unevenly spaced points do not distort it. The points must span some length, as the total
    // is a divisor.
    std::vector<float> along{0};
    for (size_t i = 1; i < points.size(); ++i) along.push_back(along.back() + glm::distance(points[i - 1], points[i]));
    Outline left;
    Outline right;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector2 heading = glm::normalize(points[std::min(i + 1, points.size() - 1)] - points[i ? i - 1 : 0]);
        const Vector2 side = Vector2(heading.y, -heading.x) * width(along[i] / along.back()) / 2.0f;
        left.push_back(points[i] + side);
        right.push_back(points[i] - side);
    }
    std::string path = "M";
    for (const Vector2& point : left) path += fmt::format("{:.2f} {:.2f} ", point.x, point.y);
    // SVG enlarges an arc's radii when they are too small to reach its end. The tiny .01 therefore
    // becomes a half circle across the stroke, which rounds the end off whatever its width.
    path += fmt::format("A.01 .01 0 0 1 {:.2f} {:.2f}L", right.back().x, right.back().y);
    std::ranges::reverse(right);
    for (const Vector2& point : right) path += fmt::format("{:.2f} {:.2f} ", point.x, point.y);
    return path + fmt::format("A.01 .01 0 0 1 {:.2f} {:.2f}Z", left.front().x, left.front().y);
}

std::string Taper(const Markup& element) {
    std::string widths = element.Require("w");
    if (Text::Words(widths).size() == 1) {
        // A single width stands for a stroke that swells to it in the middle: 4 becomes 0.48 3 4 3
        // 0.48.
        const auto widest = Attribute<float>(element, "w");
        widths = fmt::format("{0} {1} {2} {1} {0}", widest * 0.12f, widest * 0.75f, widest);
    }
    std::string path;
    for (Contour& contour : ReadPath(element.Require("d"), CurveSteps)) {
        Outline& points = contour.points;
        // A straight line needs points at which to swell.
        if (const Outline ends = points; ends.size() == 2) {
            // `ends` is a copy, so the points can be cleared. Stroke reads the width only at
            // points, and with just these two it would see nothing but the thin ends.
            points.clear();
            for (int i = 0; i <= CurveSteps; ++i) points.push_back(Lerp(ends[0], ends[1], float(i) / CurveSteps));
        }
        path += Stroke(points, ReadGraph(widths));
    }
    return fmt::format("<path{} d=\"{}\"/>", AttributesOf(element, "d"), path);
}

std::string Repeated(std::string_view svg, int count, std::string transform, std::string_view step) {
    std::string copies;
    // The step is appended once more for each copy, so the third has `from` followed by two steps.
    // SVG applies the last of a list first: the steps act on the drawing, and `from` then moves
    // the result. A count of zero draws nothing.
    for (int copy = 0; copy < count; ++copy, transform += fmt::format(" {}", step))
        copies += Transformed(transform, svg);
    return copies;
}

// Letters standing on top of a circle, `step` degrees apart.
std::string Around(const Markup& element) {
    const std::u32string letters = Text::Decode(element.text);
    const auto step = Attribute<float>(element, "step");
    std::string svg;
    // The angles are centred on the top: three letters at a step of 10 stand at -10, 0 and 10
    // degrees. Only the text, `step` and `radius` are used, so any style has to come from an
    // enclosing element.
    for (size_t i = 0; i < letters.size(); ++i) {
        svg += fmt::format("<text transform=\"rotate({})\" y=\"-{}\">{}</text>",
                           step * (float(i) - float(letters.size() - 1) / 2), element.Require("radius"),
                           Escaped(Text::Encode(letters.substr(i, 1))));
    }
    return svg;
}

std::string ToSvg(const Markup& element) {
    if (element.tag == "taper") return Taper(element);
    if (element.tag == "around") return Around(element);
    std::string svg = Inside(element);
    if (element.tag == "mirror") {
        // Each axis doubles all that is there so far, so "xy" gives four copies.
        for (const char axis : Attribute<std::string>(element, "axes", "x")) {
            svg += Transformed(axis == 'x' ? "scale(-1 1)" : "scale(1 -1)", svg);
        }
        return svg;
    }
    const auto count = Attribute<int>(element, "n");
    const auto from = Attribute<std::string>(element, "from", "scale(1)");
    // Dividing as floats lets a missing `n`, which reads as zero, pass without a fault; no copies
    // are made then.
    if (element.tag == "radial") return Repeated(svg, count, from, fmt::format("rotate({})", 360.0f / float(count)));
    if (element.tag == "repeat") return Repeated(svg, count, from, element.Require("step"));
    return fmt::format("<{0}{1}>{2}</{0}>", element.tag, AttributesOf(element), svg);
}

// In a sheet with no colours of its own, black erases and grey is a thin coat.
void BrightnessToCover(Bitmap& picture) {
    std::uint8_t* pixel = picture.Pixels();
    for (int left = picture.Width() * picture.Height(); left > 0; --left, pixel += 4) {
        // Green stands for the brightness, as the three channels of a grey are equal. An opaque
        // grey of 128 gets an alpha of 128, and black gets 0. The colour must be read before the
        // next line whitens it.
        pixel[3] = std::uint8_t(pixel[3] * pixel[1] / 255);
        std::memset(pixel, 255, 3);
    }
}

Bitmap Ink(const Bitmap& sheet, int top, int bottom) {
    const auto pixel = [&](int x, int y) { return sheet.Pixels() + 4 * (size_t(y) * sheet.Width() + x); };
    // The corners start outside the range on opposite sides, so the first inked pixel sets both,
    // and a `last` still at -1 means that there was none.
    glm::ivec2 first(sheet.Width(), bottom);
    glm::ivec2 last(-1);
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < sheet.Width(); ++x) {
            if (pixel(x, y)[3] == 0) continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    }
    if (last.x < 0) throw Error("a decal is blank");
    Bitmap ink(last.x - first.x + 1, last.y - first.y + 1);
    const size_t rowBytes = 4 * size_t(ink.Width());
    for (int y = 0; y < ink.Height(); ++y)
        std::memcpy(ink.Pixels() + y * rowBytes, pixel(first.x, first.y + y), rowBytes);
    return ink;
}

} // namespace

std::vector<DrawnDecal> DrawSheet(const Markup& sheet, const Markup& shared) {
    std::vector<DrawnDecal> decals;
    std::string body = ToSvg(shared);
    // Holds one entry more than there are decals, so decal i covers the rows from tops[i] up to
    // tops[i + 1].
    std::vector<int> tops{0};
    int width = 0;
    for (const Markup& decal : sheet.children) {
        if (decal.tag != "Decal") {
            body += ToSvg(decal);
            continue;
        }
        const Vector2 size = Attribute(decal, "size", Attribute<Vector2>(sheet, "size"));
        const glm::ivec2 pixels(size * Attribute(decal, "scale", Attribute(sheet, "scale", 1.0f)));
        // The view box puts the origin in the middle of the decal, which is what mirror, radial
        // and around turn about. A size of 2 by 1 at scale 256 fills 512 by 256 pixels and shows x
        // from -1 to 1.
        body += fmt::format(R"(<svg y="{}" width="{}" height="{}" viewBox="{} {} {} {}">{}</svg>)", tops.back(),
                            pixels.x, pixels.y, -size.x / 2, -size.y / 2, size.x, size.y, Inside(decal));
        decals.push_back({decal.Require("name")});
        tops.push_back(tops.back() + pixels.y);
        width = std::max(width, pixels.x);
    }

    const TemporaryFolder folder;
    Files::Write(folder / "sheet.svg",
                 fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" fill="#fff">{}</svg>)",
                             width, tops.back(), body));
    Bitmap picture = Bitmap::Decode(RenderSvg(folder / "sheet.svg"), *sheet.origin.file);
    // Comes before the cropping, because black areas turn clear here and must not count as ink.
    if (!Attribute<bool>(sheet, "colored")) BrightnessToCover(picture);
    for (size_t i = 0; i < decals.size(); ++i) decals[i].picture = Ink(picture, tops[i], tops[i + 1]);
    return decals;
}

} // namespace rz::content
