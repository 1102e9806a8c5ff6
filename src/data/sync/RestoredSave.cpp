/*
 * Holds the trade marks of a restored save as JSON text in one setting, RestoreToSettle, where
 * empty text means settled. Unsettle writes it, Settle sends it with the present garage and the
 * stored marks, and Take applies the answer and clears it in one transaction. The text also
 * identifies the restore: an answer is applied only if the setting still holds the text that was
 * asked about. A failure on the way leaves the text in place, so a later Settle asks again.
 */
#include "data/sync/RestoredSave.h"

#include <algorithm>

#include "app/UIManager.h"
#include "backend/account/SocialManager.h"
#include "backend/client/PendingRequests.h"
#include "backend/client/PhpRequest.h"
#include "backend/connectivity/InternetConnection.h"
#include "car/CarManager.h"
#include "data/settings/ISettingsAssistant.h"
#include "data/sync/OwedMarks.h"
#include "data/sync/Repayment.h"
#include "data/sync/SyncDataSet.h"
#include "data/sync/SyncManager.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace rz::RestoredSave {
namespace {

constexpr std::string_view offersPaid = "TRADE_OFFERS_PAID";
constexpr std::string_view offersWaiting = "TRADE_OFFERS_WAITING";

// One question at a time; an answer to an older restore's is not applied.
bool asking = false;

bool OfferWaits() {
    return std::ranges::any_of(PendingRequests::Waiting(),
                               [](const PendingRequest& request) { return request.action == "SentBuyCarOffer"; });
}

// The cars of the garage as it is now, as a set holds them: the server names those that were sold.
std::string Garage() {
    Json::Array cars;
    for (const SimpleCarData& car : Settings().SimpleGarageCarsList.Get())
        cars.push_back(Json::Object{{"GarageID", car.GarageID}});
    return Json(std::move(cars)).Write();
}

void Take(const std::string& marks, const Json& reply) {
    const auto held = reply["HeldGold"].Integer();
    const auto paid = Text::ToNumber<int>(reply[offersPaid].Text().value_or(""));
    // Checked before anything is written: an answer lacking one of these leaves the restore
    // unsettled.
    if (!held || !paid || !reply["Withdrawn"].Items()) return Log::Warning("The answer to a restore cannot be read");
    std::vector<std::string> withdrawn;
    for (const Json& id : *reply["Withdrawn"].Items()) withdrawn.push_back(id.Text().value_or(""));
    const int before = Settings().Gold.Get();
    const std::string marksBefore = OwedMarks::Summary();
    Repayment::Paid repaid;
    const bool settled = Guard([&] {
        Settings().Transact([&] {
            // Another restore came meanwhile, and is asked of its own.
            if (Settings().RestoreToSettle.Get() != marks) return;
            // Held gold comes off with a floor of zero: 500 with 120 held leaves 380, and 100 with
            // 120 held leaves 0. This must come before Pay, since it writes a balance worked out
            // from the earlier reading and would wipe out gold paid in between.
            Settings().Gold.Set(static_cast<int>(std::max<std::int64_t>(0, before - *held)));
            // The higher count wins, so an answer of 5 does not lower a count of 7 here.
            Settings().TradeOffersPaid.Set(std::max(*paid, Settings().TradeOffersPaid.Get()));
            std::vector<SimpleCarData> garage = Settings().SimpleGarageCarsList.Get();
            std::erase_if(garage,
                          [&](const SimpleCarData& car) { return std::ranges::count(withdrawn, car.GarageID); });
            Settings().SimpleGarageCarsList.Set(garage);
            repaid = Repayment::Pay(reply);
            // Cleared together with the pay and the marks, so a restore cannot be paid and still
            // count as unsettled.
            Settings().RestoreToSettle.Set("");
        });
    });
    // The early return for another restore also ends without an error, so the setting itself has
    // to be asked as well.
    if (!settled || !IsSettled()) return;
    Log::Info(
        "A restored save is settled: {} gold held by the server, gold {} -> {}, marks {} -> {}, {} sold cars "
        "taken out, {} bought cars given back",
        *held, before, Settings().Gold.Get(), marksBefore, OwedMarks::Summary(), withdrawn.size(), repaid.cars.size());
    if ((!withdrawn.empty() || !repaid.cars.empty()) && CarManager::ins) CarManager::ins->ShowGarageAgain();
    Repayment::Announce(repaid);
    UIManager::ins->Changed();
    SyncManager::ins->Autosync(false);
}

} // namespace

