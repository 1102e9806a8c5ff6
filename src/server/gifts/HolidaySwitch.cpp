/*
 * Lets an operator choose the holiday and tells games which one it is. The command checks the name
 * against `names` and saves it as a switch; the endpoint reads the switch and replies with the
 * name's position in that list, so changing the order changes what games are told.
 */
#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Text.h"
#include "server/core/Call.h"
#include "server/core/Switches.h"
#include "server/operator/Command.h"

namespace rz::server {
namespace {

constexpr std::string_view switchName = "holiday";
// In the order of the game's Holidays.
constexpr std::string_view names[] = {"none",   "christmas",       "halloween", "saint-patricks-day",
                                      "easter", "independence-day"};

Reply CheckHolidays(Call& call) {
    // A saved name that is not in the list replies 0, as "none" does; "easter" replies 4.
    const auto name = std::ranges::find(names, Switches::Get(call.Db(), switchName).value_or(""));
    return name == std::end(names) ? 0 : name - names;
}

std::string SetHoliday(Order& order) {
    const std::string name = Text::Lower(order.Text(0));
    if (std::ranges::count(names, name) == 0) throw Error("\"{}\" is not one of {}", name, fmt::join(names, ", "));
    Switches::Set(order.Db(), switchName, name);
    return fmt::format("The holiday is {} from each game's next start", name);
}

const Register<Endpoint> actions{{"CheckHolidays", Access::Anyone, CheckHolidays}};
const Register<Command> commands{
    {"holiday", "NAME", "none, christmas, halloween, saint-patricks-day, easter or independence-day", SetHoliday}};

} // namespace
} // namespace rz::server
