#pragma once

#include "content/cars/Element.h"

namespace rz::content {

class Shell;

// The surface of glass, pillars and roof. `u` runs round the right side: 0 is the middle of the windscreen, 1 and 2
// are the ends of the side, and 3 is the middle of the back; beyond those lies the left side. `v` rises from 0 on
// the body through 1 at the eave to 2 in the middle of the roof.
class CabinForm {
public:
    // Stands on the shell as it is now.
    CabinForm(const Element& element, const Shell& shell);

    Vector3 At(float u, float v) const;
    Vector3 Normal(float u, float v) const;

private:
    // An outline from above, as z and a share of the width.
    struct Ring {
        explicit Ring(const std::vector<float>& z);
        Vector2 At(float u) const;

        Outline quarters[2];
    };

    // As `At`, but with v = 0 on a smooth belt that lies within the body.
    Vector3 Unseated(float u, float v) const;
    float Seated(float u, float v) const;

    Ring _base;
    Ring _roof;
    Graph _baseWidth;
    Graph _roofWidth;
    Graph _eave;
    Graph _bulge;
    float _inset;
    float _crown;
    Graph _belt;
    // By u: the unseated v at which the surface leaves the body.
    Graph _seat;
};

} // namespace rz::content
