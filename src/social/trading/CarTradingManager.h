#pragma once

#include <set>

#include "platform/json/Json.h"
#include "platform/scene/Component.h"
#include "social/trading/CarBuyOffer.h"

namespace rz {

// The player's offers as the backend last listed them, and every step of an offer. It lasts, so that gold or a car
// that a step moves arrives even if its window has closed; and an offer takes one step at a time.
class CarTradingManager : public Component {
public:
    static inline Ref<CarTradingManager> ins;

    std::vector<CarBuyOffer> inboxOffers;
    std::vector<CarBuyOffer> sentOffers;
    std::vector<CarBuyOffer> completedOffers;

    void OnCreate() override;

    // `loaded` takes whether any offer was sent.
    void LoadDeals(std::function<void(bool)> loaded);
    // Each runs `allowed` when the wait is over, or says how long it is.
    void CheckLastSentOffer(Action allowed);
    void CheckLastSellCar(Action allowed);

    // Each calls back once the backend has taken the step. None is sent twice at once for one offer. All but a
    // deletion move gold or a car, so they go the road of PendingRequests: the move happens once, even if the
    // answer is lost or the game is killed, and what a tap holds waits in the store until the answer comes.
    void SendOffer(const std::string& sellerID, const CarData& car, int cost, Action done);
    void SellCar(const CarBuyOffer& offer, Action done);
    void DeleteOffer(const CarBuyOffer& offer, Action done);
    void CancelOffer(const CarBuyOffer& offer, Action done);
    void GetBoughtCar(const CarBuyOffer& offer, Action done);
    // For an offer's id, or "offer for GARAGE_ID of SELLER".
    bool IsBusy(const std::string& subject) const;
    // The gold of the player's sales, which the server owes until the game has it: once logged in, and once the
    // cloud save has been chosen, which would otherwise replace it.
    void TakeSalesPay();
    // The whole car of an offer, which the lists only name: the player's own for a received offer, the server's for
    // the others. `loaded` gets none if it has gone.
    void LoadOfferCar(const CarBuyOffer& offer, Owner owner, std::function<void(std::optional<CarData>)> loaded);

private:
    void CheckWait(const char* action, const char* refusal, Action allowed);
    void FetchDeals(const std::function<void(bool)>& loaded);
    // Sends a step that moves value; with the marks of a kind that the server owes, for a step that hands it out.
    void Act(const char* action, std::string subject, Json::Object body, Json context, Action done, Action reserve = {},
             std::string_view marks = {});
    // Sends one step for the offer; `done` runs on a reply with "Result".
    void Step(const char* action, const CarBuyOffer& offer, Json::Object body, Action done);

    std::set<std::string> _busy;

    BOOST_DESCRIBE_CLASS(CarTradingManager, (Component), (inboxOffers, sentOffers, completedOffers), (), ())
};

} // namespace rz
