/*
 * Plays the real game by script in its multiplayer lobby while peers talk to the same relay, and
 * checks both what the player sees and what a peer is able to change. The fixture starts the game,
 * walks it to the online lobby and only then makes its peer. After that, scripts act for the
 * player and raw requests act for the peer. What a peer sends takes time to arrive, so the tests
 * wait, through a round trip, a pause or an awaited value, before they look.
 */
#include "app/Game.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "online/cars/NetworkPlayerCar.h"
#include "online/room/GameManagerNetwork.h"
#include "platform/core/Random.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/Scenes.h"
#include "platform/translation/Translation.h"
#include "playtest/Player.h"
#include "support/EngineTest.h"
#include "support/TestPeer.h"

namespace rz {
namespace {

using namespace RoomProtocol;
using namespace std::string_literals;
using testing::ElementsAre;

TEST(RecordPiecesTest, TheLastTakesTheRemainderAndNoCharacterIsCut) {
    EXPECT_THAT(GameManagerNetwork::Split("0123456789", 4), ElementsAre("01", "23", "45", "6789"));
    // These pieces fit a count in UTF-16 units: 8 units in 4 pieces put the cuts at 2, 4 and 6.
    // The cut at 2 would halve the first car, so it moves to 3 and leaves "é" alone in the second
    // piece.
    EXPECT_THAT(GameManagerNetwork::Split("я🚗é🚗ab", 4), ElementsAre("я🚗", "é", "🚗", "ab"));
    // Three characters give four pieces a length of 0, so the last takes the whole text and no
    // empty pieces appear.
    EXPECT_THAT(GameManagerNetwork::Split("abc", 4), ElementsAre("abc"));
    EXPECT_THAT(GameManagerNetwork::Split("", 4), ElementsAre());
}

// The whole game in its lobby, beside a player who need not keep the rules.
class RoomTest : public testing::Test {
protected:
    // The garage records are stored before the first tap, so the garage has a car to take to the
    // map. The region's address is read after the script, when the game is already online.
    RoomTest() {
        player.Play(R"(
            set GARAGE_CARS_LIST "[{\"id\":\"CherryPie\",\"GarageID\":\"CherryPie_1\"}]"
            set CherryPie_1 "{\"carID\":\"CherryPie\",\"GarageID\":\"CherryPie_1\"}"
            tap SequrityTermsDialog.Accept
            tap MainMenuDialog.OpenGarage
            tap GarageSelectCarDialog.GoToMap
            tap SelectEventDialog.PlayFreeRideMultiplayer
            until text "Connection state: Online")");
        peer.emplace(*Rooms().regions.AddressOf("eu"));
    }

    // Returns once the peer has asked to join; a test that needs it present must still wait. The
    // player's own car is initialized first, so it is Car(0).
    void CreateRoomForPeer() {
        player.Play(R"(
            type LobbyDialog.roomName "Lot"
            tap LobbyDialog.SelectMap
            tap FreerideScenesDialog.Selectlocation(Hangar)
            tap LobbyDialog.CreateRoom
            until value NetworkPlayerCar.initialized == true
            wait 1.5)");
        peer->Join("Lot", "", "<b>Eve");
    }

    // The values go to the prefab in this order, with the car's record first. The markup in the
    // name and the path in the last value are deliberate, and x = 40 is what a later check
    // compares with.
    void PeerMakesCar(int id, const std::string& json) {
        peer->Send(Request::Instantiate, id, "NetworkPlayerPrefab",
                   RoomValues{json, ""s, ""s, ""s, "<b>Eve"s, ""s, "Player7"s, "../x"s, Vector3(40, 0, 30)});
    }

    // The answer to a request of the game's comes after all that the peer has sent.
    void CatchUp() {
        // The value is of no interest, only the round trip that it causes. The wait then runs
        // frames in which the game handles what has arrived.
        Rooms().SetPlayerProperty("Ping", 1);
        player.Wait(0.2);
    }

    // Counts from 0 while the scripts count from 1, so Car(2) is NetworkPlayerCar#3. A missing car
    // throws instead of giving null.
    static Ref<NetworkPlayerCar> Car(int index) { return Scenes::FindComponents<NetworkPlayerCar>().at(index); }

