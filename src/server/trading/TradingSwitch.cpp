/*
 * Keeps car trading on or off under one stored switch: the operator's command writes it, and the
 * endpoint and the trade actions read it through IsTradingOn.
 */
#include "server/trading/TradingSwitch.h"

#include "server/core/Call.h"
#include "server/core/Switches.h"
#include "server/operator/Command.h"

namespace rz::server {
namespace {

constexpr std::string_view switchName = "trading";

Reply CheckTrading(Call& call) {
    return Json::Object{{"CarTrading", IsTradingOn(call.Db())}};
}

std::string SwitchTrading(Order& order) {
    const std::string state = order.OnOff(0) ? "on" : "off";
    Switches::Set(order.Db(), switchName, state);
    return "Trading is " + state;
}

const Register<Endpoint> actions{{"CheckTrading", Access::Anyone, CheckTrading}};
const Register<Command> commands{{"trading", "on|off", "Switches car trading between players", SwitchTrading}};

} // namespace

bool IsTradingOn(Database& db) {
    // Only the exact word "off" stops trading, so SwitchTrading must go on writing that word.
    return Switches::Get(db, switchName) != "off";
}

} // namespace rz::server
