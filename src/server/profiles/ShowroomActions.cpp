/*
 * Shows one player's garage to another: a list of the cars, or the record of one. Both handlers go
 * through ReadableOwner, which finds the owner and compares game versions before a car is read.
 */
#include "platform/core/Text.h"
#include "platform/net/Protocol.h"
#include "server/profiles/Names.h"
#include "server/saves/Saves.h"

// Looking at another player's garage.
namespace rz::server {
namespace {

// Numbers compare piece by piece, as text would not: "1.10" gives {1, 10}, which is above {1, 9}.
// A piece that is no number counts as 0.
std::vector<int> VersionNumbers(std::string_view version) {
    std::vector<int> numbers;
    for (const std::string_view piece : Text::Split(version, '.'))
        numbers.push_back(Text::ToNumber<int>(piece).value_or(0));
    return numbers;
}

// A newer game's records may name what the caller's does not have.
Profile ReadableOwner(Call& call) {
    Profile owner = Names::NamedPlayer(call, "PlayerID");
    const std::string version = Saves::GameVersion(call.Db(), owner.id);
    // An owner without a stored version is let through.
    if (!version.empty() && VersionNumbers(version) > VersionNumbers(call.request.Header(Protocol::VersionHeader))) {
        throw Refusal(409, "That garage was saved by a newer game");
    }
    return owner;
}

Reply SocialProfileGetCars(Call& call) {
    const Profile owner = ReadableOwner(call);
    const std::vector<SavedCar> cars = Saves::Cars(call.Db(), owner.id);
    Json::Array shown;
    for (const SavedCar& car : cars) {
        if (!car.hidden) shown.push_back(Json::Object{{"id", car.carId}, {"GarageID", car.garageId}});
    }
    // CarsCount includes the hidden ones: of 5 cars with 2 hidden, 3 are listed, with counts of 5
    // and 2.
    return Json::Object{{"Nickname", owner.nick},
                        {"Cars", shown},
                        {"CarsCount", cars.size()},
                        {"HiddenCount", cars.size() - shown.size()}};
}

Reply SocialProfileGetCarByID(Call& call) {
    const UserId owner = ReadableOwner(call).id;
    const auto car = Saves::FindCar(call.Db(), owner, call.Text("GarageID"));
    // A hidden car gets the same answer as one that does not exist.
    if (!car || car->hidden) throw Refusal(404, "No such car");
    return Reply::Raw(Saves::CarRecord(call.Db(), owner, car->garageId).value());
}

const Register<Endpoint> actions{
    {"SocialProfileGetCars", Access::Player, SocialProfileGetCars},
    {"SocialProfileGetCarByID", Access::Player, SocialProfileGetCarByID},
};

} // namespace
} // namespace rz::server
