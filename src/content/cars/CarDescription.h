#pragma once

#include <optional>

#include "platform/core/Color.h"
#include "platform/core/Files.h"
#include "platform/core/Math.h"
#include "platform/templates/Markup.h"

namespace rz::content {

// One file of assets/cars. Positions are the model's: from the ground, midway between the axles.
struct CarDescription {
    struct Box {
        Vector3 center;
        Vector3 size;
    };

    // `part` and `finish` are spelt as the members of CarPartType and ColorType are, in Latin letters.
    struct Paint {
        std::string part;
        std::string finish;
        Color color;
    };

    struct Bed {
        // The middle of the bed's underside, where the node "bed" stands.
        Vector3 pivot;
        // Width and length of the room for its frames, which lies between the pivot and the frame rails.
        Vector2 size;
        int layers = 0;
        bool turntable = false;
    };

    // Throws an Error with the file and line.
    static CarDescription Read(const Path& file);

    std::string id;
    std::string name;
    float wheelbase = 0;
    float track = 0;
    float tireRadius = 0.33f;
    float tireWidth = 0.2f;
    // How much higher than usual the whole body sits; above zero for a big-wheeled car.
    float lift = 0;
    std::vector<Box> colliders;
    std::vector<Paint> paints;
    // Members of CarTuningData, for the stock record.
    std::vector<Markup::Attribute> stock;
    std::optional<Bed> bed;
    // The <Body> and the <Bed>, for the builder.
    std::vector<Markup> shapes;
};

// The tops of the frame rails under a bed lie this far below its pivot.
inline constexpr float BedFrameRoom = 0.1f;
// The node "popUps" is closed as modelled, and open at this angle about X.
inline constexpr float PopUpOpenAngle = -48;

} // namespace rz::content
