/*
 * Runs the game in a child process that shops without end, kills it at a random moment, and starts
 * the game again in another process to inspect what was kept. The processes share the data folder,
 * and the shopper reports its holding through a pipe after each step that the game has shown as
 * done. The test keeps the latest report and the gold balances reported so far, and Check compares
 * the restarted game with them. A restart may be one step ahead of the last report, but not behind
 * it.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <set>

#include "app/Game.h"
#include "car/records/CarData.h"
#include "car/records/SimpleCarData.h"
#include "data/settings/ISettingsAssistant.h"
#include "platform/core/Random.h"
#include "platform/preferences/Preferences.h"
#include "playtest/Inspection.h"
#include "playtest/Player.h"
#include "support/RunApart.h"

// A player buys the dealer's first car, buys rims for it at the checkout, sells it and uploads, over and over, and
// the game is killed at random moments. After each kill, a new start must hold every step that the game had shown as
// done, and the balances must agree with the steps.
namespace rz {
namespace {

// The dealer's first car; its stock rims; the rims, the first at the checkout; what the car then fetches.
constexpr std::string_view car = "Sorbet";
// The car costs money, while the rims and the resale are in gold, so a full cycle takes 18000
// money and adds 72 - 20 = 52 gold. Next predicts balances from these numbers, so they must agree
// with what the game charges. The rims' price is also written out in Shop's script.
constexpr int carPrice = 18000, stockRims = 1, rimsPrice = 20, resale = 72;

// Travels through the pipe as raw bytes, so it must hold plain values and no strings or pointers.
// Equality compares all four fields, which is why tuned has to be false whenever no car is owned.
struct Holding {
    int money = 0, gold = 0;
    bool owned = false, tuned = false;
    bool operator==(const Holding&) const = default;
};

std::string Describe(const Holding& holding) {
    return fmt::format("{} money, {} gold, {}", holding.money, holding.gold,
                       holding.owned ? (holding.tuned ? "a tuned car" : "a stock car") : "no car");
}

// Buying, tuning and selling follow one another.
Holding Next(const Holding& holding) {
    // From 1,000,000,000 money and 100,000 gold, buying leaves 999,982,000 money, the rims leave
    // 99,980 gold, and the sale brings the gold to 100,052.
    if (!holding.owned) return {holding.money - carPrice, holding.gold, true, false};
    if (!holding.tuned) return {holding.money, holding.gold - rimsPrice, true, true};
    return {holding.money, holding.gold + resale, false, false};
}

// Throws for a garage entry without a readable record, or for more than one car of the kind.
Holding Read() {
    Holding holding{Settings().Money.Get(), Settings().Gold.Get()};
    for (const SimpleCarData& entry : Settings().SimpleGarageCarsList.Get()) {
        // Checked before the model is compared, so a missing record counts as damage for any car
        // in the garage, not just the one being traded.
        const std::optional<CarData> data = Settings().GetCarData(entry.GarageID);
        if (!data) throw Error("the garage lists {}, which has no record", entry.GarageID);
        if (entry.id != car) continue;
        if (holding.owned) throw Error("the player has two of {}", car);
        holding.owned = true;
        // A record without tuning counts as a stock car.
        holding.tuned = data->tuning && data->tuning->rimsID != stockRims;
    }
    return holding;
}

// Every start uses the same folder, which is how the state left by a kill reaches the next game.
GameOptions Options(const TemporaryFolder& folder) {
    return {{.dataFolder = folder.Location(), .seed = 7}};
}

// The holding after a step that the game has shown as done.
void Send(int channel, const Holding& holding) {
    // A pipe takes a write this small whole or not at all, so a kill cannot leave half a holding
    // for the reader. If the write fails, the process ends at once without cleaning up the game.
    if (write(channel, &holding, sizeof holding) != sizeof holding) _exit(3);
}

// Runs in the child until it is killed. Each turn reads the holding afresh and picks the step that
// follows from it, so a new shopper carries on from whichever state the previous kill left.
void Shop(const TemporaryFolder& folder, int channel) {
    const Game game(Options(folder));
    playtest::Player player;
    const auto chooseCar = [&] {
        // One tap is enough because the garage holds at most two cars here: this one and the one
        // that remains as "1/1" after a sale.
        if (playtest::ReadValue("CarManager.currentCarData.carID") != std::vector<std::string>{std::string(car)})
            player.Play("tap GarageSelectCarDialog.NextCar");
        player.Play(fmt::format("until value CarManager.currentCarData.carID == \"{}\"", car));
    };
    player.Play(R"(until open MainMenuDialog
                   wait 0.6
                   tap MainMenuDialog.OpenGarage
                   until open GarageSelectCarDialog
                   wait 0.6)");
    // Reports what the start found, before any step. This also brings the test up to date if the
    // previous shopper finished a step without reporting it.
    Send(channel, Read());
    for (;;) {
        const Holding holding = Read();
        if (!holding.owned) {
            player.Play(fmt::format(R"(tap GarageSelectCarDialog.OpenCarShop
                                       until value CarManager.shopCarData.carID == "{}"
                                       until not open LoadingView
                                       tap CarShopDialog.BuyCarForMoney
                                       tap AreYouSureDialog.Ok
                                       until scene Garage
                                       until not open LoadingView
                                       until text "Purchase Completed")",
                                    car));
            // Sent as soon as the message is on screen, because from then on the purchase must
            // survive a kill.
            Send(channel, Read());
            player.Play("tap MessageDialog.Close\nuntil open GarageSelectCarDialog\nwait 0.6");
        } else if (!holding.tuned) {
            chooseCar();
            player.Play(R"(tap GarageSelectCarDialog.OpenTuningDialog
                           until open TuningDialog
                           tap TuningDialog.OpenDetailsDialog
                           tap "Rims"
                           tap TuningDetailsDialog.Next
                           key Escape
                           tap TuningDialog.buttonShop
                           until value ShopDialog.totalCostText == "20"
                           tap ShopDialog.Buy
                           until open GarageSelectCarDialog)");
            Send(channel, Read());
            player.Play("wait 0.6");
        } else {
            chooseCar();
            player.Play(R"(tap GarageSelectCarDialog.OpenSellCar
                           repeat 3
                           tap SellCarDialog.Yes
                           end
                           until value GarageSelectCarDialog.carsCountText == "1/1")");
            Send(channel, Read());
            player.Play(R"(wait 0.6
                           tap TopPanelDialog.OpenSettings
                           tap SettingsDialog.OpenCloudSavesMenu
                           tap CloudDataDialog.TryUpload
                           include tests/play/confirm.steps
                           until text "Your progress is saved in the cloud.")");
            // An upload changes no balance, so this repeats the previous holding, but the test
            // counts it as one more report.
            Send(channel, Read());
            player.Play(R"(tap MessageDialog.Close
                           wait 0.6
                           key Escape
                           until open GarageSelectCarDialog
                           wait 0.6)");
        }
    }
}

// What a new start finds, against the last step that the game showed as done. The cloud holds an upload of a
// balance that the player had.
void Check(const TemporaryFolder& folder, const Holding& last, const std::set<int>& golds) {
    const Game game(Options(folder));
    playtest::Player player;
    player.Play("until open MainMenuDialog\nwait 0.6");
    if (Service<Preferences>().DamagedFile()) throw Error("the store was damaged");
    const Holding found = Read();
    // The shopper may die after a step is stored and before it is reported, so one step beyond the
    // last report is accepted. Two steps beyond, or any step lost, is a failure.
    if (found != last && found != Next(last)) {
        throw Error("found {}, where the last step left {} and the next would leave {}", Describe(found),
                    Describe(last), Describe(Next(last)));
    }
    player.Play("tap MainMenuDialog.OpenSettings\ntap SettingsDialog.OpenCloudSavesMenu\nuntil open CloudDataDialog");
    const std::vector<std::string> values = playtest::ReadValue("CloudDataDialog.cloudData.goldText");
    const std::string text = values.empty() ? "" : values.front();
    std::string digits;
    for (const char each : text) {
        // Keeps the digits alone, so separators and words around the number do not matter.
        if (std::isdigit(static_cast<unsigned char>(each))) digits += each;
    }
    // The cloud may lag behind the game, so any gold balance reported since the beginning will do,
    // as will the one just found. Text without digits fails too, so a save is expected in the
    // cloud from the first round on.
    if (digits.empty() || (!golds.contains(std::stoi(digits)) && std::stoi(digits) != found.gold))
        throw Error("the cloud holds a balance of gold that the player never had: {}", text);
}

TEST(KilledShopperTest, EveryStepThatTheGameShowedAsDoneOutlastsAKill) {
    const char* kills = std::getenv("RZ_KILLS");
    const int rounds = kills ? std::atoi(kills) : 12;
    const TemporaryFolder folder;
    std::string said;
    // The preparation also runs in a process of its own, so the test's process holds no game when
    // it starts the shoppers.
    ASSERT_TRUE(RunApart(
        [&] {
            const Game game(Options(folder));
            playtest::Player player;
            player.Play(R"(include tests/play/owner.steps
                           set MONEY 1000000000
                           set GOLD 100000
                           tap MainMenuDialog.OpenSettings
                           tap SettingsDialog.FacebookLogin
                           type LogInDialog._name "Kim"
                           include tests/play/log-in.steps
                           key Escape
                           until open MainMenuDialog)");
        },
        said))
        << said;

    // Must equal the MONEY and GOLD set by the script above, because the first kill can come
    // before any report.
    Holding last{1'000'000'000, 100'000};
    std::set<int> golds{last.gold};
    // Seeded with the number of rounds, so the same number draws the same sequence of waits.
    RandomSequence random(static_cast<std::uint64_t>(rounds));
    double stepSeconds = 1;
    for (int round = 0; round < rounds; ++round) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t shopper = StartApart(
            [&] {
                close(channel[0]);
                Shop(folder, channel[1]);
            },
            "shopper");
        // The test must give up its own writing end. Otherwise the reading after the kill would
        // find no end of the pipe and wait forever.
        close(channel[1]);
        // Some die as they start, the others after a few steps, somewhere within the next.
        const int wanted = random.Range(0, 4);
        const auto started = std::chrono::steady_clock::now();
        Holding holding;
        // Each read waits for a report. If the shopper ends early, the read comes back short and
        // the loop stops.
        for (int seen = 0; seen < wanted && read(channel[0], &holding, sizeof holding) == sizeof holding; ++seen) {
            last = holding;
            golds.insert(last.gold);
        }
        // A single report covers just the start of the game, so it says nothing about the length
        // of a step. Three reports in 9 seconds give 3 seconds a step, and the kill then falls up
        // to 4.5 seconds later.
        if (wanted > 1)
            stepSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() / wanted;
        usleep(static_cast<useconds_t>(random.Range(0.0f, 1.5f) * stepSeconds * 1e6));
        ASSERT_TRUE(KillApart(shopper)) << "the shopper stopped by itself in round " << round + 1;
        // Reports sent between the last read and the kill are still in the pipe. Without them,
        // last could lie several steps back and Check would reject a sound state.
        while (read(channel[0], &holding, sizeof holding) == sizeof holding) {
            last = holding;
            golds.insert(last.gold);
        }
        close(channel[0]);

        said.clear();
        ASSERT_TRUE(RunApart([&] { Check(folder, last, golds); }, said)) << "after kill " << round + 1 << ": " << said;
    }
    // Sales pay in gold, so money falls only by purchases: 54,000 spent means 3 cars.
    fmt::print("{} kills; {} cars bought\n", rounds, (1'000'000'000 - last.money) / carPrice);
}

} // namespace
} // namespace rz
