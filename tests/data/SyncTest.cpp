/*
 * Follows the player's progress from the settings into a SyncDataSet, and from there to the cloud
 * save or a local backup and back. The first tests need no server: Collect reads the settings,
 * Write and Parse turn the set into JSON and back, and Apply stores it again. The CloudSyncTest
 * cases work against a test backend or a scripted host, and run frames after a request so that its
 * answer can arrive. Whether an autosync uploads or asks the player first hangs on isFirstSync, so
 * many tests set or check that flag.
 */
#include "app/locators/ManagerLocator.h"
#include "backend/account/PlayerModel.h"
#include "backend/account/SocialManager.h"
#include "car/CarManager.h"
#include "car/records/CarData.h"
#include "car/records/SimpleCarData.h"
#include "data/PlatformManager.h"
#include "data/backups/LocalBackupsCreator.h"
#include "data/settings/ISettingsManager.h"
#include "data/sync/CloudDataDialog.h"
#include "data/sync/GameVersion.h"
#include "data/sync/OwedMarks.h"
#include "data/sync/RestoredSave.h"
#include "data/sync/SyncManager.h"
#include "modes/events/GameEventsManager.h"
#include "modes/hopping/LastHoppingData.h"
#include "platform/account/SocialNetwork.h"
#include "platform/device/Device.h"
#include "platform/json/JsonMapping.h"
#include "platform/net/Protocol.h"
#include "platform/net/Reachability.h"
#include "platform/web/Web.h"
#include "playtest/Player.h"
#include "support/BackendTest.h"
#include "support/ScriptedHost.h"

