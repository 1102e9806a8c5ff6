/*
 * Measures children and places them in a line, or in several when a horizontal row wraps.
 * Measuring adds the children up along the row and takes the largest across it. Arranging breaks
 * them into lines, shares out each line's room and then places each child. Both go through Lines
 * and Share, so a height is measured at the width the child will get. `_vertical` doubles as the
 * axis index: 0 is x and 1 is y.
 */
#include "platform/ui/Row.h"

#include <algorithm>
#include <numeric>

#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(Row);
RZ_COMPONENT(Column);

namespace {

// Absorbs rounding, so that children that fit exactly are neither wrapped nor squeezed.
constexpr float slack = 0.01f;

// One child's part in sharing a line: its limits, its weight, and the length settled so far, which
// starts as the preferred one.
struct Claim {
    UiExtent extent;
    float grow;
    float length;
};

float Total(std::span<const Claim> claims) {
    return std::accumulate(claims.begin(), claims.end(), 0.0f, [](float sum, auto& c) { return sum + c.length; });
}

// Makes the growing lengths proportional to their weights, as far as each one's own limits allow.
void Fill(std::span<Claim> claims, float room, bool keepPreferred) {
    // Searches for one level such that each growing length is level times weight, held within its
    // limits. With room 300 and weights 1 and 2, the level nears 100 and the lengths 100 and 200.
    // If the first may not go below 150, the level nears 75 and both get 150.
    float lightest = UiExtent::Unlimited;
    for (const Claim& claim : claims) {
        if (claim.grow > 0) lightest = std::min(lightest, claim.grow);
    }
    if (lightest == UiExtent::Unlimited) return;
    const auto apply = [&](double level) {
        for (auto& [extent, grow, length] : claims) {
            // The floor is applied last, so it wins over `most`.
            const float floor = keepPreferred ? extent.preferred : extent.least;
            if (grow > 0) length = std::max(floor, std::min(static_cast<float>(level * grow), extent.most));
        }
    };
    double low = 0;
    // High enough: here the lightest alone would take twice the room, unless its limit stops it.
    double high = 2 * room / lightest;
    for (int step = 0; step < 32; ++step) {
        const double level = (low + high) / 2;
        apply(level);
        (Total(claims) > room ? high : low) = level;
    }
    // `low` is the highest level found to fit, so the result does not exceed the room unless the
    // floors and fixed lengths already do.
    apply(low);
}

// Takes the excess from each claim in proportion to what it has above its least. Lengths 100 and
// 60, both with a least of 40, can give 80; an excess of 40 takes half of that and leaves 70 and
// 50. If the excess is larger than they can give, all end at their least and the line overflows.
void Squeeze(std::span<Claim> claims, float excess) {
    float give = 0;
    for (const Claim& claim : claims) give += claim.length - claim.extent.least;
    if (excess <= 0 || give <= 0) return;
    for (Claim& claim : claims) claim.length -= (claim.length - claim.extent.least) * std::min(excess / give, 1.0f);
}

} // namespace

std::vector<Row::Line> Row::Lines(float width) const {
    if (!_wrap || _vertical) return {Flowing()};
    std::vector<Line> lines(1);
    float used = 0;
    for (Widget* child : Flowing()) {
        const float length = child->Measure(0, width).preferred;
        // `used` already includes the gap after the last child. At width 100 and gap 10, two
        // children of 40 fit and a third starts a new line. A child wider than the row still gets
        // a line, so none is left empty.
        if (!lines.back().empty() && used + length > width + slack) {
            lines.emplace_back();
            used = 0;
        }
        lines.back().push_back(child);
        used += length + _gap;
    }
    return lines;
}

float Row::WidthAcross(Widget& child, float room) const {
    return child.LengthIn(0, room, child.AlignSelf(_align) == UiAlign::Stretch);
}

