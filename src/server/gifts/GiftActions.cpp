#include <algorithm>

#include "platform/core/Text.h"
#include "platform/json/JsonMapping.h"
#include "platform/net/Protocol.h"
#include "server/catalogue/Dealer.h"
#include "server/core/Call.h"
#include "server/core/Owed.h"
#include "server/gifts/Gifts.h"
#include "server/operator/Command.h"

namespace rz::server {
namespace {

constexpr std::int64_t mostAmount = 100'000'000;
// Wrong codes that a device or an address may send in a minute before it is made to wait.
constexpr ConfigKey<int> missesPerMinute{"promo.missesPerMinute", 5};

struct Kind {
    std::string_view name;
    CurrencyItemID good;
};
constexpr Kind kinds[] = {{"gold", CurrencyItemID::GOLD_CURRENCY_ITEM_ID},
                          {"money", CurrencyItemID::MONEY_CURRENCY_ITEM_ID},
                          {"experience", CurrencyItemID::EXPERIENCE},
                          {"car", CurrencyItemID::CAR_ITEM}};

// Both bodies are plain text. Only a request with a key may take the gifts: a lost answer is then asked for again and
// given the same gifts. A guest's, or an older game's, are handed out for good; a logged-in game's marks make them
// the player's, owed to any of her devices until her game has stored them.
Reply CheckGifts(Call& call) {
    if (!call.key) throw Refusal(400, "Gifts are taken with a request key");
    const std::optional<StoredMarks> marks = Owed::Sent(call);
    if (!marks) return ToJson(Gifts::Take(call.Db(), call.request.body));
    Json::Array gifts;
    for (const auto& gift : Gifts::TakeOwed(call.Db(), call.request.body, *call.caller, *marks))
        gifts.push_back(Owed::Numbered(gift.value, gift.number));
    return gifts;
}

// Who may guess: the device, and the address it comes from.
std::vector<std::string> Senders(const Call& call) {
    std::vector<std::string> senders;
    if (const std::string device = call.request.Header(Protocol::DeviceHeader); !device.empty())
        senders.push_back("device " + device.substr(0, 128));
    if (!call.request.address.empty()) senders.push_back("address " + call.request.address);
    return senders;
}

// A code pays a phone once and a player once, whoever is logged in on it: a use counts for both.
std::vector<std::string> UsersOf(const Call& call) {
    std::vector<std::string> users;
    const std::string device = call.request.Header(Protocol::DeviceHeader);
    if (!device.empty() || !call.caller) users.push_back("device " + device.substr(0, 128));
    if (call.caller) users.push_back(fmt::format("player {}", *call.caller));
    return users;
}

Reply CheckPromo(Call& call) {
    const std::vector<std::string> senders = Senders(call);
    const std::int64_t now = call.Now();
    for (const std::string& sender : senders) {
        if (Gifts::MissesSince(call.Db(), sender, now - 60) >= call.site.config.Get(missesPerMinute))
            throw Refusal(429, "Too many wrong codes: wait a minute", 60);
    }
    const std::vector<std::string> users = UsersOf(call);
    const std::string& code = call.request.body;
    // A use whose prize the player's game has not stored is paid again, to whichever of her devices asks.
    const std::optional<StoredMarks> marks = Owed::Sent(call);
    if (marks) {
        Gifts::PrizesStored(call.Db(), *call.caller, *marks);
        if (const auto owed = Gifts::OwedPrize(call.Db(), code, *call.caller))
            return Owed::Numbered(owed->value, owed->number);
    }
    if (Gifts::HasUsed(call.Db(), code, users)) {
        if (marks) return Owed::Refused(409, "You have used this code");
        throw Refusal(409, "You have used this code");
    }
    std::int64_t number = 0;
    const std::optional<PromoCode> found = Gifts::UseCode(call.Db(), code, users, marks ? *call.caller : 0, &number);
    // One made before its model left the dealer would burn a use on a car that the game cannot build.
    if (found && found->good == CurrencyItemID::CAR_ITEM && !DealerHas(call, found->extra))
        throw Refusal(404, "The code's car is not sold");
    if (found) return marks ? Owed::Numbered(*found, number) : ToJson(*found);
    // Not a refusal, which would undo the count.
    for (const std::string& sender : senders) Gifts::Miss(call.Db(), sender, now);
    Reply reply = Json::Object{{"error", "The code is unknown or spent"}};
    reply.status = 404;
    return reply;
}

// Only the use of a car that the game cannot build comes back, and only to whoever used it: what was paid stays.
Reply ReturnPromo(Call& call) {
    const std::string& code = call.request.body;
    const std::vector<PromoCode> codes = Gifts::Codes(call.Db());
    const auto found = std::ranges::find(codes, code, &PromoCode::promocode);
    if (found != codes.end() && (found->good != CurrencyItemID::CAR_ITEM || DealerHas(call, found->extra)))
        throw Refusal(409, "That use stands");
    if (found == codes.end() || !Gifts::GiveBack(call.Db(), code, UsersOf(call)))
        throw Refusal(404, "You have not used this code");
    return Done();
}

const Register<Endpoint> actions{
    {.name = "CheckGifts", .access = Access::Anyone, .run = CheckGifts, .movesValue = true, .owed = true},
    {.name = "CheckPromo", .access = Access::Anyone, .run = CheckPromo, .movesValue = true, .owed = true},
    {.name = "ReturnPromo", .access = Access::Anyone, .run = ReturnPromo, .movesValue = true},
};

CurrencyItemID GoodNamed(const std::string& name) {
    const auto kind = std::ranges::find(kinds, name, &Kind::name);
    if (kind == std::end(kinds)) throw Error("\"{}\" is not gold, money, experience or car", name);
    return kind->good;
}

std::string SendGift(Order& order) {
    if (order.Text(1) != "gold" && order.Text(1) != "experience") throw Error("A gift is gold or experience");
    if (!Text::IsPlainName(order.Text(0))) throw Error("\"{}\" is not a device's id", order.Text(0));
    const Gift gift{GoodNamed(order.Text(1)), static_cast<int>(order.Integer(2, 1, mostAmount)), order.Text(0)};
    Gifts::Send(order.Db(), gift);
    return fmt::format("{} {} will be paid when {} next opens the garage", gift.amount, order.Text(1), gift.deviceID);
}

std::string Describe(const PromoCode& code) {
    return fmt::format("{}: {} {}, uses left: {}", code.promocode,
                       std::ranges::find(kinds, code.good, &Kind::good)->name,
                       code.extra.empty() ? std::to_string(code.amount) : code.extra, code.count);
}

std::string AddCode(Order& order) {
    PromoCode code{.good = GoodNamed(order.Text(1)), .promocode = PromoCode::Normalised(order.Text(0))};
    if (!Text::IsPlainName(code.promocode)) throw Error("A code is made of Latin letters, digits, '-' and '_'");
    if (code.good == CurrencyItemID::CAR_ITEM) {
        code.extra = order.Text(2);
        if (!Text::IsPlainName(code.extra) || !DealerHas(order, code.extra))
            throw Error("\"{}\" is not a model on the dealer's list", code.extra);
    } else {
        code.amount = static_cast<int>(order.Integer(2, 1, mostAmount));
    }
    if (!order.Text(3).empty()) code.count = static_cast<int>(order.Integer(3, 1, mostAmount));
    Gifts::AddCode(order.Db(), code);
    return Describe(code);
}

std::string RemoveCode(Order& order) {
    const std::string code = PromoCode::Normalised(order.Text(0));
    if (!Gifts::RemoveCode(order.Db(), code)) throw Error("There is no code {}", code);
    return "Removed " + code;
}

std::string ListCodes(Order& order) {
    std::string lines;
    for (const PromoCode& code : Gifts::Codes(order.Db())) lines += (lines.empty() ? "" : "\n") + Describe(code);
    return lines.empty() ? "There are no codes" : lines;
}

const Register<Command> commands{
    {"gift", "DEVICE gold|experience AMOUNT", "Sends a gift to a device", SendGift},
    {"promo", "CODE gold|money|experience|car AMOUNT|MODEL [USES]", "Adds a promo code, for one use unless told",
     AddCode},
    {"promos", "", "Lists the promo codes", ListCodes},
    {"remove-promo", "CODE", "Withdraws a promo code", RemoveCode},
};

} // namespace
} // namespace rz::server
