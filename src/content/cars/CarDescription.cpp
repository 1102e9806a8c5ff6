/*
 * Reads the XML file of a car into a CarDescription and refuses tags that it does not know.
 * Measures, colliders, paints and the place of the bed are turned into values here, while <Body>
 * and <Bed> are also kept as markup for the builder.
 */
#include "content/cars/CarDescription.h"

#include "content/cars/Element.h"

namespace rz::content {

CarDescription CarDescription::Read(const Path& file) {
    Markup root = Markup::Parse(Files::Read(file), file.string());
    CarDescription car{.id = file.stem(), .name = root.Require("name")};
    for (Markup& child : root.children) {
        // The attributes are moved out before the root is wrapped, so the <Stock> that the loop
        // below meets has none left.
        if (child.tag == "Stock") car.stock = std::exchange(child.attributes, {});
    }
    Element(root).ForEachChild([&](const Element& element) {
        if (element.Tag() == "Measures") {
            car.wheelbase = element.Get<float>("wheelbase");
            car.track = element.Get<float>("track");
            // The value the description already has serves as the default.
            car.tireRadius = element.Get("tireRadius", car.tireRadius);
            car.tireWidth = element.Get("tireWidth", car.tireWidth);
            car.lift = element.Get("lift", car.lift);
        } else if (element.Tag() == "Collider") {
            car.colliders.push_back({element.Get<Vector3>("center"), element.Get<Vector3>("size")});
        } else if (element.Tag() == "Paint") {
            car.paints.push_back(
                {element.Get<std::string>("part"), element.Get<std::string>("finish"), element.Get<Color>("color")});
        } else if (element.Tag() == "Bed") {
            car.bed = {element.Get<Vector3>("pivot"), element.Get<Vector2>("size"), element.Get<int>("layers"),
                       element.Get("turntable", false)};
        } else if (element.Tag() != "Body" && element.Tag() != "Stock") {
            throw element.Fault(fmt::format("A car has no <{}>", element.Tag()));
        }
    });
    // The wheelbase starts at 0, so this catches a missing <Measures> as well as a useless number.
    if (car.wheelbase <= 0) throw root.origin.Fault("A car needs <Measures>");
    for (const Markup& child : root.children) {
        if (child.tag == "Body" || child.tag == "Bed") car.shapes.push_back(child);
    }
    return car;
}

} // namespace rz::content