std::vector<float> Row::Share(const Line& line, Vector2 room) const {
    const float free = std::max(room[_vertical] - _gap * (static_cast<float>(line.size()) - 1), 0.0f);
    std::vector<Claim> claims;
    for (Widget* child : line) {
        // A column needs each child's width first, since its height may depend on it.
        const UiExtent extent = child->Measure(_vertical, free, _vertical ? WidthAcross(*child, room.x) : 0);
        claims.push_back({extent, child->Grow(), extent.preferred});
    }
    // If the preferred lengths fit, growing children only gain. If not, they may drop to their
    // least before Squeeze takes from the others.
    Fill(claims, free, Total(claims) <= free + slack);
    Squeeze(claims, Total(claims) - free - slack);
    std::vector<float> lengths;
    lengths.reserve(claims.size());
    for (const Claim& claim : claims) lengths.push_back(claim.length);
    return lengths;
}

UiExtent Row::HeightOf(const Line& line, float width) const {
    const std::vector<float> widths = Share(line, {width, 0});
    UiExtent all;
    for (size_t i = 0; i < line.size(); ++i) {
        const UiExtent extent = line[i]->Measure(1, -1, widths[i]);
        all = {std::max(all.least, extent.least), std::max(all.preferred, extent.preferred)};
    }
    return all;
}

UiExtent Row::MeasureChildren(int axis, float insideWidth) {
    std::vector<UiExtent> extents;
    if (axis == 1 && !_vertical) {
        for (const Line& line : Lines(insideWidth)) extents.push_back(HeightOf(line, insideWidth));
    } else {
        for (Widget* child : Flowing()) {
            extents.push_back(child->Measure(axis, -1, axis ? WidthAcross(*child, insideWidth) : 0));
        }
    }
    UiExtent largest;
    // Starts one gap short, so n children count n - 1 gaps: two of 50 with a gap of 10 make 110.
    UiExtent sum{-_gap, -_gap};
    for (const UiExtent& extent : extents) {
        largest = {std::max(largest.least, extent.least), std::max(largest.preferred, extent.preferred)};
        sum = {sum.least + extent.least + _gap, sum.preferred + extent.preferred + _gap};
    }
    if (extents.empty() || (axis == 0 && _vertical)) return largest;
    // A wrapping row can put each child on its own line, so its least width is that of its widest
    // child.
    return {axis == 0 && _wrap ? largest.least : sum.least, sum.preferred};
}

void Row::PlaceLine(const Line& line, Rect room) const {
    const int along = _vertical;
    const int across = 1 - along;
    const std::vector<float> lengths = Share(line, room.size);
    const float gaps = static_cast<float>(line.size()) - 1;
    // Room 300, three children of 60 and a gap of 10 leave 100 spare. Between widens both gaps to
    // 60; Center starts at 50. When spare is negative, Center sticks out on both sides and End
    // before the start.
    const float spare = room.size[along] - std::accumulate(lengths.begin(), lengths.end(), _gap * gaps);
    const float gap = _gap + (_justify == UiJustify::Between && gaps > 0 ? std::max(spare, 0.0f) / gaps : 0);
    float at = _justify == UiJustify::Center ? spare / 2 : _justify == UiJustify::End ? spare : 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const UiAlign align = line[i]->AlignSelf(_align);
        Rect place = room;
        place.size[along] = lengths[i];
        place.size[across] = line[i]->LengthIn(across, room.size[across], align == UiAlign::Stretch, lengths[i]);
        place.position[along] += at;
        place.position[across] += (room.size[across] - place.size[across]) * LeadOf(align);
        line[i]->Place(place);
        at += lengths[i] + gap;
    }
}

void Row::ArrangeChildren() {
    Rect room = GetWidget().Inside();
    const std::vector<Line> lines = Lines(room.size.x);
    for (const Line& line : lines) {
        // A single line keeps the full height, so children can align or stretch in it; several
        // lines each take their preferred height.
        if (lines.size() > 1) room.size.y = HeightOf(line, room.size.x).preferred;
        PlaceLine(line, room);
        room.position.y += room.size.y + _gap;
    }
    PlaceAnchored();
}

} // namespace rz
