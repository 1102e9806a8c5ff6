#include "server/rooms/Relay.h"

#include "platform/core/Random.h"
#include "platform/net/RoomPassword.h"
#include "support/EngineTest.h"
#include "support/TestPeer.h"

namespace rz {
namespace {

using namespace RoomProtocol;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class RelayTest : public LoggingTest {
protected:
    static std::string Refused(Refusal why) { return Message(Notice::Refused, static_cast<int>(why)); }

    server::Relay relay{{"127.0.0.1", 0}};
    const UdpAddress address{"127.0.0.1", relay.Port()};
    TestPeer ana{address};
    TestPeer bob{address};
};

TEST_F(RelayTest, ARoomTakesOnlyThoseWithItsKeyAndVersionUpToItsLimit) {
    const std::string lock = RoomPassword::MakeLock("lowlow");
    const std::string key = RoomPassword::KeyFor("lowlow", lock);
    EXPECT_NE(lock, RoomPassword::MakeLock("lowlow"));
    ana.Create("Club", 2, {{"password", lock}}, {{"location", std::string("City")}});

    bob.Send(Request::JoinLobby);
    EXPECT_THAT(bob.Heard(), Contains(Message(Notice::RoomList, 1, "Club", 1, 2, RoomProperties{{"password", lock}})));
    for (const std::string& wrong :
         {std::string(), lock, std::string("lowlow"), RoomPassword::KeyFor("Lowlow", lock)}) {
        bob.Join("Club", wrong);
        EXPECT_THAT(bob.Heard(), Contains(Refused(Refusal::WrongPassword)));
    }
    bob.Create("Club");
    EXPECT_THAT(bob.Heard(), Contains(Refused(Refusal::NameTaken)));

    TestPeer stranger(address, "v9");
    stranger.Join("Club", key);
    EXPECT_THAT(stranger.Heard(), ElementsAre(Refused(Refusal::NoSuchRoom)));

    bob.Join("Club", key, "Bob");
    EXPECT_THAT(ana.Heard(), Contains(Message(Notice::PlayerJoined, 2, "Bob")));
    TestPeer late(address);
    late.Join("Club", key);
    EXPECT_THAT(late.Heard(), ElementsAre(Refused(Refusal::RoomFull)));

    ana.Send(Request::LeaveRoom);
    bob.Send(Request::LeaveRoom);
    late.Join("Club", key);
    EXPECT_THAT(late.Heard(), ElementsAre(Refused(Refusal::NoSuchRoom)));
}

TEST_F(RelayTest, WhatIsPassedOnCarriesItsTrueSenderAndALatecomerSeesWhatIsThere) {
    const RoomValues record{std::string(200'000, 'x')};
    ana.Create("Lot");
    ana.Send(Request::SetProperty, "spawn", PacketValue(3));
    ana.Send(Request::Instantiate, 1, "Car", record);
    bob.Join("Lot", "", "Bob");
    EXPECT_TRUE(bob.Heard() == std::vector({Message(Notice::Joined, 2, RoomProperties(), 1, "Host",
                                                    RoomProperties{{"spawn", 3}}, 2, "Bob", RoomProperties()),
                                            Message(Notice::Instantiated, 1, 1, "Car", record)}));
    ana.Heard();

    bob.Send(Request::Call, 1, 1, 1, "Honk", RoomValues{true});
    EXPECT_THAT(ana.Heard(), ElementsAre(Message(Notice::Called, 2, 1, 1, "Honk", RoomValues{true})));
    EXPECT_THAT(bob.Heard(), IsEmpty());

    // Bob owns no object 1.
    bob.Send(Request::State, 1, "forged");
    ana.Send(Request::State, 1, "true");
    EXPECT_TRUE(bob.Hears(Message(Notice::States, 1, 1, "true")));
    EXPECT_THAT(ana.Heard(), IsEmpty());
}

TEST_F(RelayTest, APlayerWhoFallsSilentIsTakenOutOfTheRoom) {
    ana.Create("Lot");
    UdpHost silent(1, LongestPacket);
    const UdpHost::Peer peer = silent.Connect(address);
    while (!silent.Poll()) silent.Wait(5);
    silent.Send(peer, Message(Request::Hello, "v1.0.4"));
    silent.Send(peer, Message(Request::JoinRoom, "Ghost", "Lot", ""));
    silent.Flush();
    EXPECT_TRUE(ana.Hears(Message(Notice::PlayerLeft, 2)));
}

TEST_F(RelayTest, RubbishAndFloodsCostOnlyTheirSenderTheConnection) {
    ana.Create("Lot");
    RandomSequence random;
    std::vector<std::string> packets{Message(Request::Call, Everyone, std::string(LongestMessage, 'x')),
                                     Message(Request::State, 1, std::string(LongestState + 1, 'x')),
                                     Message(Request::SetProperty, "Ping", 3, Vector3(NAN)), std::string(9, '\xff')};
    const size_t certainlyBad = packets.size();
    for (const std::string& whole : {Message(Request::SetProperty, "Ping", PacketValue(std::string("ten"))),
                                     Message(Request::CreateRoom, "A", "B", 2, RoomProperties{{"k", 1}}, 0)}) {
        for (size_t length = 0; length < whole.size(); ++length) packets.push_back(whole.substr(0, length));
    }
    while (packets.size() < 80) {
        std::string& packet = packets.emplace_back(Message(static_cast<Request>(random.Range(0, 9))));
        for (int left = random.Range(0, 40); left > 0; --left) packet += static_cast<char>(random.Range(0, 256) / 3);
    }
    for (size_t i = 0; i < packets.size(); ++i) {
        TestPeer vandal(address);
        if (!packets[i].starts_with(Message(Request::CreateRoom))) vandal.Join("Lot");
        vandal.SendBytes(packets[i]);
        if (i < certainlyBad) EXPECT_TRUE(vandal.link.IsBroken()) << i;
    }

    bob.Join("Lot");
    for (int i = 0; i < 2000; ++i) bob.link.Send(Message(Request::Call, Everyone, 0, 2, "Spam", RoomValues()));
    bob.Heard();
    EXPECT_TRUE(bob.link.IsBroken());

    ana.Heard();
    ana.Send(Request::Call, Everyone, 0, 2, "Hello", RoomValues());
    EXPECT_THAT(ana.Heard(), Contains(Message(Notice::Called, 1, 0, 2, "Hello", RoomValues())));
}

} // namespace
} // namespace rz
