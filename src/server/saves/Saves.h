#pragma once

#include "platform/json/Json.h"
#include "server/core/Site.h"

namespace rz::server {

// A car of a player's last upload.
struct SavedCar {
    std::string garageId;
    std::string carId;
    bool hidden = false;
    // Above 0 when it is for sale.
    std::int64_t minPrice = 0;
};

// A sync data set, taken apart for the features that read other players' garages and recordings.
struct Save {
    struct Car : SavedCar {
        std::string record;
    };

    // Throws a Refusal for anything but an object of texts. A car without a usable id is not listed.
    static Save FromSet(const Json& set);
    // Records travel as JSON inside a set's texts. Throws a Refusal for a text that is not JSON.
    static Json Inner(const Json& set, std::string_view key);

    std::string set;
    std::string gameVersion;
    // JSON, and the garage id of the car that it names; empty for none.
    std::string lastHopping;
    std::string hoppingCar;
    std::vector<Car> cars;
};

// The tables `saves`, `restorable_saves`, `cars` and `withdrawn_cars`, and the view `garage`: the cars that are not
// withdrawn.
namespace Saves {

void Store(Database& db, UserId player, const Save& save, std::int64_t now);
// The JSON of the last upload.
std::optional<std::string> LoadSet(Database& db, UserId player);
// A piece of the JSON of the last upload, read without the rest, with when it came, to tell it from a later one.
struct SetPiece {
    std::string bytes;
    size_t size = 0;
    std::int64_t uploadedAt = 0;
};
std::optional<SetPiece> LoadSetPiece(Database& db, UserId player, size_t offset, size_t most);
// The last upload as a restore takes it, once made for the trading that `madeFor` names, kept until the next upload
// so that it too is sent a piece at a time. A piece of it, with `uploadedAt` 0, while it is made for that.
void StoreRestorable(Database& db, UserId player, std::string_view madeFor, const std::string& set);
std::optional<SetPiece> LoadRestorablePiece(Database& db, UserId player, std::string_view madeFor, size_t offset,
                                            size_t most);
// When it came, in Unix seconds; 0 for never.
std::int64_t UploadedAt(Database& db, UserId player);
// The version of the game that made it; empty for none.
std::string GameVersion(Database& db, UserId player);

// In garage order. Withdrawn cars are in none of these three.
std::vector<SavedCar> Cars(Database& db, UserId player);
std::optional<SavedCar> FindCar(Database& db, UserId player, std::string_view garageId);
// The car record's JSON.
std::optional<std::string> CarRecord(Database& db, UserId player, std::string_view garageId);

struct Recording {
    UserId player;
    // JSON.
    std::string lastHopping;
    std::string carRecord;
};
// A random one of the other players' last duels whose car they still own and show; of any model if `carId` is empty.
std::optional<Recording> AnyRecording(Database& db, UserId except, std::string_view carId);

// The game is told to remove the car, and told again whenever an upload brings it back.
void Withdraw(Database& db, UserId player, std::string_view garageId);
// The player may own that car again. False when it was not withdrawn.
bool Reinstate(Database& db, UserId player, std::string_view garageId);
// Whatever the game has been told: a restored save must not bring such a car back.
std::vector<std::string> Withdrawn(Database& db, UserId player);
// The garage ids that the game has to remove. Confirming settles those that were announced, and no later one.
std::vector<std::string> AnnounceWithdrawals(Database& db, UserId player);
void ConfirmWithdrawals(Database& db, UserId player);

} // namespace Saves
} // namespace rz::server
