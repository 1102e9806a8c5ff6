#pragma once

#include <string_view>

#include "content/modelling/Curves.h"

namespace rz::content {

struct Contour {
    Outline points;
    Ends ends = Ends::Open;
};

// Reads the M, L, H, V, Q, C, S and Z of SVG's paths, in capitals, with `steps` segments a curve. Three more are ours:
//   W radius turns         curls on into a tightening spiral, towards +y from +x when the radius is positive
//   O radius sides         a circle about the pen
//   P points outer inner   a star about the pen, with a point at +y
std::vector<Contour> ReadPath(std::string_view text, int steps);

// The numbers of the text, spread evenly over 0..1 and joined smoothly.
Graph ReadGraph(std::string_view text);

} // namespace rz::content