namespace rz {
namespace {

using testing::ElementsAre;

// Keeps the order of the stored list, which the tests compare as well as the content.
std::vector<std::string> GarageIDs() {
    std::vector<std::string> ids;
    for (const SimpleCarData& car : Settings().SimpleGarageCarsList.Get()) ids.push_back(car.GarageID);
    return ids;
}

// Goes through the written text, so that values made up in a test are parsed just as a real set
// is.
SyncDataSet SetOf(const Json::Object& values) {
    return SyncDataSet::Parse(Json(values).Write());
}

// The set holds its cars as a text that is itself JSON, hence a string and not an array.
std::string CarsJson(const std::vector<std::string>& garageIDs) {
    Json::Array cars;
    for (const std::string& id : garageIDs) cars.push_back(CarRecordJson(id, 600));
    return Json(cars).Write();
}

using SyncDataSetTest = GameTest;

TEST_F(SyncDataSetTest, CarriesTheProgressToAnEmptyStore) {
    // An untouched store still yields the hopping record, the garage and the marks, but no GOLD: a
    // plain setting joins the set once it has a value, as the second half shows.
    EXPECT_THAT(
        SyncDataSet::Collect().Write(),
        testing::MatchesRegex(
            R"(\{"LAST_HOPPING":null,"GARAGE_CARS":"\[\]","TRADE_OFFERS_PAID":"0","TRADE_OFFERS_WAITING":"\[\]",)"
            R"("SALES_STORED":"0","GIFTS_STORED":"0","PRIZES_STORED":"0","BOUGHT_CARS_STORED":"0","REFUNDS_STORED":"0",)"
            R"("LAST_CLOUD_SYNC":"[0-9]+","GAME_VERSION":"3.3.3"\})"));

    const CarData coupe{"Coupe", CarTuningData{.rimsID = 7}, "coupe_1"};
    Settings().SetCarData("coupe_1", coupe);
    Settings().SetCarData("wagon_1", {"Wagon", CarTuningData(), "wagon_1"});
    // The list names lost_1, for which no car data is stored, so that entry must not survive the
    // trip. The order is that of this list, wagon first, and not the order in which the cars were
    // saved above.
    Settings().SimpleGarageCarsList.Set({{"Wagon", "wagon_1"}, {"Lost", "lost_1"}, {"Coupe", "coupe_1"}});
    Settings().Gold.Set(12);
    Settings().HasGift25LvlCar.Set(true);
    OwedMarks::Set(Protocol::SalesStoredKey, {{4}});
    OwedMarks::Set(Protocol::BoughtCarsStoredKey, {{9, 2}});
    const std::string json = SyncDataSet::Collect().Write();
    EXPECT_THAT(json, testing::StartsWith(R"({"CAR_GIFT_25_LEVEL":"1","GOLD":"12","LAST_HOPPING":null,"GARAGE_CARS")"));

    // With the store emptied, what is read below can only have come out of the JSON.
    ManagerLocator::Get<ISettingsManager>().Clear();
    SyncDataSet::Parse(json).Apply();
    EXPECT_THAT(GarageIDs(), ElementsAre("wagon_1", "coupe_1"));
    EXPECT_TRUE(Settings().GetCarData("coupe_1") == coupe);
    EXPECT_EQ(Settings().Gold.Get(), 12);
    EXPECT_TRUE(Settings().HasGift25LvlCar.Get());
    // What the set stored comes with it, so that the server owes the game that takes it only the rest.
    EXPECT_EQ(OwedMarks::Of(Protocol::SalesStoredKey).Highest(), 4);
    EXPECT_EQ(OwedMarks::Of(Protocol::BoughtCarsStoredKey).Write(), "9,2");
}

// Until the server has settled a restored backup, the wallet holds the backup's gold, so a set collected meanwhile
// (for the cloud, or a backup of its own) must say what that gold had paid, not what the wallet was told since.
TEST_F(SyncDataSetTest, ARestoredBackupsMarksTravelUntilItIsSettled) {
    // Tells what a set collected at this moment would say of the trade offers, without applying it
    // anywhere.
    const auto marks = [] {
        const SyncDataSet set = SyncDataSet::Collect();
        return std::pair(set.GetValue("TRADE_OFFERS_PAID").value_or(""), set.GetValue("TRADE_OFFERS_WAITING"));
    };
    // The device's own count differs from the backup's 3, so the checks can tell which of the two
    // a set carries.
    Settings().TradeOffersPaid.Set(9);
    RestoredSave::Apply(SetOf({{"FB_ID", "1001"},
                               {"GOLD", "40000"},
                               {"TRADE_OFFERS_PAID", "3"},
                               {"TRADE_OFFERS_WAITING", R"(["lost-offer"])"}}));
    EXPECT_FALSE(RestoredSave::IsSettled());
    EXPECT_EQ(Settings().Gold.Get(), 40000);
    Settings().TradeOffersPaid.Set(12); // an answer that came after the restore
    EXPECT_EQ(marks(), std::pair(std::string("3"), std::optional<std::string>(R"(["lost-offer"])")));

    // Emptying this setting ends the restore, and the set goes back to the device's own values: 12
    // paid and no offer waiting.
    Settings().RestoreToSettle.Set(""); // settled
    EXPECT_EQ(marks(), std::pair(std::string("12"), std::optional<std::string>("[]")));
    // A guest's backup has nothing on the server to settle.
    RestoredSave::Apply(SetOf({{"GOLD", "5"}}));
    EXPECT_TRUE(RestoredSave::IsSettled());
}

TEST_F(SyncDataSetTest, AHostileSetReachesNoOtherSettingAndABrokenOneNothing) {
    // Mixes good and bad values. GOLD is taken. MONEY is no number and stays at its default of
    // 5000, "true" is not the "1" that a stored flag has, and the terms are no part of a set. Of
    // the seven garage IDs, those that name other keys, hold a path, are empty or repeat a_1 are
    // dropped, which leaves two.
    SetOf({{"GOLD", "5"},
           {"MONEY", "lots"},
           {"CAR_GIFT_25_LEVEL", "true"},
           {"TERMS_OF_USE", "1"},
           {"GARAGE_CARS", CarsJson({"a_1", "GOLD", "version", "../x", "", "a_1", "b_1"})}})
        .Apply();
    EXPECT_THAT(GarageIDs(), ElementsAre("a_1", "b_1"));
    EXPECT_EQ(Settings().Money.Get(), 5000);
    EXPECT_FALSE(Settings().HasGift25LvlCar.Get() || Settings().isAcceptedTerms.Get());

    // A broken car list or mark makes Apply throw before it has stored anything. The GOLD of 9 and
    // the readable SALES_STORED of 3 stand beside the broken values, yet gold stays 5 and the
    // sales mark 0, so everything has to be read before the first write.
    EXPECT_THROW(SetOf({{"GOLD", "9"}, {"GARAGE_CARS", R"([{"GarageID":"c_1"},7])"}}).Apply(), Error);
    EXPECT_THROW(SetOf({{"GOLD", "9"}, {"SALES_STORED", "3"}, {"GIFTS_STORED", "all"}}).Apply(), Error);
    EXPECT_EQ(Settings().Gold.Get(), 5);
    EXPECT_EQ(OwedMarks::Of(Protocol::SalesStoredKey).Write(), "0");
    // An older game's set has no marks, and leaves the device's as they are: nothing it stored is paid again.
    OwedMarks::Set(Protocol::GiftsStoredKey, {{6}});
    SetOf({{"GOLD", "5"}}).Apply();
    EXPECT_EQ(OwedMarks::Of(Protocol::GiftsStoredKey).Highest(), 6);
    // The garage is left alone in the same way by a set without GARAGE_CARS.
    EXPECT_THAT(GarageIDs(), ElementsAre("a_1", "b_1"));

    // A car with a member of the wrong kind is no broken set: it arrives with that member's default.
    SetOf({{"GARAGE_CARS", R"([{"carID":"c","GarageID":"c_1","tuning":{"power":"fast","rimsID":4}}])"}}).Apply();
    EXPECT_THAT(GarageIDs(), ElementsAre("c_1"));
    const std::optional<CarData> arrived = Settings().GetCarData("c_1");
    ASSERT_TRUE(arrived);
    // The unreadable power falls back to 1500, while the good rimsID next to it is kept.
    EXPECT_EQ(std::pair(arrived->Tuning().power, arrived->Tuning().rimsID), std::pair(1500, 4));
}

TEST_F(SyncDataSetTest, StrayFilesStopNeitherThePurgeNorTheList) {
    using namespace LocalBackupsCreator;
    // A backup is named after the ticks of its moment, so its age is read from the name and not
    // from the file. The limit is seven days; 6.99 and 7.01 lie 0.01 day, or 864 seconds, to
    // either side of it, far more than the test takes to run.
    const auto nameAged = [](double days) {
        return fmt::format("{}.dat", Calendar::Now().AddSeconds(-days * 86'400).ticks);
    };
    const std::string damaged = nameAged(6.99);
    for (const std::string& name : {std::string("notes.txt"), std::string("-5.dat"), nameAged(7.01), damaged}) {
        Files::Write(GetBackupPath(name), "sixteen bytes ..");
    }
    Backup();
    RemoveOldBackups();
    // Newest first: the backup just made, whose name the test cannot know, and then the damaged
    // one. The stray names are not listed, and notes.txt is not deleted either.
    EXPECT_THAT(BackupNames(), ElementsAre(testing::_, damaged));
    EXPECT_TRUE(std::filesystem::exists(GetBackupPath("notes.txt")));
    EXPECT_THROW(LoadBackup(damaged), Error);
    // A name that leads out of the backup folder is refused, even if a file should be there.
    EXPECT_THROW(LoadBackup("../login.json"), Error);

    Dialogs().Open("LocalBackupsDialog", false, {}, {});
    // The damaged one is listed too, for what it is.
    playtest::Player().Play(R"(expect value LocalBackupsDialog.content.children == 2
                               expect value BackupItemView.levelText == "1"
                               expect value BackupItemView#2._damaged.active == true
                               expect value BackupItemView#1._damaged.active == false)");
}

TEST(GameVersionTest, ComparesNumberByNumber) {
    const auto build = ParseGameVersion("3.3.3");
    // An empty optional compares as less than any version, so a failed parse would pass as older.
    // Hence value(), which throws instead. The other direction needs no such care, because an
    // empty optional is never greater.
    for (const char* older : {"3.3", "3.2.10", "2.9.9.9"}) EXPECT_LT(ParseGameVersion(older).value(), *build) << older;
    for (const char* newer : {"3.3.4", "3.10", "3.3.3.0"}) EXPECT_GT(ParseGameVersion(newer), build) << newer;
    // Two to four numbers make a version, so both a lone 3 and a row of five are refused.
    for (const char* malformed : {"", "3", "3.x", "3..3", "1.2.3.4.5", "-1.0"})
        EXPECT_FALSE(ParseGameVersion(malformed)) << malformed;
}

// Ana is a member and therefore logged in before the constructor's body sets the gold. The
// device's 1 can then be told from the amounts that the tests upload.
class CloudSyncTest : public BackendTest {
protected:
    CloudSyncTest() { Settings().Gold.Set(1); }

    // Asks the server itself and not the SyncManager, whose copy may be older than the save.
    std::optional<std::string> CloudGold() { return Ask(ana, "DownloadUserDataTest")["GOLD"].Text(); }

    void Autosync() {
        SyncManager::ins->Autosync(false);
        RunFrames(4);
    }

    const TestPlayer ana = LogIn("Ana");
};

TEST_F(CloudSyncTest, NothingIsUploadedUntilASideIsChosenAndThenTheLatestWins) {
    UploadGarage(ana, {}, {{"GOLD", "900"}});
    Reachability::Set(false);
    Autosync();
    EXPECT_TRUE(Dialogs().OpenedDialogs().empty());

    Reachability::Set(true);
    Autosync();
    ASSERT_EQ(Dialogs().OpenedDialogs().size(), 1u);
    EXPECT_TRUE(Dialogs().DialogIsOpened<CloudDataDialog>());
    EXPECT_EQ(CloudGold(), "900");

    // Stands for the player's choice between device and cloud. Until then the autosync above
    // opened the dialog and left the 900 in place.
    Settings().isFirstSync.Set(false);
    // Nineteen autosyncs start without a frame between them. Whatever happens to those in the
    // middle, the cloud must end with the last amount and not with one that arrived late.
    for (int gold = 2; gold <= 20; ++gold) {
        Settings().Gold.Set(gold);
        SyncManager::ins->Autosync(false);
    }
    RunFrames(4);
    EXPECT_EQ(CloudGold(), "20");

    // Bob has no save yet, so the copy held for Ana must give way to an empty one with no gold.
    LogIn("Bob");
    SyncManager::ins->DownloadCloudUserData();
    RunFrames(2);
    EXPECT_EQ(SyncManager::ins->simpleUserDataCloud.gold, 0);
}

TEST_F(CloudSyncTest, ACarOrARecordingAloneChangesOnlyItsPieceOfTheSave) {
    UploadGarage(ana, {CarRecordJson("a_1"), CarRecordJson("b_1")}, {{"GOLD", "900"}, {"MONEY", "3"}});
    Build("<PlatformManager/>");
    std::string outcomes;
    // The save holds a_1, so its upload reports success; unknown_1 is not in it and reports
    // failure. With the two callbacks further down this gives "ynhv", which pins the order of the
    // answers too.
    for (const char* garageID : {"a_1", "unknown_1"}) {
        SyncManager::ins->UploadChangedUserCar({"Wagon", {}, garageID},
                                               [&](bool done) { outcomes += done ? "y" : "n"; });
    }
    Settings().LastHopping.Set({.CarID = "Wagon"});
    PlatformManager::ins->SyncLastHopping([&] { outcomes += "h"; });
    PlatformManager::ins->GetCurrentGameVersionCode([&] { outcomes += "v"; });
    RunFrames(2);
    EXPECT_EQ(outcomes, "ynhv");

    const Json set = Ask(ana, "DownloadUserDataTest");
    EXPECT_EQ(Operate({"cars", "Ana"}), "garage id\tmodel\na_1\tWagon\nb_1\tCoupe");
    // The device's gold goes along with these uploads: 900 has become the fixture's 1, while the
    // money is still the 3 of the save.
    EXPECT_EQ(*set["GOLD"].Text() + " " + *set["MONEY"].Text(), "1 3");
    EXPECT_EQ(Json::Parse(*set["LAST_HOPPING"].Text())["CarID"], "Wagon");
}

TEST_F(CloudSyncTest, AWithdrawnCarLeavesTheGarageAndTheCloudSave) {
    SetOf({{"GARAGE_CARS", CarsJson({"a_1", "b_1"})}}).Apply();
    // Lets the autosync upload the garage without asking, so that the server knows both cars
    // before one is withdrawn.
    Settings().isFirstSync.Set(false);
    Autosync();
    Operate({"withdraw-car", "Ana", "a_1"});
    SocialManager::ins->CheckCarsForRemove();
    RunFrames(4);
    EXPECT_THAT(GarageIDs(), ElementsAre("b_1"));
    // An empty list means that the server has no withdrawal left to hand out, so the car would not
    // be removed a second time.
    EXPECT_EQ(Ask(ana, "CheckRemovedCars", Json::Object()).Write(), "[]");
}

TEST_F(CloudSyncTest, TheServersNumbersAreInstalledAndKeptForAStartOffline) {
    Files::Write(serverFolder / "list", ToJson(std::vector<ShopCarData>{{"Only here", "Coupe"}}).Write());
    Files::Write(serverFolder / "rates", ToJson(GameBalance{.moneyForPlayMinutes = 5}).Write());
    Operate({"dealer", serverFolder / "list"});
    Operate({"balance", serverFolder / "rates"});
    // The online pass has to come first. Each pass empties the numbers in memory and builds the
    // PlatformManager anew, as a start of the game would, so the offline pass can only find what
    // the first one kept on the device.
    for (const bool online : {true, false}) {
        Reachability::Set(online);
        CarManager::ins->shopCars.clear();
        GameEventsManager::ins->Gamebalance = {};
        Build("<PlatformManager/>");
        RunFrames(5);
        EXPECT_EQ(CarManager::ins->shopCars.at(0).name, "Only here");
        EXPECT_EQ(GameEventsManager::ins->Gamebalance.moneyForPlayMinutes, 5);
    }
}

TEST_F(CloudSyncTest, TheVersionIsCheckedOnTheCopyThatIsApplied) {
    playtest::Player player;
    // The save offered at first has no version and could be taken. While the player is still
    // confirming, it is replaced by one from a newer game, 3.3.4 against 3.3.3, or by one whose
    // version cannot be parsed. The check must therefore look at the copy fetched last.
    for (const auto& [version, message] : {std::pair("3.3.4", "is outdated"), {"next", "could not be loaded"}}) {
        UploadGarage(ana, {}, {{"GOLD", "900"}});
        Autosync();
        player.Play("tap CloudDataDialog.TryDownload");
        UploadGarage(ana, {}, {{"GOLD", "901"}, {"GAME_VERSION", version}});
        player.Play(fmt::format("repeat 3\ntap AreYouSureDialogTriple.Ok\nend\nuntil text \"{}\"", message));
        player.Play("tap MessageDialog.Close\nwait 0.6");
        // The refused save has changed nothing, and the first sync is still open. The second round
        // relies on that, since its autosync must offer the dialog again.
        EXPECT_EQ(Settings().Gold.Get(), 1);
        EXPECT_TRUE(Settings().isFirstSync.Get());
    }
}

TEST_F(CloudSyncTest, EachInstallAndGoldReportIsAnsweredAGuestsToo) {
    const TestPlayer bob = SignUp("Bob");
    const Json::Array parts{Json::Object{{"id", 2}, {"uID", "0"}}};
    for (const char* action : {"PublishRims", "PublishAccessoriesGroup"}) {
        Ask(bob, action, Json::Object{{"uID", "d1"}, {"name", "Bob's own"}, {"data", Json::Object{{"parts", parts}}}});
    }
    SyncManager::ins->UploadTransaction("GIFT", 5);
    // Each report goes on a connection of its own, so a logout sent at once could overtake it.
    RunFrames(2);
    // The reports below are sent as a guest, who has to be answered like a player with an account.
    SocialNetwork::LogOut();
    for (int time = 0; time < 2; ++time) SyncManager::ins->RateRim("d1");
    SyncManager::ins->RateAccGroup("d1");
    SyncManager::ins->UploadDeviceIDData();
    RunFrames(4);

    // The checkout reports a design once a bought change; every report counts.
    const Json rims = Ask(bob, "GetRims", Json::Object{{"indexFrom", 0}, {"RimsSorting", "NEW"}, {"RimName", ""}});
    const Json groups =
        Ask(bob, "GetAccessoriesGroups", Json::Object{{"indexFrom", 0}, {"Sorting", "NEW"}, {"AccName", ""}});
    EXPECT_EQ(rims.Items()->at(0)["installs"], Json(2));
    EXPECT_EQ(groups.Items()->at(0)["installs"], Json(1));
    EXPECT_EQ(Operate({"devices", "Ana"}), fmt::format("device\tgold\n{}\t1", Device::UniqueIdentifier()));
    EXPECT_EQ(Operate({"devices"}), fmt::format("device\tgold\n{}\t1", Device::UniqueIdentifier()));
    // These calls take no callback, so the log is where the outcome of each one can be read.
    const std::string log = testing::PrintToString(TakeLog());
    for (const char* action : {"UpRimsRate", "UpAcesorGrpRate", "DeviceIDSendGoldData"}) {
        EXPECT_THAT(log, testing::HasSubstr(fmt::format("{}: done", action)));
    }
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("refused")));
}

TEST_F(CloudSyncTest, ASaveThatCannotBeReadIsOfferedToBeReplacedAndRubbishIsNot) {
    ScriptedHost host;
    Web::SetHome({host.Url(), "test", host.CertificatePem()});
    // The three outcomes of an answer: no save in it, so the earlier copy stays and no dialog
    // opens; a save that cannot be read, which opens the dialog without a download; and a good
    // save with 9 gold.
    enum Seen { Nothing, Unreadable, Gold9 };
    // One bad value spoils a whole save: GOLD "12x" makes it unreadable although MONEY is fine.
    // The same goes for a negative sync time, an object in place of a text, a broken car list and
    // a text that is cut off.
    const std::pair<const char*, Seen> cases[] = {
        {"", Nothing},
        {"{}", Nothing},
        {"[]", Nothing},
        // A newer game's key, and a number where a text should be, are read forgivingly.
        {R"({"GOLD":9,"RIM_SETS":{"a":[1]}})", Gold9},
        {R"({"MONEY":"7","GOLD":"12x"})", Unreadable},
        {R"({"GOLD":"9","LAST_CLOUD_SYNC":"-1"})", Unreadable},
        {R"({"GOLD":{"amount":9}})", Unreadable},
        {R"({"GOLD":"9","GARAGE_CARS":"[{"})", Unreadable},
        {R"({"GOLD":"9","GARAGE_CARS":"[7]"})", Unreadable},
        {R"({"GOLD":"9","MONEY":"7)", Unreadable},
        // After one that could not be read: an answer that is no save says nothing of the save.
        {"<html>", Nothing},
    };
    for (const auto& [body, seen] : cases) {
        SCOPED_TRACE(body);
        host.AnswerWith([body](const server::Request&) { return server::Reply::Raw(body); });
        // A usable copy first, which an unreadable one must not leave behind.
        SyncManager::ins->simpleUserDataCloud.gold = 5;
        // The host gives the same body to every request, so these two calls get it as well and
        // must cope with it.
        SocialManager::ins->loadUser();
        SocialManager::ins->CheckBan();
        Autosync();
        EXPECT_EQ(Dialogs().DialogIsOpened<CloudDataDialog>(), seen != Nothing);
        EXPECT_EQ(SyncManager::ins->CloudIsUnreadable(), seen == Unreadable);
        // Starting from 5, a good save gives 9, an answer without a save leaves the 5, and an
        // unreadable one resets the copy to 0.
        EXPECT_EQ(SyncManager::ins->simpleUserDataCloud.gold, seen == Gold9 ? 9 : seen == Nothing ? 5 : 0);
        if (seen == Unreadable) {
            // A script that throws becomes a failure of this one case, and the loop goes on to the
            // next body.
            EXPECT_NO_THROW(playtest::Player().Play(R"(expect not visible CloudDataDialog.TryDownload
                                                       tap CloudDataDialog.Keep
                                                       until not open CloudDataDialog)"));
            EXPECT_EQ(Settings().Gold.Get(), 1);
            EXPECT_TRUE(Settings().isFirstSync.Get());
        }
        // A dialog left open would count as opened by the next case.
        Dialogs().CloseAllDialogs();
        playtest::Player().Play("wait 0.6");
    }
}

TEST_F(CloudSyncTest, ALoginThatTheBackendFailsStillGuardsTheCloudSave) {
    ScriptedHost host;
    // The login itself succeeds, but any request outside the social paths fails with status 500.
    host.AnswerWith([](const server::Request& request) {
        server::Reply reply = Json::Object{{"id", "7"}, {"token", "t"}, {"name", "Cruz"}};
        if (!request.path.starts_with("/social/")) reply.status = 500;
        return reply;
    });
    Web::SetHome({host.Url(), "test", host.CertificatePem()});
    std::string knownOnSuccess;
    SocialManager::ins->FacebookLogin([&] { knownOnSuccess = Settings().FBPlayerData.Get().name; },
                                      [] { ADD_FAILURE(); });
    // Set while the login is still waiting for its name and password. Completing it must turn the
    // flag on again, or the next autosync would overwrite the cloud save of the new account
    // without asking.
    Settings().isFirstSync.Set(false);
    playtest::Player().Play(
        "type LogInDialog._name \"Cruz\"\ntype LogInDialog._password \"secret\"\nkey Return\nwait 1");
    EXPECT_EQ(knownOnSuccess, "Cruz");
    EXPECT_TRUE(Settings().isFirstSync.Get());
}

} // namespace
} // namespace rz
