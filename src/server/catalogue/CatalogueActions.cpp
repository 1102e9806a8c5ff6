/*
 * Serves the dealer's list and the reward rates, and lets the operator replace either. A
 * replacement lives in Switches under the file's name: Serve looks there first and falls back to
 * the file in the content folder. Every text passes CheckedShop or CheckedBalance before it is
 * stored, so Serve sends it without another look.
 */
#include "app/Version.h"
#include "economy/balance/GameBalance.h"
#include "economy/dealer/ShopCarData.h"
#include "platform/core/Text.h"
#include "platform/json/CompleteJson.h"
#include "server/catalogue/Dealer.h"
#include "server/core/Call.h"
#include "server/core/Switches.h"
#include "server/operator/Command.h"

// The dealer's list and the reward rates: the game's own copies, until the operator gives others.
namespace rz::server {
namespace {

constexpr ConfigText currentVersion{"game.currentVersion", Version::Game};

Reply Serve(Call& call, const char* name) {
    if (auto given = Switches::Get(call.Db(), name)) return Reply::Raw(std::move(*given));
    return Reply::File(call.site.contentFolder / "resources/GameDataResources" / fmt::format("{}.json", name),
                       "application/json");
}

std::string CheckedBalance(std::string_view text) {
    // Tested in this order because balance may be empty, and the fields can be read only once it
    // is known not to be.
    const auto balance = FromCompleteJson<GameBalance>(Json::Parse(text));
    if (!balance || balance->moneyForPlayMinutes <= 0 || balance->goldForMinutes <= 0) {
        throw Error("moneyForPlayMinutes and goldForMinutes must be above 0");
    }
    // Written anew from the parsed values, so what is stored is not the operator's text byte for
    // byte.
    return ToJson(*balance).Write();
}

Reply PushCarShop(Call& call) {
    std::string list;
    try {
        list = CheckedShop(call.site, call.request.body);
    } catch (const Error& error) {
        // Turns the checker's Error into a 400 that carries its message, so the operator reads
        // which entry was wrong.
        throw Refusal(400, error.what());
    }
    Switches::Set(call.Db(), ShopCarData::FileName, list);
    return Done();
}

Reply CurrentGameVersion(Call& call) {
    return Reply::Raw(call.site.config.Get(currentVersion), "text/plain");
}

const Register<Endpoint> actions{
    {"CurrentGameVersion", Access::Anyone, CurrentGameVersion},
    {"GetCarShop", Access::Anyone, [](Call& call) { return Serve(call, ShopCarData::FileName); }},
    {"FetchGameBalance", Access::Anyone, [](Call& call) { return Serve(call, GameBalance::FileName); }},
    {"PushCarShop", Access::Operator, PushCarShop, Limits::OperatorBodyKiB},
};

// With no file named, clearing the switch is enough to go back, since Serve then finds nothing
// there.
std::string Replace(Order& order, const char* name, const std::function<std::string(std::string_view)>& checked) {
    if (order.Text(0).empty()) {
        Switches::Clear(order.Db(), name);
        return "Serving the game's own copy";
    }
    // The check runs before Set, so a file that fails it leaves the present copy in force. The
    // contents are stored, not the path: a later edit of the file has no effect until the command
    // is run again.
    Switches::Set(order.Db(), name, checked(Files::Read(order.Text(0))));
    return fmt::format("Serving what {} holds now", order.Text(0));
}

const Register<Command> commands{
    {"dealer", "[FILE]", "Sets the dealer's list from a JSON file; without one, back to the game's own",
     [](Order& order) {
         return Replace(order, ShopCarData::FileName,
                        [&](std::string_view text) { return CheckedShop(order.site, text); });
     }},
    {"balance", "[FILE]", "Sets the reward rates from a JSON file; without one, back to the game's own",
     [](Order& order) { return Replace(order, GameBalance::FileName, CheckedBalance); }},
};

} // namespace
} // namespace rz::server
