#pragma once

#include "platform/ui/Widget.h"

namespace rz::playtest {

// The shown widgets that a target names, in layout order; just the Nth if it ends in #N.
std::vector<Ref<Widget>> FindTargets(std::string_view target);

// The controls that take a tap now, in layout order.
std::vector<Ref<Widget>> TappableWidgets();
// The ways to name a control, as `dump` lists them.
std::string DescribeTarget(Widget& widget);

// For each control that takes a tap now, the ways to name it.
std::vector<std::string> DescribeTappableTargets();

} // namespace rz::playtest
