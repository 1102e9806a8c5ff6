/*
 * Repairs a car record in place, using the model's stock record and the defaults of each struct.
 * CompletePaint supplies a missing build and paints, then the described members are walked for bad
 * numbers, and ranges, list limits and accessory ids follow.
 */
#include "car/records/CompleteRecord.h"

#include <algorithm>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cmath>
#include <set>

#include "car/records/TuningLimits.h"
#include "car/records/TuningRanges.h"
#include "platform/core/Random.h"

namespace rz {
namespace {

// Declared ahead because the two call each other: a list's Mend runs this on its entries, and this
// runs Mend on each member.
template <class Record>
void MendNumbers(Record& record);

void Mend(float& value, float fallback) {
    if (!std::isfinite(value)) value = fallback;
}

void Mend(Vector3& value, const Vector3& fallback) {
    if (!IsFinite(value)) value = fallback;
}

void Mend(Color& value, const Color& fallback) {
    // One sum tests all four channels: a NaN or an infinity in any of them carries through, and
    // opposite infinities add up to NaN.
    if (!std::isfinite(value.r + value.g + value.b + value.a)) value = fallback;
}

void Mend(RimData& rim, const RimData&) {
    for (RimsPartData& part : rim.parts) MendNumbers(part);
}

template <class Record>
void Mend(std::vector<Record>& list, const std::vector<Record>&) {
    for (Record& record : list) MendNumbers(record);
}

// Takes the members of other types. The optional paintParams lands here too, so CompletePaint has
// to mend its colours itself.
template <class Other>
void Mend(Other&, const Other&) {}

template <class Record>
void MendNumbers(Record& record) {
    const Record defaults;
    boost::mp11::mp_for_each<boost::describe::describe_members<Record, boost::describe::mod_public>>(
        [&](auto member) { Mend(record.*member.pointer, defaults.*member.pointer); });
}

// Edits find an accessory by its uID, so a record from elsewhere that shares one would be edited as the other.
void MendAccessoryIDs(std::vector<AccessoriesData>& accessories) {
    std::set<std::string> seen;
    for (AccessoriesData& accessory : accessories) {
        // The first holder keeps its id: "a", "a", "" becomes "a" and two new ones.
        if (accessory.uID.empty() || !seen.insert(accessory.uID).second) {
            accessory.uID = NewGuid();
            seen.insert(accessory.uID);
        }
    }
}

} // namespace

void CompleteRecord(CarData& data, const CarData& stock) {
    // Must come first, as Tuning() throws while there is no build.
    CompletePaint(data, stock);
    // Before the ranges, because std::clamp lets a NaN through and would turn an infinite
    // cambFront into 16 instead of the default 0.
    MendNumbers(data.Tuning());
    HoldToRanges(data.Tuning());
    HoldToLimits(data.Tuning());
    MendAccessoryIDs(data.Tuning().acesor);
}

void CompletePaint(CarData& data, const CarData& stock) {
    if (!data.tuning) data.tuning = stock.Tuning();
    if (!data.tuning->paintParams) data.tuning->paintParams.emplace();
    std::vector<CarPaintParam>& paints = *data.tuning->paintParams;
    // The stock record needs a build even when `data` has its own, or this throws.
    const auto stockPaints = stock.Tuning().paintParams.value_or(std::vector<CarPaintParam>());

    for (CarPaintParam& paint : paints) {
        const auto found = std::ranges::find(stockPaints, paint.partType, &CarPaintParam::partType);
        const CarPaintParam fallback = found == stockPaints.end() ? CarPaintParam() : *found;
        if (paint.colorType < ColorType::Glossy || paint.colorType > ColorType::DeepGloss) {
            paint.colorType = fallback.colorType;
        }
        Mend(paint.color, fallback.color);
    }
    for (const CarPaintParam& paint : stockPaints) {
        // Counts in the growing list, so a part is added once even if stock names it twice, and a
        // part already painted keeps its own entry.
        if (std::ranges::count(paints, paint.partType, &CarPaintParam::partType) == 0) paints.push_back(paint);
    }
}

} // namespace rz
