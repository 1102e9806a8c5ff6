#pragma once

#include "platform/core/DateTime.h"
#include "platform/scene/Component.h"

namespace rz {

class Texture;

// A car that the dealer does not have.
struct ExclusiveData {
    bool isEnabledExclusive = false;
    // Also names the offer's pictures.
    std::string carID;
    int goldCost = 0;
    int moneyCost = 0;
    // A fixed end, which the daily countdown does not use.
    int day = 1;
    int month = 1;
    int year = 1;
    int hour = 0;
    bool christmas = false;
};
BOOST_DESCRIBE_STRUCT(ExclusiveData, (),
                      (isEnabledExclusive, carID, goldCost, moneyCost, day, month, year, hour, christmas))

// Keeps which offer is on, for the whole run. Each lasts a day.
class ExclusiveManager : public Component {
public:
    static inline Ref<ExclusiveManager> ins;

    std::vector<ExclusiveData> exclusivesList;
    // Not enabled while the list is empty.
    ExclusiveData data;
    bool NeedUpdateUI = false;
    DateTime exclusiveEndDate;

    void OnCreate() override;

    // The time that the offer has left. If that is up, the next one begins now.
    std::string GetDiff();
    void ChangeExclusive();
    bool IsActiveExclusive() const { return data.isEnabledExclusive; }
    std::shared_ptr<Texture> GetExclusiveBigSprite() const { return Picture("big"); }
    std::shared_ptr<Texture> GetExclusiveSmallSprite() const { return Picture("small"); }
    void InitTimer();

    // Takes the price together with giving the car, or does neither. Ignored while another purchase is under way.
    void Buy(const std::string& carID, std::string_view currencyID, int price);

private:
    int StoredIndex() const;
    std::shared_ptr<Texture> Picture(std::string_view size) const;

    bool _buying = false;

    BOOST_DESCRIBE_CLASS(ExclusiveManager, (Component), (exclusivesList, data, NeedUpdateUI), (), ())
};

} // namespace rz
