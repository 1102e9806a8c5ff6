/*
 * Holds a build's numbers to a table that is keyed by member name. HoldToRanges walks the
 * described members, looks each one up and lets the overloads of Hold clamp it by type. A member
 * without a row is left alone, so a row's name must match the member's spelling exactly.
 */
#include "car/records/TuningRanges.h"

#include <algorithm>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cmath>

#include "platform/core/Error.h"

namespace rz {
namespace {

// The suspension window sets all of them, and the rim window the rim sizes too.
constexpr TuningRange ranges[] = {
    {"cambFront", -8, 16},
    {"cambBack", -8, 16},
    {"wbFront", -0.08f, 0.14f},
    {"wbBack", -0.08f, 0.14f},
    {"lftFrontUp", -0.1f, 0.2f},
    {"lftFrontDown", -0.06f, 0.1f},
    {"lftBackUp", -0.3f, 0.1f},
    {"lftBackDown", -0.15f, 0.03f},
    {"beamsLenght", -0.06f, 0.06f},
    {"rimsSize", -0.2f, 0.4f},
    {"rimsSizeB", -0.2f, 0.4f},
    {"rimsWidthFront", -0.25f, 0.5f},
    {"rimsWidthBack", -0.25f, 0.5f},
    {"steerAng", 15, 35},
    {"power", 1000, 4000},
    {"driveW", 0, 2},
    {"fSusSpd", 2, 10},
    {"bSusSpd", 0.42f, 2.12f},
    {"srngStfns", 1500, 5000},
};

void Hold(float& value, const TuningRange& range, std::string_view member) {
    // The unset mark lies below the least size, so clamping would turn it into a real one: -5
    // stays, but -1 becomes -0.2.
    const bool unset = (member == "rimsSize" || member == "rimsSizeB") && IsUnsetRimsSize(value);
    if (!unset) value = std::clamp(value, range.least, range.most);
}

void Hold(int& value, const TuningRange& range, std::string_view) {
    // The table holds floats, so its ends are rounded to whole numbers first; a driveW of 7
    // becomes 2.
    value = std::clamp(value, static_cast<int>(std::lround(range.least)), static_cast<int>(std::lround(range.most)));
}

// Lets the walk compile for strings, lists and bools, which have no range.
template <class Other>
void Hold(Other&, const TuningRange&, std::string_view) {}

} // namespace

const TuningRange* FindTuningRange(std::string_view member) {
    const auto found = std::ranges::find(ranges, member, &TuningRange::member);
    // Points into the constant table, so it stays valid for the whole run.
    return found == std::end(ranges) ? nullptr : &*found;
}

const TuningRange& TuningRangeOf(std::string_view member) {
    const TuningRange* range = FindTuningRange(member);
    if (!range) throw Error("No control sets {}", member);
    return *range;
}

void HoldToRanges(CarTuningData& tuning) {
    boost::mp11::mp_for_each<boost::describe::describe_members<CarTuningData, boost::describe::mod_public>>(
        [&](auto member) {
            if (const TuningRange* range = FindTuningRange(member.name))
                Hold(tuning.*member.pointer, *range, member.name);
        });
}

} // namespace rz
