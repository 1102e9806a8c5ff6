#include "backend/client/PendingRequests.h"
#include "car/records/SimpleCarData.h"
#include "economy/gifts/GiftsManager.h"
#include "economy/wallet/ICreditsManager.h"
#include "platform/device/Device.h"
#include "platform/net/Protocol.h"
#include "platform/web/Web.h"
#include "support/BackendTest.h"
#include "support/LossyLink.h"

// Gifts and codes through a link that loses the server's answer after it handed them out.
namespace rz {
namespace {

class GiftsOverALossyLinkTest : public BackendTest {
protected:
    GiftsOverALossyLinkTest() {
        Web::SetHome({link.Url(), "test", link.CertificatePem()});
        Settings().Gold.Set(100);
    }

    void Redeem(const std::string& code) {
        PendingRequests::Start({.action = "CheckPromo",
                                .body = code,
                                .identity = {{std::string(Protocol::DeviceHeader), Device::UniqueIdentifier()}},
                                .list = "gifts",
                                .subject = "promo " + code});
    }
    void Settle() {
        ASSERT_TRUE(RunUntil([] { return PendingRequests::Waiting().empty(); }));
        RunFrames(2);
    }

    LossyLink link{*this};
};

TEST_F(GiftsOverALossyLinkTest, AGiftWhoseAnswerIsLostIsPaidOnceAtTheNextAsk) {
    Operate({"gift", Device::UniqueIdentifier(), "gold", "25"});
    link.answersToDrop = 2;
    GiftsManager::ins->CheckGifts();
    ASSERT_TRUE(RunUntil([&] { return link.Delivered() == 2; }));
    RunFrames(5);
    EXPECT_EQ(Wallet().Gold(), 100);

    // The garage opens again: the same ask goes out, not a new one, and brings the gift that the server gave it.
    GiftsManager::ins->CheckGifts();
    Settle();
    EXPECT_EQ(Wallet().Gold(), 125);
    GiftsManager::ins->CheckGifts();
    Settle();
    EXPECT_EQ(Wallet().Gold(), 125);
}

TEST_F(GiftsOverALossyLinkTest, ACodeWhoseAnswerIsLostIsPaidOnceAndUsedOnce) {
    Operate({"promo", "goldy", "gold", "40", "3"});
    link.answersToDrop = 2;
    Redeem("GOLDY");
    ASSERT_TRUE(RunUntil([&] { return link.Delivered() == 2; }));
    RunFrames(5);
    EXPECT_EQ(Wallet().Gold(), 100);

    PendingRequests::Resume();
    Settle();
    EXPECT_EQ(Wallet().Gold(), 140);
    EXPECT_EQ(Operate({"promos"}), "GOLDY: gold 40, uses left: 2");

    // The same player again: refused, and nothing paid.
    Redeem("GOLDY");
    Settle();
    EXPECT_EQ(Wallet().Gold(), 140);
}

// The car is built after the answer; the code's ask ends only in the transaction that adds it.
TEST_F(GiftsOverALossyLinkTest, ACarCodeWhoseAnswerIsLostBringsOneCar) {
    Operate({"promo", "ride", "car", "Moonbeam", "2"});
    link.answersToDrop = 2;
    Redeem("RIDE");
    ASSERT_TRUE(RunUntil([&] { return link.Delivered() == 2; }));
    RunFrames(5);
    EXPECT_TRUE(Settings().SimpleGarageCarsList.Get().empty());

    PendingRequests::Resume();
    PendingRequests::Resend();
    Settle();
    const std::vector<SimpleCarData> garage = Settings().SimpleGarageCarsList.Get();
    ASSERT_EQ(garage.size(), 1u);
    EXPECT_EQ(garage[0].id, "Moonbeam");
    EXPECT_EQ(Operate({"promos"}), "RIDE: car Moonbeam, uses left: 1");
}

} // namespace
} // namespace rz
