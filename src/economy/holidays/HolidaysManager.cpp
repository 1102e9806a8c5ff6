/*
 * Asks the backend for the number of the holiday that is on and keeps it for IsOn. A reply without
 * a number leaves currentHolidays as it was, NONE at first.
 */
#include "economy/holidays/HolidaysManager.h"

#include <boost/describe/enum_to_string.hpp>

#include "backend/client/PhpRequest.h"
#include "platform/core/Log.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(HolidaysManager);

void HolidaysManager::OnCreate() {
    if (ClaimSingleton(ins)) Object().KeepAcrossScenes();
}

void HolidaysManager::CheckHolidays() {
    PhpRequest<int>("CheckHolidays")
        .Repeatable()
        .WhenSuccess([this](const std::optional<int>& number) {
            if (!number) return;
            // The cast takes any number: 1 gives CHRISTMAS, while one past the enum equals no
            // holiday in IsOn and is logged as unknown.
            currentHolidays = static_cast<Holidays>(*number);
            Log::Info("HILDAY : {}", boost::describe::enum_to_string(currentHolidays, "unknown"));
        })
        .Execute(this);
}

} // namespace rz