    // Members are destroyed in reverse order: the peer leaves first, and the folder outlives the
    // game that keeps its data there.
    const TemporaryFolder folder;
    Game game{{{.dataFolder = folder.Location()}}};
    playtest::Player player;
    std::optional<TestPeer> peer;
};

TEST_F(RoomTest, AGuestCannotWorkMyCarKickMeOrSpoilTheRoom) {
    CreateRoomForPeer();
    const Ref<CarSettings> mine = Car(0)->car;
    const Vector3 parked = mine->Object().Position();
    // Both calls aim at the player's own car, so neither may take effect; the position and the
    // lights are compared below.
    peer->Send(Request::Call, Everyone, 1, 1, "RpcTeleportCar", RoomValues{Vector3(50, 9, 50)});
    peer->Send(Request::Call, Everyone, 1, 1, "RpcFrontLights", RoomValues{true});
    peer->Send(Request::Call, 1, 0, 1, "KickPlayer", RoomValues{"Eve"s, "Because"s});
    // Of these three messages only the second holds one text. It must appear with its tags and
    // braces as plain characters and its line break as a space, which keeps it from posing as a
    // line by the host.
    peer->Send(Request::Call, Everyone, 0, 2, "SendChatMessage", RoomValues{7});
    peer->Send(Request::Call, Everyone, 0, 2, "SendChatMessage", RoomValues{"<color=red>hi\nHost : {0}"s});
    peer->Send(Request::Call, Everyone, 0, 2, "SendChatMessage", 5, 99);
    // An ID that is a path leaves a NetworkPlayerCar without a car. The next record has a usable
    // ID and becomes #3, but its GarageID must not replace that of the player's current car.
    PeerMakesCar(1, R"({"carID":"../Scenes/Garage"})");
    PeerMakesCar(2, R"({"carID":"Moonbeam","GarageID":"Moonbeam_9"})");
    CatchUp();
    player.Play(R"(
        until value NetworkPlayerCar#3.initialized == true
        expect value NetworkPlayerCar#2.car == null
        expect pref RECENTLY_PLAYED_WITH contains "Player7"
        tap RoomChatDialog.ShowHide
        until text "<b>Eve : <color=red>hi Host : {0}"
        expect value RoomChatDialog.chatLinesCount == 1)");
    EXPECT_TRUE(Rooms().InRoom());
    EXPECT_FALSE(mine->frontLights);
    EXPECT_LT(glm::distance(mine->Object().Position(), parked), 0.1f);
    EXPECT_EQ(CarManager::ins->currentCarData.GarageID, "CherryPie_1");

    // The peer may work its own car, so the lights go on, yet a position that is not a number is
    // dropped. Had it been taken, EXPECT_NEAR would fail, since no comparison with NaN holds.
    peer->Send(Request::Call, Everyone, 2, 2, "RpcTeleportCar", RoomValues{Vector3(NAN)});
    peer->Send(Request::Call, Everyone, 2, 2, "RpcFrontLights", RoomValues{true});
    CatchUp();
    EXPECT_TRUE(Car(2)->car->frontLights);
    EXPECT_NEAR(Car(2)->car->Object().Position().x, 40, 0.5);

    // Both of the peer's cars must go with it, even the one that never got a car, which leaves the
    // player's.
    peer->Send(Request::LeaveRoom);
    CatchUp();
    EXPECT_EQ(Scenes::FindComponents<NetworkPlayerCar>().size(), 1u);
    player.Play(
        "network off\nuntil text \"The connection to the room was lost.\" within 6000\nnetwork on\n"
        "key Escape\nuntil scene Garage");
}

TEST_F(RoomTest, AnotherPlayersCarKeepsAnEvenPaceThoughItsStatesDoNot) {
    CreateRoomForPeer();
    PeerMakesCar(1, R"({"carID":"Jitterbug"})");
    CatchUp();
    player.Play("until value NetworkPlayerCar#2.initialized == true");
    NetworkPlayerCar& remote = *Car(1);
    const CarState rest = CarState::Of(*remote.car);
    player.Wait(1.5);

    // Round a circle of 12 m at 10 m/s, and past the end of the owner's clock.
    CarState state = CarState::Of(*remote.car);
    const Vector3 centre(0, state.position.y, 45);
    RandomSequence random;
    Vector3 last;
    for (int frame = 0, due = 0; frame < 420; ++frame) {
        if (frame == due) {
            // States come at uneven gaps of several frames and carry a time that may lie a few
            // frames back, as over an uneven connection.
            due += random.Range(3, 8);
            const float seconds = static_cast<float>(frame - random.Range(0, 3)) / 60;
            // Speed over radius is the turn rate: 10 / 12 = 0.83 radians a second, or about 48
            // degrees. At 0 seconds the car is 12 m to the left of the centre and heads along +Z,
            // so it circles clockwise.
            state.rotation = Euler(0, glm::degrees(seconds * 10 / 12), 0);
            state.position = centre + state.rotation * Axis::Right * -12.0f;
            state.velocity = state.rotation * Axis::Forward * 10.0f;
            StateStream out(4.0 + seconds);
            state.Serialize(out, rest);
            StateStream in(out.Bytes());
            remote.OnSerializeView(in);
        }
        player.RunFrame();
        const Vector3 position = remote.car->Object().Position();
        // The first 1.5 seconds are not judged, as the car has yet to reach the circle from where
        // it was made. After that a step of about 0.167 m a frame, times 60, must give 9 to 11
        // m/s.
        if (frame > 90) {
            ASSERT_NEAR(glm::distance(position, last) * 60, 10, 1) << frame;
            ASSERT_NEAR(glm::distance(position, centre), 12, 0.3) << frame;
            ASSERT_LT(Angle(remote.car->Object().Forward(), position - last), 8) << frame;
        }
        // Kept in the unjudged frames too, so the first comparison has a true predecessor.
        last = position;
    }
}

TEST_F(RoomTest, RoomsThatCannotBeEnteredSayWhy) {
    const RoomProperties listed{{"bundleVersion", "1.0.4"s}};
    const UdpAddress relay = *Rooms().regions.AddressOf("eu");
    TestPeer full(relay), newer(relay), unversioned(relay);
    // The limit of 1 is used up by the room's own creator. "Hidden" gives no version and must stay
    // off the list, while "Nowhere" is listed but names a location that cannot be loaded.
    full.Create("Full", 1, listed);
    newer.Create("Newer", 8, {{"bundleVersion", "2.0"s}});
    unversioned.Create("Hidden");
    peer->Create("Nowhere", 8, listed, {{"location", "../Cars/CherryPie"s}});
    // Rows are in order of name, so #1 is "Full", #2 "Newer" and #3 "Nowhere".
    player.Play(R"(
        tap LobbyDialog.SlectRegionOpenDialog
        tap SelectRegionDialog.SelectBestRegion
        until text "Nowhere"
        expect not text "Hidden"
        tap LobbyRoomScrollItem.JoinRoom#1
        until text "Room full. Create your own room or choose another"
        key Escape
        tap LobbyRoomScrollItem.JoinRoom#2
        until text "You need to get update."
        key Escape
        tap LobbyRoomScrollItem.JoinRoom#3
        until text "Cant Load Room. Please try again"
        key Escape
        until scene Garage)");
    EXPECT_EQ(Rooms().State(), RoomClientState::Disconnected);
}

// The relay sends only what changed; the open lobby keeps the rooms in the order of their names.
TEST_F(RoomTest, TheOpenLobbyFollowsTheRoomsAsTheyComeAndGo) {
    const RoomProperties listed{{"bundleVersion", "1.0.4"s}};
    const UdpAddress relay = *Rooms().regions.AddressOf("eu");
    // The changes leave the relay on its own clock, which a script's frames outrun.
    const auto lobbyShows = [&](std::string_view lines) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        player.Play(lines);
    };
    // Optional, so that the test can end this peer midway and take its room away.
    std::optional<TestPeer> avenue(relay);
    TestPeer corso(relay), boulevard(relay);
    corso.Create("Corso", 8, listed);
    avenue->Create("Avenue", 8, listed);
    lobbyShows(R"(
        until text "Corso"
        expect value LobbyRoomScrollItem#1.roomname == "Avenue"
        expect value LobbyRoomScrollItem#2.roomname == "Corso")");
    // The new room belongs between the two shown, so "Corso" moves to the third row while its
    // count rises to 2.
    boulevard.Create("Boulevard", 8, listed);
    peer->Join("Corso");
    lobbyShows(R"(
        until text "2/8"
        expect value LobbyRoomScrollItem#2.roomname == "Boulevard")");
    avenue.reset();
    // The rows below move up, and the count must move along with its name. The row left over has
    // to be hidden.
    lobbyShows(R"(
        until not text "Avenue"
        expect value LobbyRoomScrollItem#1.roomname == "Boulevard"
        expect value LobbyRoomScrollItem#2.roomname == "Corso"
        expect value LobbyRoomScrollItem#2.playersCountText == "2/8"
        expect not visible LobbyRoomScrollItem#3)");
}

TEST_F(RoomTest, AServiceThatCannotBeReachedLeadsBackToTheGarage) {
    player.Play(R"(
        network off
        until text "The room service cannot be reached." within 6000
        network on
        key Escape
        until scene Garage)");
}

TEST_F(RoomTest, TheWindowsFitInEveryLanguage) {
    const auto fitAfter = [&](std::string_view lines) {
        player.Play(fmt::format("{}\nwait 1.2", lines));
        // A failed expectation in a script throws; catching it for each language lets the others
        // still be checked. English comes last, so the next window opens in it.
        for (const char* language : {"ru", "es", "de", "ar", "fr", "uk", "en"}) {
            Translation::SetLanguage(language);
            EXPECT_NO_THROW(player.Play("wait 0.05\nexpect fits")) << language << " after " << lines;
        }
    };
    fitAfter("");
    fitAfter("tap LobbyDialog.SlectRegionOpenDialog");
    player.Play("key Escape");
    CreateRoomForPeer();
    // The peer must be in the room before the list of users is opened, because the last step taps
    // the kick button in its row.
    CatchUp();
    fitAfter("tap RoomChatDialog.ShowHide\ntap RoomUsersDialog.ShowHide");
    fitAfter("tap UserListScrollItem.KickPlayer");
}

} // namespace
} // namespace rz
