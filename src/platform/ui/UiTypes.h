#pragma once

#include <string_view>

#include "platform/core/Geometry.h"
#include "platform/reflect/Describe.h"

// The interface is measured in reference pixels, from the top left, with +Y down.
namespace rz {

// "64", "50%" of the parent's inside, "fit" for the content's own size, or "auto": as "fit", unless the parent
// stretches its children.
struct UiLength {
    enum class Kind { Auto, Fit, Fixed, Percent };

    UiLength() = default;
    UiLength(float pixels) : kind(Kind::Fixed), value(pixels) {}
    UiLength(Kind kind, float value = 0) : kind(kind), value(value) {}
    static UiLength FromText(std::string_view text);
    bool operator==(const UiLength&) const = default;

    Kind kind = Kind::Auto;
    float value = 0;
};

// "all", "vertical horizontal" or "top right bottom left".
struct Insets {
    static Insets FromText(std::string_view text);
    Vector2 Total() const { return start + end; }
    Rect Shrink(Rect rect) const { return {rect.position + start, glm::max(rect.size - Total(), 0.0f)}; }
    bool operator==(const Insets&) const = default;

    Vector2 start;
    Vector2 end;
};

enum class UiAnchor { None, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
BOOST_DESCRIBE_ENUM(UiAnchor, None, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

enum class UiAlign { Start, Center, End, Stretch, Left = Start, Top = Start, Right = End, Bottom = End };
BOOST_DESCRIBE_ENUM(UiAlign, Start, Center, End, Stretch, Left, Top, Right, Bottom)

// The share of the spare room that goes in front.
constexpr float LeadOf(UiAlign align) {
    return align == UiAlign::Start ? 0 : align == UiAlign::End ? 1 : 0.5f;
}

// The same place seen in a mirror.
constexpr UiAlign Mirror(UiAlign align) {
    return align == UiAlign::Start ? UiAlign::End : align == UiAlign::End ? UiAlign::Start : align;
}

// How long something can be along one axis.
struct UiExtent {
    static constexpr float Unlimited = 1e9f;

    float least = 0;
    float preferred = 0;
    float most = Unlimited;
};

// What a widget inherits from those above it.
struct UiState {
    Vector2 ToScreen(Vector2 local) const;
    Vector2 ToLocal(Vector2 screen) const;
    // The upright box around it.
    Rect ToScreen(Rect local) const;
    void Translate(Vector2 by) { transform[2] = transform * Vector3(by, 1); }

    // From the widget's own pixels to the screen's.
    glm::mat3 transform{1};
    // On the screen.
    Rect clip;
    float alpha = 1;
    bool takesTouches = true;
    bool interactable = true;
};

Rect Intersection(Rect a, Rect b);
Rect Expanded(Rect rect, float by);

// A number that glides to its target in unscaled time, with nobody stepping it.
class Glide {
public:
    float Value() const;
    void To(float target);
    void Jump(float value) { _from = _to = value; }

private:
    float _from = 0;
    float _to = 0;
    double _since = 0;
};

} // namespace rz
