/*
 * Reads flat figures, drawn in one of the four views, from an element's attributes. ReadFigures
 * has ReadFigure make the first one, as a placed shape, a path or a curve, and then shifts copies
 * of it. A drawing that starts on the middle of the car describes one half, and the other half is
 * mirrored here.
 */
#include "content/cars/Figure.h"

#include "platform/core/Geometry.h"

namespace rz::content {
namespace {

Bounds BoundsOf(const Outline& points) {
    Bounds bounds;
    for (const Vector2& point : points) bounds.Add(Vector3(point, 0));
    return bounds;
}

Figure ReadFigure(const Element& element, Ends ends) {
    Figure figure{.view = ReadView(element), .ends = ends};
    // The drawing's axis that runs across the car: (1, 0) from the front, (0, 1) from the top. It
    // is zero from the side, where no point counts as central.
    const Vector2 across(figure.view.u.x, figure.view.v.x);
    const auto isCentral = [&](Vector2 point) { return across != Vector2(0) && glm::dot(point, across) == 0; };

    if (element.Has("at")) {
        const Vector2 at = element.Get<Vector2>("at");
        figure.points = element.Has("radius")
                            ? Circle(element.Get<float>("radius"), element.Get<float>("radius") > 0.05f ? 18 : 12)
                            : RoundedRectangle(element.Get<Vector2>("size"), element.Get("round", 0.012f), 2);
        for (Vector2& point : figure.points) point += at;
        figure.ends = Ends::Closed;
        figure.whole = isCentral(at);
        return figure;
    }

    const bool smooth = element.Has("curve");
    auto knots = element.Knots<Vector2>(smooth ? "curve" : "path");
    figure.whole = isCentral(knots.front().point);
    if (figure.whole) {
        if (isCentral(knots.back().point)) figure.ends = Ends::Closed;
        // Walks a copy, as knots grows meanwhile. Inserting at the front reverses the twins: from
        // the front, (0, 1), (0.5, 1), (0.5, 0) gains (-0.5, 0), (-0.5, 1) before it. Central
        // knots are skipped, or they would be there twice.
        for (auto knot : std::vector(knots)) {
            if (isCentral(knot.point)) continue;
            knot.point *= Vector2(1) - across * 2.0f;
            knots.insert(knots.begin(), knot);
        }
    }
    for (const auto& knot : knots) figure.points.push_back(knot.point);
    figure.points =
        smooth ? Spline(knots, 6, figure.ends) : Filleted(figure.points, element.Get("round", 0.025f), 3, figure.ends);
    return figure;
}

} // namespace

Vector2 Figure::Center() const {
    return BoundsOf(points).Center();
}

Vector2 Figure::Size() const {
    return BoundsOf(points).Size();
}

View ReadView(const Element& element) {
    const std::string name = element.Get<std::string>("on", "side");
    if (name == "side") return Views::Side;
    if (name == "front") return Views::Front;
    if (name == "rear") return Views::Rear;
    if (name == "top") return Views::Top;
    throw element.Fault("'on' is side, front, rear or top");
}

std::vector<Figure> ReadFigures(const Element& element, Ends ends) {
    std::vector<Figure> figures{ReadFigure(element, ends)};
    const Vector3 repeat = element.Get("repeat", Vector3(1, 0, 0));
    // Each copy moves on from the one before: "3 0.1 0" gives shifts of 0, 0.1 and 0.2. A count
    // below one still leaves the first figure.
    while (figures.size() < repeat.x) {
        figures.push_back(Figure(figures.back()));
        for (Vector2& point : figures.back().points) point += Vector2(repeat.y, repeat.z);
    }
    return figures;
}

} // namespace rz::content
