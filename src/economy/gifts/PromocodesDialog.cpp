/*
 * Sends promo codes to the backend and pays what they grant. The dialog only starts the request
 * and shows its status; the paying is done by handlers registered under the request's action name,
 * which need no open window. CheckPromo's handler gives the prize and claims the request's record
 * in the same step. If the car's model is not in the game, a second request, ReturnPromo, gives
 * the use back, and its answer settles the first record.
 */
#include "economy/gifts/PromocodesDialog.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/UIManager.h"
#include "backend/client/PendingRequests.h"
#include "backend/connectivity/InternetConnection.h"
#include "data/sync/OwedMarks.h"
#include "data/sync/SyncManager.h"
#include "economy/gifts/Gift.h"
#include "economy/gifts/Prizes.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/json/CompleteJson.h"
#include "platform/net/Protocol.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"
#include "platform/translation/Translation.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"

namespace rz {
namespace {

constexpr const char* statusFade = "alphaAnim";
constexpr std::string_view giftsList = "gifts";

std::string TransactionOf(const PromoCode& promo) {
    // The CheckPromo handler lets only four kinds through, so the default is the car.
    switch (promo.good) {
        case CurrencyItemID::GOLD_CURRENCY_ITEM_ID: return "PROMO GOLD";
        case CurrencyItemID::MONEY_CURRENCY_ITEM_ID: return "PROMO MONEY";
        case CurrencyItemID::EXPERIENCE: return "PROMO EXPERIENCE";
        default: return "PROMO CAR" + promo.extra;
    }
}

HttpHeaders Identity() {
    HttpHeaders identity = PhpClient::Token();
    identity[Protocol::DeviceHeader] = Device::UniqueIdentifier();
    return OwedMarks::With(std::move(identity), Protocol::PrizesStoredKey);
}

// A car that this game has no model for can never be built: its use goes back to the server, and once the server
// has taken it, the code's record is settled with no car.
void GiveBack(const std::string& key, const PromoCode& promo) {
    // After the settling that found it, which is stored first.
    CallAfter(GameManager::ins, 0, [key, promo] {
        // Named after the code's record, which stays until the return is answered. If the code is
        // settled again before then, the check below finds the return already waiting and sends no
        // second one.
        const std::string subject = "return " + key;
        if (PendingRequests::IsWaiting(subject)) return;
        PendingRequests::Start({.action = "ReturnPromo",
                                .body = promo.promocode,
                                .identity = Identity(),
                                .context = Json::Object{{"claim", key}, {"car", promo.extra}},
                                .list = std::string(giftsList),
                                .subject = subject});
    });
}

const PendingRequests::Settles useReturned{
    "ReturnPromo", [](PendingRequests::Settlement& settled) {
        // The handler captures nothing, so the key of the code's record and the car's name travel
        // in the request's context.
        const std::string claim = settled.context["claim"].Text().value_or("");
        if (settled.reply.IsSuccess()) {
            PendingRequests::Claim(claim);
            UIManager::ins->QueueMessage(
                Translate("This code's car, {0}, is not in the game, so the code has not been used up.",
                          settled.context["car"].Text().value_or("")));
            return true;
        }
        // Kept, the server can build it, and bundles that the next update brings will too.
        if (settled.reply.Status != 409) PendingRequests::Claim(claim);
        UIManager::ins->ShowErrorMessage("The car could not be delivered.");
        return true;
    }};

// A code's use is paid where it is claimed: a car only once it is built, so a kill before then asks again. A logged-in
// player's prize has a number, marked as stored where it is claimed: one that the marks show is not paid twice.
const PendingRequests::Settles codeUsed{
    "CheckPromo", [](PendingRequests::Settlement& settled) {
        if (!settled.reply.IsSuccess()) return true;
        const auto promo = settled.Read(&FromCompleteJson<PromoCode>, "code");
        if (!promo) return false;
        // A reply without a number reads as 0, and such a prize is neither looked up in the marks
        // nor added to them.
        const std::int64_t number = Json::Parse(*settled.reply.RawData)["number"].Integer().value_or(0);
        if (number > 0 && OwedMarks::Of(Protocol::PrizesStoredKey).Shows(number)) return true;
        using enum CurrencyItemID;
        const CurrencyItemID paid[] = {GOLD_CURRENCY_ITEM_ID, MONEY_CURRENCY_ITEM_ID, EXPERIENCE, CAR_ITEM};
        // Nothing is paid for an amount of zero or less, or for a kind outside these four.
        // Answered shows the same amounts to the player as an expired code.
        if (promo->amount <= 0 || std::ranges::count(paid, promo->good) == 0) return true;
        // Leaves the record to the claim below, since a car is built long after this handler has
        // returned.
        settled.deferred = true;
        const std::string key = settled.key;
        const auto report = [promo = *promo] {
            SyncManager::ins->UploadTransaction(TransactionOf(promo),
                                                promo.good == CurrencyItemID::CAR_ITEM ? 1 : promo.amount);
        };
        // Runs as the prize's settle step. If the record has already been claimed it returns
        // false, and Give then pays nothing, so two answers to one request cannot both pay.
        const auto claim = [key, number] {
            if (!PendingRequests::Claim(key)) return false;
            if (number > 0) {
                // Read afresh at the claim, because other prizes may have been marked while a car
                // was being built. They can finish out of order: gold numbered 8 may be claimed
                // while the car numbered 7 is still downloading, so each number is added by
                // itself.
                StoredMarks stored = OwedMarks::Of(Protocol::PrizesStoredKey);
                stored.Add(number);
                OwedMarks::Set(Protocol::PrizesStoredKey, stored);
            }
            return true;
        };
        Prizes::Give(promo->good, promo->extra, promo->amount, report, {}, claim,
                     [key, promo = *promo] { GiveBack(key, promo); });
        return true;
    }};

} // namespace

RZ_COMPONENT(PromocodesDialog);

void PromocodesDialog::ChehckPromo() {
    if (!InternetConnection::InternetStatus()) return;
    changedPromo = PromoCode::Normalised(InputField->Text());
    // With the default delay of 5, a press at 100 s blocks the others up to and including 105 s. A
    // refused press does not move lastPush, so pressing again does not lengthen the wait.
    if (Time::Now() <= lastPush + delay) return ShowStatusMessage("Try later", _laterColor);

    ShowStatusMessage("Wait", _waitColor);
    lastPush = Time::Now();
    Log::Info("ChehckPromo");
    // Built from the normalised code, so "ab 12" and "AB12" are the same subject and cannot wait
    // side by side.
    const std::string subject = "promo " + changedPromo;
    // The same code, asked again while its answer is awaited, is the same use.
    if (PendingRequests::IsWaiting(subject)) {
        // The resend brings no reply to this window, so the callback looks at whether the request
        // still waits: if it does, "Wait" stays on show, otherwise the text is cleared.
        return PendingRequests::Resend(giftsList, Owned(this, [this, subject] {
                                           if (!PendingRequests::IsWaiting(subject)) StatusText->SetText({});
                                       }));
    }
    PendingRequests::Start({.action = "CheckPromo",
                            .body = changedPromo,
                            .identity = Identity(),
                            .list = std::string(giftsList),
                            .subject = subject},
                           this, [this](const PhpReply& reply) { Answered(reply); });
}

// Only tells the player how it went; the prize itself is paid by the CheckPromo handler.
void PromocodesDialog::Answered(const PhpReply& reply) {
    // Status 429 means too many requests and says nothing about the code, so it must be caught
    // before the "expired" branch.
    if (reply.Status == 429) return ShowStatusMessage("Try later", _laterColor);
    std::optional<PromoCode> promo;
    // The guard keeps a malformed body from throwing out of here: `promo` stays empty, and the
    // code is shown as expired.
    if (reply.IsSuccess() && reply.RawData)
        Guard([&] { promo = FromCompleteJson<PromoCode>(Json::Parse(*reply.RawData)); });
    if (!promo || promo->amount <= 0) return ShowStatusMessage("Promocode Expired ", _refusedColor);
    // The field is emptied only on success, so a refused code can still be corrected.
    StatusText->SetText({});
    InputField->SetText({});
}

void PromocodesDialog::PastPromo() {
    InputField->SetText(Device::ClipboardText());
    ChehckPromo();
}

void PromocodesDialog::ShowStatusMessage(const std::string& message, Color color) {
    // Gives the new colour at once but at the present alpha, so a message that is half faded in
    // goes on from there instead of jumping.
    const auto tint = [this, color](float alpha) { StatusText->SetColor({color.r, color.g, color.b, alpha}); };
    tint(StatusText->GetColor().a);
    // The running fade holds the previous message's colour and would paint it back on its next
    // step, so it is stopped before the new one starts.
    KillTweens(statusFade);
    StatusText->SetTranslated(message);
    TweenValue(this, StatusText->GetColor().a, 1.0f, 1, tint).Id(statusFade);
}

} // namespace rz
