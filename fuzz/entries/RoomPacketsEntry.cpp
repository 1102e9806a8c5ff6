/*
 * Plays a byte script of peer events against a relay, and reads each received packet in two more
 * ways: as a car state and as room values. Malformed packets are expected and dropped, while
 * values that change in a round trip, or a playback that is not finite, stop the run. The relay
 * and the playback are made anew for each script, so that one input's peers and states do not
 * reach the next.
 */
#include "fuzz/entries/FuzzEntries.h"
#include "online/cars/CarState.h"
#include "platform/rooms/Playback.h"
#include "server/rooms/Relay.h"

namespace rz::Fuzzing {
namespace {

using Kind = UdpHost::Happening::Kind;

constexpr int peers = 4;
constexpr int bedLayers = 3;

// As a remote car reads its owner's state, and plays it back.
void ReadCarState(std::string_view bytes, Playback<CarState>& playback) {
    // The bed gets its layers before the read, since this state is both the start of the new one
    // and the reference that Serialize is given.
    CarState rest;
    rest.bed.resize(bedLayers);
    try {
        StateStream stream(bytes);
        CarState state = rest;
        state.Serialize(stream, rest);
        playback.Add(stream.Seconds(), std::move(state));
    } catch (const MalformedPacket&) {
        return;
    }
    const CarState shown = playback.Advance(RoomProtocol::TickSeconds / 4);
    Require(IsFinite(shown.position) && IsFinite(shown.velocity), "a state that is read plays back finite");
}

// The values of a call or of an object, and what a writer makes of them again.
void ReadValues(std::string_view bytes) {
    try {
        PacketReader packet(bytes);
        const RoomValues values = packet.Values();
        const RoomProperties properties = packet.NamedValues();
        PacketWriter again;
        again << values << properties;
        // The operands below run from left to right, so the values are read before the named ones,
        // as they were written, and the end is checked last.
        PacketReader back(again.bytes);
        Require(back.Values() == values && back.NamedValues() == properties && back.AtEnd(),
                "values read back as they were written");
    } catch (const MalformedPacket&) {
    }
}

} // namespace

void RoomPackets(std::string_view bytes) {
    server::Relay relay({"127.0.0.1", 0}, server::RelayLimits::Of({}), false);
    Playback<CarState> playback;
    PacketReader script(bytes);
    try {
        while (!script.AtEnd()) {
            // The cast keeps bytes above 127 from giving a negative index; a byte of 6 means peer
            // 2.
            const int peer = static_cast<std::uint8_t>(script.Take(1)[0]) % peers;
            switch (static_cast<std::uint8_t>(script.Take(1)[0]) % 4) {
                case 0: relay.Handle({Kind::Connected, peer, {}}); break;
                case 1: {
                    const std::string packet(script.Text(RoomProtocol::LongestPacket));
                    relay.Handle({Kind::Received, peer, packet});
                    ReadCarState(packet, playback);
                    ReadValues(packet);
                    break;
                }
                case 2: relay.Handle({Kind::Disconnected, peer, {}}); break;
                default: relay.Tick();
            }
        }
    } catch (const MalformedPacket&) {
        // The script has ended in the middle of a happening.
    }
}

} // namespace rz::Fuzzing
