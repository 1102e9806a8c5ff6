#pragma once

#include "economy/holidays/Holidays.h"
#include "platform/scene/Component.h"

namespace rz {

// Asks once a run which holiday is on. It wakes in the first scene, so the answer comes during the check for updates,
// ahead of the garage.
class HolidaysManager : public Component {
public:
    static inline Ref<HolidaysManager> ins;

    Holidays currentHolidays = Holidays::NONE;

    static bool IsOn(Holidays holiday) { return ins && ins->currentHolidays == holiday; }

    void OnCreate() override;
    void OnStart() override { CheckHolidays(); }
    void CheckHolidays();

    BOOST_DESCRIBE_CLASS(HolidaysManager, (Component), (currentHolidays), (), ())
};

} // namespace rz
