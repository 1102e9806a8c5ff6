#include "app/locators/ManagerLocator.h"
#include "app/messages/MessageDialog.h"
#include "backend/client/PendingRequests.h"
#include "car/CarManager.h"
#include "data/settings/ISettingsManager.h"
#include "economy/wallet/ICreditsManager.h"
#include "platform/net/Reachability.h"
#include "platform/scene/Time.h"
#include "platform/web/Web.h"
#include "server/accounts/Accounts.h"
#include "social/trading/CarTradingManager.h"
#include "social/trading/PurchaseCarOfferDialog.h"
#include "support/BackendTest.h"
#include "support/LossyLink.h"

// Every step of an offer through a link that loses answers after the server acted, repeats requests, or is cut
// while the game holds what the step spends. Gold is counted on both sides, and the car in both garages.
namespace rz {
namespace {

using O = Json::Object;

constexpr int price = 700;

class TradingOverALossyLinkTest : public BackendTest {
protected:
    TradingOverALossyLinkTest() {
        UploadGarage(ana, {CarRecordJson("coupe", 600)});
        Web::SetHome({link.Url(), "test", link.CertificatePem()});
        Settings().Gold.Set(10'000);
    }

    // What the server holds for Bob's offers that are not sold: the buyer's gold in escrow.
    int Held() {
        int held = 0;
        const Json deals = Ask(bob, "GetCarTradeDeals");
        for (const Json& offer : *deals["SentOffers"].Items())
            held += static_cast<int>(offer["OfferPrice"].Integer().value_or(0));
        return held;
    }
    size_t Listed(const TestPlayer& player, const char* list) {
        return Ask(player, "GetCarTradeDeals")[list].Items()->size();
    }
    void Load() {
        bool loaded = false;
        trading.LoadDeals([&](bool) { loaded = true; });
        ASSERT_TRUE(RunUntil([&] { return loaded; }));
    }
    void SettleAll() {
        ASSERT_TRUE(RunUntil([] { return PendingRequests::Waiting().empty(); }));
        RunFrames(2);
    }
    void Offer() { trading.SendOffer(ana.PlayerID(), {"Forged", {}, "coupe"}, price, {}); }
    // A token of the player's own, for the server's side, that outlasts the game's logging out.
    TestPlayer Reissued(const TestPlayer& player) {
        server::Work work(server->GetSite());
        const TestPlayer again{player.id, server::Accounts::IssueToken(work.Db(), std::stoll(player.id))};
        work.Commit();
        return again;
    }
    int Cars(std::string_view model) {
        return static_cast<int>(std::ranges::count(Settings().SimpleGarageCarsList.Get(), model, &SimpleCarData::id));
    }

    LossyLink link{*this};
    const TestPlayer ana = SignUp("Ana");
    const TestPlayer bob = LogIn("Bob");
    CarTradingManager& trading = *CarTradingManager::ins;
};

TEST_F(TradingOverALossyLinkTest, AnOfferWhoseAnswersAreLostHoldsItsGoldOnceAndACancelPaysItBackOnce) {
    link.answersToDrop = 2;
    Offer();
    Offer();
    RunUntil([&] { return link.Delivered() == 2; });
    RunFrames(5);
    // The server made the offer at the first request and answered the repeat with that.
    EXPECT_EQ(Held(), price);
    EXPECT_EQ(Wallet().Gold(), 10'000 - price);
    ASSERT_EQ(PendingRequests::Waiting().size(), 1u);
    EXPECT_TRUE(trading.IsBusy("offer for coupe of " + ana.PlayerID()));

    Load();
    EXPECT_TRUE(PendingRequests::Waiting().empty());
    ASSERT_EQ(trading.sentOffers.size(), 1u);
    EXPECT_TRUE(Dialogs().DialogIsOpened<MessageWithBalanceDialog>());
    EXPECT_EQ(Wallet().Gold() + Held(), 10'000);

    // Cancelled twice over a link that repeats the request and loses the answer: paid back once.
    link.requestsToRepeat = 1;
    link.answersToDrop = 1;
    const CarBuyOffer offer = trading.sentOffers[0];
    trading.CancelOffer(offer, {});
    trading.CancelOffer(offer, {});
    SettleAll();
    EXPECT_EQ(Held(), 0);
    EXPECT_EQ(Wallet().Gold(), 10'000);
    EXPECT_TRUE(trading.sentOffers.empty());

    // A stale list that still shows it is refused, and pays nothing.
    trading.CancelOffer(offer, {});
    SettleAll();
    EXPECT_EQ(Wallet().Gold(), 10'000);
}

// The token that the step was sent with is gone; the player's new one settles it with the first reply.
TEST_F(TradingOverALossyLinkTest, AStepWaitsForItsPlayerThroughALogOut) {
    link.answersToDrop = 2;
    Offer();
    ASSERT_TRUE(RunUntil([&] { return link.Delivered() == 2; }));
    RunFrames(5);
    ASSERT_EQ(PendingRequests::Waiting().size(), 1u);
    EXPECT_EQ(PendingRequests::Waiting()[0].headers.find(bob.token), std::string::npos);
    LogIn("Sel");
    Load();
    EXPECT_EQ(PendingRequests::Waiting().size(), 1u);
    EXPECT_EQ(Wallet().Gold(), 10'000 - price);

    LogIn("Bob");
    Load();
    EXPECT_TRUE(PendingRequests::Waiting().empty());
    EXPECT_EQ(Wallet().Gold(), 10'000 - price);
    EXPECT_EQ(trading.sentOffers.size(), 1u);
}

TEST_F(TradingOverALossyLinkTest, ARefusedStepGivesBackWhatTheTapHeld) {
    Operate({"trading", "off"});
    Offer();
    SettleAll();
    EXPECT_EQ(Wallet().Gold(), 10'000);
    EXPECT_EQ(Held(), 0);

    // A sale of a car that the server no longer has: the car comes back.
    Settings().SetCarData("gone", {"Coupe", {}, "gone"});
    Settings().SimpleGarageCarsList.Set({{"Coupe", "gone"}});
    trading.SellCar({"99", ana.PlayerID(), {"Coupe", {}, "gone"}, price}, {});
    EXPECT_EQ(Cars("Coupe"), 0);
    SettleAll();
    EXPECT_EQ(Cars("Coupe"), 1);
    EXPECT_EQ(Wallet().Gold(), 10'000);
}

TEST_F(TradingOverALossyLinkTest, AnOfferCutOffBetweenItsHoldAndItsSendingIsMadeAtTheNextStart) {
    Reachability::Set(false);
    Offer();
    EXPECT_EQ(Wallet().Gold(), 10'000 - price);
    Reachability::Set(true);
    RunFrames(5);
    EXPECT_EQ(link.Delivered(), 0);

    PendingRequests::Resume();
    SettleAll();
    EXPECT_EQ(Held(), price);
    EXPECT_EQ(Wallet().Gold(), 10'000 - price);
}

TEST_F(TradingOverALossyLinkTest, ASaleAndItsCollectionHappenOnceWhateverAnswerIsLost) {
    // The game is the seller's, with the car in her garage; Bob offers from the server's side.
    const TestPlayer buyer = Reissued(bob);
    const TestPlayer seller = LogIn("Sel");
    // She has chosen her side of the cloud save, which would otherwise replace the pay.
    Settings().isFirstSync.Set(false);
    UploadGarage(seller, {CarRecordJson("wagon", 600)});
    Settings().SetCarData("wagon", {"Coupe", {}, "wagon"});
    Settings().SimpleGarageCarsList.Set({{"Coupe", "wagon"}});
    Ask(buyer, "SentBuyCarOffer",
        O{{"OtherPlayerID", seller.PlayerID()},
          {"OfferCarData", O{{"carID", "Forged"}, {"GarageID", "wagon"}}},
          {"OfferPrice", price},
          {"Balance", 0}});
    Load();
    ASSERT_EQ(trading.inboxOffers.size(), 1u);

    link.answersToDrop = 2;
    trading.SellCar(trading.inboxOffers[0], {});
    RunUntil([&] { return link.Delivered() == 2; });
    RunFrames(5);
    // Sold on the server; the seller's game let the car go at the tap, and takes the gold only with an answer.
    EXPECT_EQ(Listed(buyer, "Sold"), 1u);
    EXPECT_EQ(Cars("Coupe"), 0);
    EXPECT_EQ(Wallet().Gold(), 10'000);

    // The next start asks again; the sale, settled, asks for its pay, which the server owed until then, and asking
    // again, as the main menu does, pays nothing more.
    PendingRequests::Resume();
    SettleAll();
    EXPECT_EQ(Cars("Coupe"), 0);
    EXPECT_EQ(Wallet().Gold(), 10'000 + price);
    link.answersToDrop = 1;
    trading.TakeSalesPay();
    SettleAll();
    PendingRequests::Resend();
    RunFrames(5);
    EXPECT_EQ(Wallet().Gold(), 10'000 + price);

    // Bob collects; the answer is lost, and the car still arrives, once.
    LogIn("Bob");
    Load();
    ASSERT_EQ(trading.completedOffers.size(), 1u);
    link.answersToDrop = 2;
    trading.GetBoughtCar(trading.completedOffers[0], {});
    RunUntil([&] { return link.Delivered() >= 2; });
    RunFrames(5);
    // Collected, but still hers to collect on any device until her game shows it stored.
    EXPECT_EQ(Listed(buyer, "Sold"), 1u);
    EXPECT_EQ(Cars("Coupe"), 0);
    Load();
    EXPECT_EQ(Cars("Coupe"), 1);
    Load();
    EXPECT_EQ(Cars("Coupe"), 1);
    EXPECT_EQ(Listed(buyer, "Sold"), 0u);
}

// The server forgets a key's reply after 90 days: an offer that waited longer is never asked again, as it could be
// made twice, and its gold comes back with a word to the player. An older game's record, undated, waits afresh.
TEST_F(TradingOverALossyLinkTest, AnOfferThatWaitedLongerThanTheServerKeepsItsReplyIsGivenUpAndPaysBack) {
    Files::Write(serverFolder / "config.ini", "trading.offerWaitSeconds = 0\n");
    RestartServer();
    constexpr double day = 24 * 3600;
    const struct {
        const char* what;
        int days;
        bool undated;
        bool made;
    } waits[] = {
        {"a day less than the server keeps it", 89, false, true},
        {"a day longer", 91, false, false},
        {"an older game's", 91, true, true},
    };
    int held = 0;
    for (const auto& [what, days, undated, made] : waits) {
        SCOPED_TRACE(what);
        Reachability::Set(false);
        Offer();
        Reachability::Set(true);
        EXPECT_EQ(Wallet().Gold(), 10'000 - held - price);
        if (undated) {
            std::vector<PendingRequest> records = PendingRequests::Waiting();
            for (PendingRequest& record : records) record.madeAt = 0;
            ManagerLocator::Get<ISettingsManager>().Set("PENDING_REQUESTS", records);
        }
        Calendar::Advance(days * day);
        PendingRequests::Resend();
        SettleAll();
        held += made ? price : 0;
        EXPECT_EQ(Held(), held);
        EXPECT_EQ(Wallet().Gold(), 10'000 - held);
        EXPECT_EQ(Dialogs().DialogIsOpened<MessageDialog>(), !made);
        Dialogs().Close<MessageDialog>();
        Dialogs().Close<MessageWithBalanceDialog>();
    }
}

// Offers and cancels, over and over, through a link that loses a third of what it carries and repeats another.
TEST_F(TradingOverALossyLinkTest, GoldIsConservedToTheCoinWhenAThirdIsLost) {
    Files::Write(serverFolder / "config.ini", "trading.offerWaitSeconds = 0\n");
    RestartServer();
    link.LoseAtRandom(17, 1.0 / 3);
    const auto settle = [&] {
        for (int round = 0; round < 50 && !PendingRequests::Waiting().empty(); ++round) {
            PendingRequests::Resend();
            RunUntil([] { return false; }, 0.05);
        }
        ASSERT_TRUE(PendingRequests::Waiting().empty());
    };
    const auto list = [&] {
        trading.sentOffers.clear();
        for (int round = 0; round < 20 && trading.sentOffers.size() != static_cast<size_t>(Held() / price); ++round) {
            bool loaded = false;
            trading.LoadDeals([&](bool) { loaded = true; });
            RunUntil([&] { return loaded; }, 0.5);
        }
    };
    int offers = 0, cancels = 0;
    for (int step = 0; step < 40; ++step) {
        list();
        if (trading.sentOffers.empty()) {
            Offer();
            ++offers;
        } else {
            trading.CancelOffer(trading.sentOffers[0], {});
            ++cancels;
        }
        settle();
        ASSERT_EQ(Wallet().Gold() + Held(), 10'000) << "after step " << step;
        ASSERT_LE(Held(), price);
    }
    EXPECT_GT(cancels, 10);
    EXPECT_GT(offers, 10);
}

} // namespace
} // namespace rz
