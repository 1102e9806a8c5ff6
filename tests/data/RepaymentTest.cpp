#include "data/settings/ISettingsAssistant.h"
#include "data/sync/OwedMarks.h"
#include "data/sync/Repayment.h"
#include "economy/gifts/Gift.h"
#include "platform/json/JsonMapping.h"
#include "support/ShopsTest.h"

namespace rz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using RepaymentTest = ShopsTest;

// A settlement that hands back only the cars of these codes, numbered from 1.
Json CarPrizes(std::initializer_list<const char*> models) {
    Json::Array prizes;
    std::int64_t number = 0;
    for (const char* model : models) {
        Json prize = ToJson(PromoCode{.good = CurrencyItemID::CAR_ITEM, .extra = model, .promocode = "CAR"});
        Json::Object item = *prize.Members();
        item["number"] = ++number;
        prizes.emplace_back(std::move(item));
    }
    Json::Object settlement{{"Prizes", std::move(prizes)}};
    for (const char* list : {"Refunds", "UnpaidCancels", "Sales", "Gifts", "BoughtCars"})
        settlement[list] = Json::Array{};
    return settlement;
}

bool Stored(std::int64_t number) {
    return OwedMarks::Of(Protocol::PrizesStoredKey).Shows(number);
}

TEST_F(RepaymentTest, ACodesCarHandedBackIsBuiltOnceEvenIfTheGameStopsBeforeIt) {
    const Json settlement = CarPrizes({"Moonbeam", "NoSuchCar"});
    // Applied twice, and the game stops before it builds anything.
    for (int time = 0; time < 2; ++time) Settings().Transact([&] { Repayment::Pay(settlement); });
    EXPECT_EQ(Settings().CarPrizesToBuild.Get().size(), 2);
    EXPECT_FALSE(Stored(1));
    EXPECT_THAT(Garage(), IsEmpty());

    // Another player's, on the same device, waits for her.
    std::vector<OwedCarPrize> noted = Settings().CarPrizesToBuild.Get();
    noted.push_back({"Sorbet", 9, "PlayerSomeoneElse"});
    Settings().CarPrizesToBuild.Set(noted);

    // The next start, with the main menu opened twice while the car loads.
    Repayment::BuildCarPrizes();
    Repayment::BuildCarPrizes();
    ASSERT_TRUE(RunUntil([] { return !Garage().empty(); }));
    RunFrames(5);
    EXPECT_THAT(Garage(), ElementsAre("Moonbeam"));
    EXPECT_TRUE(Stored(1));
    // A model that the bundles do not have is dropped, unmarked, so a later settlement names it again.
    EXPECT_FALSE(Stored(2));
    ASSERT_EQ(Settings().CarPrizesToBuild.Get().size(), 1);
    EXPECT_EQ(Settings().CarPrizesToBuild.Get()[0].player, "PlayerSomeoneElse");

    // The same answer once more: its car is shown stored, so nothing more is noted or built.
    Settings().Transact([&] { Repayment::Pay(CarPrizes({"Moonbeam"})); });
    Repayment::BuildCarPrizes();
    RunFrames(5);
    EXPECT_THAT(Garage(), ElementsAre("Moonbeam"));
    EXPECT_EQ(Settings().CarPrizesToBuild.Get().size(), 1);
}

} // namespace
} // namespace rz