void Apply(const SyncDataSet& set) {
    const int before = Settings().Gold.Get();
    const std::string marksBefore = OwedMarks::Summary();
    // Were the two written apart, a stop between them would leave restored progress that counts as
    // settled.
    Settings().Transact([&] {
        set.Apply();
        Unsettle(set);
    });
    Log::Info("A backup is restored: gold {} -> {}, marks {} -> {}", before, Settings().Gold.Get(), marksBefore,
              OwedMarks::Summary());
}

void Unsettle(const SyncDataSet& set) {
    Json::Object marks;
    if (const auto paid = set.GetValue(offersPaid)) marks[offersPaid] = *paid;
    // A set without waiting offers sends an empty list, whereas a missing paid count above is left
    // out altogether.
    marks[offersWaiting] = set.GetValue(offersWaiting).value_or("[]");
    // The set holds this time as ticks, and the server gets it in Unix seconds. A missing or
    // unreadable time counts as tick 0.
    const auto madeAt = Text::ToNumber<std::int64_t>(set.GetValue("LAST_CLOUD_SYNC").value_or(""));
    marks["MadeAt"] = static_cast<std::int64_t>(DateTime{madeAt.value_or(0)}.UnixSeconds());
    // A guest's progress has never traded.
    const bool player = SocialManager::IsLoggedIn() || !set.GetValue("FB_ID").value_or("").empty();
    Settings().RestoreToSettle.Set(player ? Json(std::move(marks)).Write() : "");
}

bool IsSettled() {
    return Settings().RestoreToSettle.Get().empty();
}

void Settle(Action then) {
    if (IsSettled()) {
        if (then) then();
        return;
    }
    // In these cases `then` is dropped, not kept for later, so a caller that still needs it has to
    // call again.
    if (asking || !SyncManager::ins || !SocialManager::IsLoggedIn() || !InternetConnection::InternetStatus()) return;
    asking = true;
    // An offer whose answer was lost is unknown to the server until it is asked again, and its gold is in the save.
    PendingRequests::Resend("trades", [then = std::move(then)] {
        // Read after the resend, not before it, so that a restore made meanwhile is the one asked
        // about. Take compares this text with the setting again when the answer arrives.
        const std::string marks = Settings().RestoreToSettle.Get();
        std::optional<Json::Object> body = Marks();
        // There is no body if the restore was settled meanwhile or its text cannot be read. Each
        // way out has to reset `asking`, or no later call would get past the check above.
        if (!body || OfferWaits()) {
            asking = false;
            return;
        }
        (*body)["GARAGE_CARS"] = Garage();
        // What this game has stored now: the server names what was handed over that they do not show.
        for (const std::string_view kind : OwedMarks::Kinds) (*body)[kind] = OwedMarks::Of(kind).Write();
        const bool sent = PhpRequest("SettleRestoredSave")
                              .Repeatable()
                              .WithTokenAndNickname()
                              .WithBody(std::move(*body))
                              .WhenError([](int status) {
                                  asking = false;
                                  Log::Warning("A restored save could not be settled ({})", status);
                              })
                              .WhenSuccess([marks, then, asked = SocialManager::PlayerID()](const Json& reply) {
                                  asking = false;
                                  // The account changed while the request was under way, so the
                                  // answer belongs to someone else's progress and is dropped.
                                  if (asked != SocialManager::PlayerID()) return;
                                  Take(marks, reply);
                                  // Take may have left the restore unsettled, for instance after
                                  // an unreadable answer, so `then` waits for the setting and not
                                  // just for a reply.
                                  if (IsSettled() && then) then();
                              })
                              .Execute(SyncManager::ins);
        // With no request under way, the flag is released here so that the next call can ask.
        if (!sent) asking = false;
    });
}

bool Allows() {
    if (IsSettled()) return true;
    // Passes no action, so the refused tap is not carried out later: the player has to repeat it.
    Settle();
    UIManager::ins->ShowMessage(InternetConnection::InternetStatus()
                                    ? "Your restored progress is being checked with the server. Try again in a moment."
                                    : "Your restored progress must first be checked with the server. Connect to the "
                                      "internet and try again.");
    return false;
}

// Gives none both for a settled restore and for text that is not a JSON object; a parse error is
// swallowed here, so callers see no difference.
std::optional<Json::Object> Marks() {
    if (IsSettled()) return {};
    try {
        Json marks = Json::Parse(Settings().RestoreToSettle.Get());
        if (marks.Members()) return *marks.Members();
    } catch (const Error&) {
    }
    return {};
}

} // namespace rz::RestoredSave
