/*
 * Runs a relay on the loopback address, sends it requests through clients and compares the notices
 * they hear with ones built by Message. RelayTest covers rooms, passing on and bad input;
 * RelayLimitsTest uses SmallLimits, so that a few kilobytes or seconds reach a bound. TestPeer
 * plays the game's client, while BareClient answers only when polled and can play a slow or silent
 * one from another 127.0.0.x address. Notices are used up as they are heard, so tests call Heard
 * to empty a peer's backlog before they assert that nothing, or exactly one thing, comes next.
 */
#include "server/rooms/Relay.h"

#include "platform/core/Random.h"
#include "platform/net/RoomPassword.h"
#include "support/EngineTest.h"
#include "support/TestPeer.h"

namespace rz {
namespace {

using namespace RoomProtocol;
using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class RelayTest : public LoggingTest {
protected:
    static std::string Refused(Refusal why) { return Message(Notice::Refused, static_cast<int>(why)); }

    // Members are made in the order they are declared: the relay binds port 0, which lets the
    // system choose a free one, address then reads the chosen port, and the peers connect to it.
    // Moving relay down would break the others.
    server::Relay relay{{"127.0.0.1", 0}};
    const UdpAddress address{"127.0.0.1", relay.Port()};
    TestPeer ana{address};
    TestPeer bob{address};
};

TEST_F(RelayTest, ARoomTakesOnlyThoseWithItsKeyAndVersionUpToItsLimit) {
    const std::string lock = RoomPassword::MakeLock("lowlow");
    const std::string key = RoomPassword::KeyFor("lowlow", lock);
    // Two locks of one password differ, so the key above has to be worked out from the very lock
    // that the room shows.
    EXPECT_NE(lock, RoomPassword::MakeLock("lowlow"));
    ana.Create("Club", 2, {{"password", lock}}, {{"location", std::string("City")}});

    bob.Send(Request::JoinLobby);
    EXPECT_THAT(bob.Heard(), Contains(Message(Notice::RoomList, 1, "Club", 1, 2, RoomProperties{{"password", lock}})));
    // Neither what the room list shows nor a near miss opens the room: no key, the lock itself,
    // the bare password, the key of a password with another capital.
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
    // With both players gone the room is gone as well, so even the right key finds nothing.
    late.Join("Club", key);
    EXPECT_THAT(late.Heard(), ElementsAre(Refused(Refusal::NoSuchRoom)));
}

TEST_F(RelayTest, WhatIsPassedOnCarriesItsTrueSenderAndALatecomerSeesWhatIsThere) {
    // Far more than one UDP datagram holds, so it has to travel in pieces and come out whole.
    const RoomValues record{std::string(200'000, 'x')};
    ana.Create("Lot");
    ana.Send(Request::SetProperty, "spawn", PacketValue(3));
    ana.Send(Request::Instantiate, 1, "Car", record);
    bob.Join("Lot", "", "Bob");
    // Joined, with the list of players, has to come before the objects already there. A plain ==
    // keeps the 200,000 characters out of the failure output.
    EXPECT_TRUE(bob.Heard() == std::vector({Message(Notice::Joined, 2, RoomProperties(), 1, "Host",
                                                    RoomProperties{{"spawn", 3}}, 2, "Bob", RoomProperties()),
                                            Message(Notice::Instantiated, 1, 1, "Car", record)}));
    ana.Heard();

    // The first number of the request is the player it is for; in the notice the relay puts the
    // sender there, so Bob's 1, 1, 1 reaches Ana as 2, 1, 1.
    bob.Send(Request::Call, 1, 1, 1, "Honk", RoomValues{true});
    EXPECT_THAT(ana.Heard(), ElementsAre(Message(Notice::Called, 2, 1, 1, "Honk", RoomValues{true})));
    EXPECT_THAT(bob.Heard(), IsEmpty());

    // Bob owns no object 1.
    bob.Send(Request::State, 1, "forged");
    ana.Send(Request::State, 1, "true");
    EXPECT_TRUE(bob.Hears(Message(Notice::States, 1, 1, "true")));
    // Neither Bob's attempt nor her own state may come back to her.
    EXPECT_THAT(ana.Heard(), IsEmpty());
}

TEST_F(RelayTest, APlayerWhoFallsSilentIsTakenOutOfTheRoom) {
    ana.Create("Lot");
    UdpHost silent(1, LongestPacket);
    const UdpHost::Peer peer = silent.Connect(address);
    while (!silent.Poll()) silent.Wait(5);
    silent.Send(peer, Message(Request::Hello, "v1.0.4"));
    silent.Send(peer, Message(Request::JoinRoom, "Ghost", "Lot", ""));
    // Nothing polls this host after the flush, so it falls silent to the relay, acknowledgements
    // included.
    silent.Flush();
    EXPECT_TRUE(ana.Hears(Message(Notice::PlayerLeft, 2)));
}

TEST_F(RelayTest, RubbishAndFloodsCostOnlyTheirSenderTheConnection) {
    ana.Create("Lot");
    RandomSequence random;
    std::vector<std::string> packets{Message(Request::Call, Everyone, std::string(LongestMessage, 'x')),
                                     Message(Request::State, 1, std::string(LongestState + 1, 'x')),
                                     Message(Request::SetProperty, "Ping", 3, Vector3(NAN)), std::string(9, '\xff')};
    // The packets before this index must cost their sender the connection; those from it on may be
    // ignored or even obeyed, and the test asks just that Ana can carry on.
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
        // A packet that starts like CreateRoom is sent from outside a room, the rest from inside
        // Lot, where Ana would feel the harm.
        if (!packets[i].starts_with(Message(Request::CreateRoom))) vandal.Join("Lot");
        vandal.SendBytes(packets[i]);
        if (i < certainlyBad) EXPECT_TRUE(vandal.link.IsBroken()) << i;
    }

    bob.Join("Lot");
    for (int i = 0; i < 2000; ++i) bob.link.Send(Message(Request::Call, Everyone, 0, 2, "Spam", RoomValues()));
    bob.Heard();
    EXPECT_TRUE(bob.link.IsBroken());

    ana.Heard();
    // Everyone includes the sender, so Ana hearing herself as player 1 shows that the relay and
    // her room still work.
    ana.Send(Request::Call, Everyone, 0, 2, "Hello", RoomValues());
    EXPECT_THAT(ana.Heard(), Contains(Message(Notice::Called, 1, 0, 2, "Hello", RoomValues())));
}

TEST(RelayLimitsFromConfigTest, EachIsReadUnderItsNameAndNoneIsBelowOne) {
    const TemporaryFolder folder;
    Files::Write(folder.Location() / Config::FileName,
                 "rooms.placesPerAddress = 3\nrooms.silentSeconds = 0\nrooms.propertyBytes = 700\n"
                 "rooms.objectBytes = 9000\nrooms.queueBytes = -5\nrooms.listBytesPerSecond = 1234\n"
                 "rooms.connections = 9000\nrooms.handshakesPerAddress = 0\nrooms.handshakeSeconds = 7\n"
                 "rooms.addressObjectBytes = 11\nrooms.objectBytesTotal = 12\nrooms.passedOnBytes = 13\n"
                 "rooms.addressQueueBytes = 14\nrooms.queueBytesTotal = 15\nrooms.addressIncomingBytes = 16\n"
                 "rooms.incomingBytesTotal = 17\n");
    const server::RelayLimits limits = server::RelayLimits::Of(Config(folder.Location()));
    EXPECT_EQ(limits.placesPerAddress, 3);
    EXPECT_EQ(limits.silentSeconds, 1);
    EXPECT_EQ(limits.propertyBytes, 700u);
    EXPECT_EQ(limits.objectBytes, 9000u);
    // Values below 1 are raised to 1. For an unsigned limit this must happen before the
    // conversion: -5 converted first would become a huge number and in effect lift the limit.
    EXPECT_EQ(limits.queueBytes, 1u);
    EXPECT_EQ(limits.listBytesPerSecond, 1234u);
    // The transport numbers no more.
    EXPECT_EQ(limits.connections, 4095);
    EXPECT_EQ(limits.handshakesPerAddress, 1);
    EXPECT_EQ(limits.handshakeSeconds, 7);
    EXPECT_EQ(limits.addressObjectBytes, 11u);
    EXPECT_EQ(limits.objectBytesTotal, 12u);
    EXPECT_EQ(limits.passedOnBytes, 13u);
    EXPECT_EQ(limits.addressQueueBytes, 14u);
    EXPECT_EQ(limits.queueBytesTotal, 15u);
    EXPECT_EQ(limits.addressIncomingBytes, 16u);
    EXPECT_EQ(limits.incomingBytesTotal, 17u);
}

// Limits small enough to meet in a test.
server::RelayLimits SmallLimits() {
    server::RelayLimits limits = server::RelayLimits::Of({});
    limits.placesPerAddress = 4;
    limits.silentSeconds = 2;
    // A value of 40 characters fits, one of 80 does not.
    limits.propertyBytes = 64;
    limits.handshakesPerAddress = 2;
    limits.handshakeSeconds = 0.3;
    limits.objectBytes = 4096;
    // Room for one object of 3500 characters but not for two, though each is below objectBytes.
    limits.addressObjectBytes = 6000;
    limits.queueBytes = 64 << 10;
    // Eight calls of 1900 characters, 15,200 in all, stay below this share of 16,384 bytes;
    // twenty, 38,000 in all, exceed it and would still fit the queue of 65,536.
    limits.passedOnBytes = 16 << 10;
    // About two rooms of the list below in each notice.
    limits.listBytesPerSecond = 200;
    return limits;
}

// A client from another address of this machine, which answers the relay only when it is polled.
class BareClient {
public:
    // With its connection made, or refused.
    BareClient(const UdpAddress& relay, const std::string& from) : _socket(1, LongestPacket, UdpAddress{from, 0}) {
        _peer = _socket.Connect(relay);
        first = Next();
    }

    template <class... Fields>
    void Send(Request kind, const Fields&... fields) {
        _socket.Send(_peer, Message(kind, fields...));
        // Sent at once, since a test may never poll this client again.
        _socket.Flush();
    }

    // As the game does it, and then it does nothing more of its own.
    void Join(const std::string& room, const std::string& name) {
        Send(Request::Hello, "v1.0.4");
        Send(Request::JoinRoom, name, room, "");
    }

    // The first happening, for up to five seconds.
    std::optional<UdpHost::Happening> Next() {
        for (int tries = 0; tries < 1000; ++tries, _socket.Wait(5)) {
            if (auto happening = _socket.Poll()) return happening;
        }
        return {};
    }

    // Throws away what comes before the match, so notices must be asked for in the order they
    // arrive. It gives up after five seconds without a happening, not after five seconds in total.
    bool Hears(const std::string& notice) {
        while (const auto happening = Next()) {
            if (happening->bytes == notice) return true;
        }
        return false;
    }

    std::optional<UdpHost::Happening> first;

private:
    UdpHost _socket;
    UdpHost::Peer _peer;
};

class RelayLimitsTest : public LoggingTest {
protected:
    static std::string Refused(Refusal why) { return Message(Notice::Refused, static_cast<int>(why)); }

    server::Relay relay{{"127.0.0.1", 0}, SmallLimits()};
    const UdpAddress address{"127.0.0.1", relay.Port()};
    TestPeer ana{address};
    TestPeer bob{address};
};

TEST_F(RelayLimitsTest, PastALimitARequestIsRefusedAndNotPassedOn) {
    ana.Create("Lot");
    bob.Join("Lot", "", "Bob");
    ana.Heard();
    bob.Heard();
    const std::string longText(80, 'x');
    // An object's refusal names it, for its owner to tell which one the others never saw.
    const std::vector<std::pair<std::string, std::string>> tooLarge{
        {Message(Request::SetProperty, "Ping", PacketValue(longText)), Refused(Refusal::TooLarge)},
        {Message(Request::Instantiate, 7, "Car", RoomValues{std::string(5000, 'x')}),
         Message(Notice::Refused, static_cast<int>(Refusal::TooLarge), 7)},
    };
    for (const auto& [request, refusal] : tooLarge) {
        ana.SendBytes(request);
        EXPECT_THAT(ana.Heard(), ElementsAre(refusal)) << request.size();
        EXPECT_THAT(bob.Heard(), IsEmpty()) << request.size();
    }
    // Just below the limits both pass: Bob hears them, and Ana hears neither a refusal nor an
    // echo.
    ana.Send(Request::SetProperty, "Ping", PacketValue(std::string(40, 'x')));
    ana.Send(Request::Instantiate, 1, "Car", RoomValues{std::string(4000, 'x')});
    EXPECT_THAT(ana.Heard(), IsEmpty());
    EXPECT_THAT(bob.Heard(),
                ElementsAre(Message(Notice::Property, 1, "Ping", PacketValue(std::string(40, 'x'))),
                            Message(Notice::Instantiated, 1, 1, "Car", RoomValues{std::string(4000, 'x')})));

    TestPeer carl(address);
    // Listed and unlisted properties share one limit. In the second pair each text has 30
    // characters, but with the names k and location they make at least 69 bytes, over the 64
    // allowed.
    for (const auto& [listed, unlisted] :
         {std::pair{RoomProperties{{"k", longText}}, RoomProperties()},
          std::pair{RoomProperties{{"k", std::string(30, 'x')}}, RoomProperties{{"location", std::string(30, 'x')}}}}) {
        carl.Create("Big", 8, listed, unlisted);
        EXPECT_THAT(carl.Heard(), ElementsAre(Refused(Refusal::TooLarge)));
    }
    carl.Join("Big");
    EXPECT_THAT(carl.Heard(), ElementsAre(Refused(Refusal::NoSuchRoom)));
}

TEST_F(RelayLimitsTest, AnAddressHoldsOnlyItsPlacesAndAnotherStillGetsIn) {
    // With Ana and Bob these two fill the address's four places; dan is optional so that he can be
    // destroyed halfway to free one.
    std::optional<TestPeer> carl(address), dan(address);
    TestPeer fifth(address);
    EXPECT_TRUE(fifth.link.IsBroken());
    EXPECT_THAT(TakeLog(), Contains(testing::HasSubstr("no more connections from this address")));

    BareClient elsewhere(address, "127.0.0.2");
    ASSERT_EQ(elsewhere.first->kind, UdpHost::Happening::Kind::Connected);
    elsewhere.Send(Request::Hello, "v1.0.4");
    EXPECT_TRUE(elsewhere.Hears(Message(Notice::Welcome)));

    BareClient refused(address, "127.0.0.1");
    std::optional<UdpHost::Happening> happening;
    // Skips a happening such as Connected that may come before the cut. The loop also ends when
    // five seconds bring nothing, which the assertion then reports.
    while ((happening = refused.Next()) && happening->kind != UdpHost::Happening::Kind::Disconnected) {
    }
    ASSERT_TRUE(happening);
    EXPECT_EQ(happening->reason, static_cast<int>(Refusal::Busy));

    // A place that is given up is free at once for another.
    dan.reset();
    std::this_thread::sleep_for(100ms);
    TestPeer sixth(address);
    sixth.Create("Lot");
    EXPECT_FALSE(sixth.link.IsBroken());
}

TEST_F(RelayLimitsTest, HandshakesThatAreNeverFinishedHoldTheirAddressOnlyAWhile) {
    // More than the address's places, and nothing answers the relay for them.
    UdpHost halfOpen(8, LongestPacket, UdpAddress{"127.0.0.2", 0});
    for (int i = 0; i < 8; ++i) halfOpen.Connect(address);
    halfOpen.Flush();

    BareClient elsewhere(address, "127.0.0.3");
    ASSERT_EQ(elsewhere.first->kind, UdpHost::Happening::Kind::Connected);
    // Its own address gets in again once they have been forgotten, well before the transport would give them up.
    BareClient same(address, "127.0.0.2");
    // The 0.3 s allowed for a handshake run out well within the five seconds that the constructor
    // waits for an answer.
    ASSERT_TRUE(same.first);
    EXPECT_EQ(same.first->kind, UdpHost::Happening::Kind::Connected);
}

TEST_F(RelayLimitsTest, AnAddressKeepsItsShareOfObjectsUntilItsPlayersLeave) {
    ana.Create("Lot");
    bob.Join("Lot", "", "Bob");
    const RoomValues object{std::string(3500, 'x')};
    ana.Send(Request::Instantiate, 1, "Car", object);
    bob.Heard();
    // Both are on this machine's address, whose share is less than two such objects.
    bob.Send(Request::Instantiate, 1, "Car", object);
    EXPECT_THAT(bob.Heard(), ElementsAre(Message(Notice::Refused, static_cast<int>(Refusal::TooLarge), 1)));
    EXPECT_THAT(ana.Heard(), Not(Contains(Message(Notice::Instantiated, 2, 1, "Car", object))));

    ana.Send(Request::LeaveRoom);
    bob.Heard();
    // The same object now fits, because Ana's 3500 characters left with her.
    bob.Send(Request::Instantiate, 1, "Car", object);
    EXPECT_THAT(bob.Heard(), IsEmpty());
    TestPeer carl(address);
    // Silence could also mean a lost object; a latecomer who is shown it proves that the relay
    // kept it.
    carl.Join("Lot", "", "Carl");
    EXPECT_THAT(carl.Heard(), Contains(Message(Notice::Instantiated, 2, 1, "Car", object)));
}

TEST_F(RelayLimitsTest, ASenderThatFillsAnothersQueueIsCutAndTheReceiverKept) {
    ana.Create("Lot");
    BareClient victim(address, "127.0.0.2");
    victim.Join("Lot", "Victim");
    ASSERT_TRUE(victim.Hears(
        Message(Notice::Joined, 2, RoomProperties(), 1, "Host", RoomProperties(), 2, "Victim", RoomProperties())));
    bob.Join("Lot", "", "Bob");
    // The victim takes nothing while Bob sends her more than his share of her queue, and less than her queue.
    for (int i = 0; i < 20 && !bob.link.IsBroken(); ++i)
        bob.Send(Request::Call, 2, 0, 2, "Chat", RoomValues{std::string(1900, 'x')});
    EXPECT_TRUE(bob.link.IsBroken());
    ana.Send(Request::Call, 2, 0, 2, "Chat", RoomValues{std::string("still here")});
    // Asked for in this order because Hears drops whatever precedes its match, and Ana calls after
    // Bob is cut.
    EXPECT_TRUE(victim.Hears(Message(Notice::PlayerLeft, 3)));
    EXPECT_TRUE(victim.Hears(Message(Notice::Called, 1, 0, 2, "Chat", RoomValues{std::string("still here")})));
}

TEST_F(RelayLimitsTest, ASilentConnectionGivesItsPlaceUpThoughItAcknowledges) {
    ana.Create("Lot");
    BareClient silent(address, "127.0.0.2");
    silent.Join("Lot", "Ghost");
    EXPECT_TRUE(ana.Hears(Message(Notice::PlayerJoined, 2, "Ghost")));
    std::optional<UdpHost::Happening> happening;
    // Next keeps polling, so the transport acknowledges what the relay sends, yet Ghost says
    // nothing more of its own. The relay has to go by what a client says, not by acknowledgements,
    // to end this after silentSeconds.
    while ((happening = silent.Next()) && happening->kind != UdpHost::Happening::Kind::Disconnected) {
    }
    EXPECT_TRUE(happening);
    EXPECT_TRUE(ana.Hears(Message(Notice::PlayerLeft, 2)));

    // The game's own connection says it is there, and outlives it.
    EXPECT_FALSE(ana.link.IsBroken());
    EXPECT_FALSE(bob.link.IsBroken());
}

TEST_F(RelayLimitsTest, AClientThatCannotKeepUpIsDroppedNotQueuedFor) {
    ana.Create("Lot");
    BareClient sleeper(address, "127.0.0.2");
    sleeper.Join("Lot", "Sleeper");
    ASSERT_TRUE(sleeper.Hears(
        Message(Notice::Joined, 2, RoomProperties(), 1, "Host", RoomProperties(), 2, "Sleeper", RoomProperties())));
    ana.Heard();
    // It takes nothing more from now on; Ana sends it less than her share of its queue.
    for (int i = 0; i < 8; ++i)
        ana.link.Send(Message(Request::Call, Everyone, 0, 2, "Chat", RoomValues{std::string(1900, 'x')}));
    // When the relay finds that out depends on the transport's own timing.
    EXPECT_TRUE(ana.Hears(Message(Notice::PlayerLeft, 2)));
    // Everyone brings Ana's own calls back to her; what is left of them must go before the exact
    // comparison below.
    ana.Heard();
    ana.Send(Request::Call, Everyone, 0, 2, "Chat", RoomValues{std::string("still here")});
    EXPECT_THAT(ana.Heard(),
                ElementsAre(Message(Notice::Called, 1, 0, 2, "Chat", RoomValues{std::string("still here")})));
}

TEST_F(RelayLimitsTest, TheLobbyHearsOnlyWhatChangedAShareAtATime) {
    // What the room lists among them said of the rooms, one after another, once the relay has had time to say all.
    const auto changes = [](TestPeer& peer) {
        std::this_thread::sleep_for(1s);
        std::string entries;
        for (const std::string& notice : peer.Heard()) {
            PacketReader reader(notice);
            if (reader.Number() != static_cast<int>(Notice::RoomList)) continue;
            // The number after the kind is left out and the entries are joined, so it does not
            // matter how the relay divides them among notices.
            reader.Number();
            entries += reader.TakeRest();
        }
        return entries;
    };
    const RoomProperties listed{{"note", std::string(40, 'x')}};
    TestPeer carl(address), dan(address);
    ana.Create("Delta", 8, listed);
    bob.Create("Bravo", 4, listed);
    dan.Create("Charlie", 8, listed);

    carl.Send(Request::JoinLobby);
    // Entries come by name, not by age: Delta was made first and yet comes last, in a notice of
    // its own, as the 200 bytes a second do not stretch to it.
    EXPECT_TRUE(carl.Hears(Message(Notice::RoomList, 1, "Bravo", 1, 4, listed, "Charlie", 1, 8, listed)));
    EXPECT_TRUE(carl.Hears(Message(Notice::RoomList, 1, "Delta", 1, 8, listed)));

    ana.Send(Request::LeaveRoom);
    // A room that is gone is told of once, with 0 players, 0 places and no properties.
    EXPECT_EQ(changes(carl), (PacketWriter() << "Delta" << 0 << 0 << RoomProperties()).bytes);
    bob.Send(Request::LeaveRoom);
    bob.Join("Charlie", "", "Bob");
    // Bravo ended when its one player left, and Charlie now has 2 of 8. Delta, already reported,
    // must not come again.
    EXPECT_EQ(changes(carl),
              (PacketWriter() << "Bravo" << 0 << 0 << RoomProperties() << "Charlie" << 2 << 8 << listed).bytes);
}

} // namespace
} // namespace rz
