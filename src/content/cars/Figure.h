#pragma once

#include <optional>

#include "content/cars/Element.h"

namespace rz::content {

// A direction to draw from. Its coordinates are a drawing's two, and the height towards whoever draws.
struct View {
    Vector3 u;
    Vector3 v;
    Vector3 out;

    glm::mat3 ToCar() const { return {u, v, out}; }
    glm::mat3 FromCar() const { return glm::transpose(ToCar()); }
};

namespace Views {
inline constexpr View Side{Axis::Forward, Axis::Up, Axis::Right};
inline constexpr View Front{Axis::Right, Axis::Up, Axis::Forward};
inline constexpr View Rear{Axis::Right, Axis::Up, {0, 0, -1}};
inline constexpr View Top{Axis::Forward, Axis::Right, Axis::Up};
} // namespace Views

// A line or an outline drawn on the car.
struct Figure {
    View view = Views::Side;
    Outline points;
    Ends ends = Ends::Open;
    // Spans the middle of the car, and so needs no twin on the other side.
    bool whole = false;
    // A cut leaves what lies below this height in the view; by default, below the figure's own edge.
    std::optional<float> lowest;

    Vector2 Center() const;
    Vector2 Size() const;
};

View ReadView(const Element& element);
// From `at` with `size` or `radius`, from `path` or from `curve`; several with `repeat`.
std::vector<Figure> ReadFigures(const Element& element, Ends ends);

} // namespace rz::content
