#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace rz {

class CarSettings;

// The doors through which bytes from outside come in: each takes one input as the game or the server takes it, and
// returns whatever the bytes are. A fault is a crash, a hang, a report of a sanitizer, an exception other than the
// Error that the code promises, or a broken promise that the entry checks (see Fuzzing::Require).
namespace Fuzzing {

// Stops the run with `what` when a promise of the code does not hold.
void Require(bool holds, std::string_view what);

// A car record, as the store, a backup, the backend or a room peer hands it over: the JSON of a CarData, or of a bare
// CarTuningData. It is completed as CarManager completes one and put on `car`, a model that is shown, as the player's
// own car and as another player's, each time for `runFrames`; then the car is given its stock record back.
void CarRecord(std::string_view bytes, CarSettings& car, const std::function<void()>& runFrames);

// A cloud or backup set, decoded, summarised and applied to the store as the cloud window does it. Needs the game's
// services; the store is cleared first.
void SyncSet(std::string_view bytes);

// A bundle manifest, as downloaded, adopted into a folder of bundles and served from it.
void BundleManifest(std::string_view bytes);

// A server in a folder of its own, with two players who are logged in and an operator's key. A request is text:
//   POST /ruziruza_test/GetNickAndClub.php
//   X-FB-ID: {ana}
//   X-USER-TOKEN-KEY: {ana-token}
//
//   {"Page": 2}
// {ana}, {ana-token}, {bob}, {bob-token} and {operator-key} stand for what they name, in the head and in the body.
// A line "===" separates requests that come one after the other.
class ServerRequests {
public:
    ServerRequests();
    ~ServerRequests();

    void Answer(std::string_view bytes);

private:
    void AnswerOne(std::string_view bytes);

    struct Parts;
    std::unique_ptr<Parts> _parts;
};

// What room peers send: a script of happenings for a relay that is not serving, each a byte for the peer, a byte for
// the kind (connected, received, disconnected, tick) and, for a packet, its length as a packet number and its bytes.
// Every packet is also read as the client reads a car's state stream.
void RoomPackets(std::string_view bytes);

} // namespace Fuzzing
} // namespace rz
