#pragma once

#include <string>

#include "platform/core/DateTime.h"

// Moments as the speakers of the current language write them. Main thread only.
namespace rz::TimeText {

// Such as "5 minutes ago", in the largest unit that fits.
std::string Ago(double seconds);
std::string ShortDate(DateTime time);
std::string ShortTime(DateTime time);

} // namespace rz::TimeText
