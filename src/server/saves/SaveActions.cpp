#include <algorithm>
#include <functional>
#include <mutex>
#include <optional>

#include "platform/core/Text.h"
#include "platform/net/Protocol.h"
#include "server/core/Call.h"
#include "server/core/Owed.h"
#include "server/gifts/Gifts.h"
#include "server/operator/Command.h"
#include "server/saves/Saves.h"
#include "server/trading/CloudRestore.h"
#include "server/trading/Offers.h"

namespace rz::server {
namespace {

// A save in the database, read a piece at a time while it is sent, so that a large one that is taken slowly holds a
// piece of it in memory and the database only while a piece is read.
class StoredSet : public AnswerSource {
public:
    using Reader = std::function<std::optional<Saves::SetPiece>(Database&, size_t offset, size_t most)>;

    StoredSet(Site& site, Reader read, const Saves::SetPiece& first)
        : _site(site), _read(std::move(read)), _uploadedAt(first.uploadedAt), _size(first.size) {}

    size_t Size() const override { return _size; }

    bool Read(size_t offset, size_t most, std::string& into) override {
        Work work(_site);
        const auto piece = _read(work.Db(), offset, most);
        // Another upload came meanwhile, and the pieces would not make one save.
        if (!piece || piece->uploadedAt != _uploadedAt || piece->size != _size) return false;
        into += piece->bytes;
        return true;
    }

private:
    Site& _site;
    Reader _read;
    std::int64_t _uploadedAt;
    size_t _size;
};

// Making a trader's save restorable reads it whole, and takes a while and a few times its size: only a few are made
// at once, one a player, apart from the database.
class Makers {
public:
    static constexpr int most = 2;

    static std::optional<Makers> Take(UserId player) {
        const std::scoped_lock lock(_mutex);
        if (std::ssize(_making) >= most || std::ranges::count(_making, player) > 0) return {};
        _making.push_back(player);
        return Makers(player);
    }
    Makers(Makers&& other) noexcept : _player(std::exchange(other._player, 0)) {}
    Makers& operator=(Makers&&) = delete;
    ~Makers() {
        if (!_player) return;
        const std::scoped_lock lock(_mutex);
        std::erase(_making, _player);
    }

private:
    explicit Makers(UserId player) : _player(player) {}

    UserId _player;
    static inline std::mutex _mutex;
    static inline std::vector<UserId> _making;
};

// What an uploaded save shows stored is the player's for good: no other device of hers is handed it again.
void RecordStored(Call& call, const Json& set) {
    Database& db = call.Db();
    const UserId player = call.Player();
    if (const auto sales = Owed::InSave(set, Protocol::SalesStoredKey))
        Offers::SalesStored(db, player, sales->Highest());
    if (const auto cars = Owed::InSave(set, Protocol::BoughtCarsStoredKey)) Offers::CarsStored(db, player, *cars);
    if (const auto gifts = Owed::InSave(set, Protocol::GiftsStoredKey))
        Gifts::GiftsStored(db, player, gifts->Highest());
    if (const auto prizes = Owed::InSave(set, Protocol::PrizesStoredKey)) Gifts::PrizesStored(db, player, *prizes);
}

Reply UploadUserData(Call& call) {
    // Nobody else should wait while a large set is read.
    call.Commit();
    const Save save = Save::FromSet(call.Body());
    Saves::Store(call.Db(), call.Player(), save, call.Now());
    RecordStored(call, call.Body());
    return Done();
}

// With an empty set the game would never offer the first upload.
Reply NothingUploaded(const Call& call) {
    const std::string version = call.request.Header(Protocol::VersionHeader);
    return Json::Object{{"FB_ID", std::to_string(call.Player())},
                        {"GAME_VERSION", Text::IsPlainName(version) ? version : "0.0"}};
}

Reply DownloadUserData(Call& call) {
    const UserId player = call.Player();
    const std::int64_t uploadedAt = Saves::UploadedAt(call.Db(), player);
    const auto stream = [&call](StoredSet::Reader read) -> std::optional<Reply> {
        const auto first = read(call.Db(), 0, 0);
        if (!first) return {};
        return Reply::Streamed(std::make_shared<StoredSet>(call.site, std::move(read), *first));
    };
    const auto asStored = [player](Database& db, size_t offset, size_t most) {
        return Saves::LoadSetPiece(db, player, offset, most);
    };
    const TradeLedger ledger = LedgerOf(call.Db(), player);
    if (!uploadedAt) return NothingUploaded(call);
    if (ledger.RestorableAsStored()) return stream(asStored).value_or(NothingUploaded(call));
    const std::string madeFor = RestorableKey(ledger, uploadedAt);
    const auto restorable = [player, madeFor](Database& db, size_t offset, size_t most) {
        return Saves::LoadRestorablePiece(db, player, madeFor, offset, most);
    };
    if (std::optional<Reply> made = stream(restorable)) return *std::move(made);

    const std::optional<Makers> making = Makers::Take(player);
    if (!making) throw Refusal(503, "The save is being prepared", 2);
    std::optional<std::string> set = Saves::LoadSet(call.Db(), player);
    if (!set) throw Refusal(503, "The save was replaced meanwhile", 2);
    call.Commit();
    const std::string made = Restorable(ledger, uploadedAt, std::move(*set));
    // Stored only if it is still made for what is there now.
    if (RestorableKey(LedgerOf(call.Db(), player), Saves::UploadedAt(call.Db(), player)) != madeFor)
        throw Refusal(503, "The save was replaced meanwhile", 2);
    Saves::StoreRestorable(call.Db(), player, madeFor, made);
    return stream(restorable).value();
}

// A save that the game restored, from a backup of the device's or the cloud. It reads the set's marks and garage ids
// only.
Reply SettleRestoredSave(Call& call) {
    const Json& set = call.Body();
    if (!set.Members()) throw Refusal(400, "A save is a JSON object");
    return Settlement(call.Db(), call.Player(), *set.Members(), set["MadeAt"].Integer().value_or(0));
}

// For the actions that change a piece of the last upload.
Json::Object StoredSet(Call& call) {
    const auto set = Saves::LoadSet(call.Db(), call.Player());
    if (!set) throw Refusal(404, "Nothing has been uploaded yet");
    return *Json::Parse(*set).Members();
}

Reply Store(Call& call, const Json& set) {
    Saves::Store(call.Db(), call.Player(), Save::FromSet(set), call.Now());
    return Done();
}

Reply SetLastHopping(Call& call) {
    if (call.Text("CarID").empty()) throw Refusal(400, "The record names no car");
    Json::Object set = StoredSet(call);
    set["LAST_HOPPING"] = call.Body().Write();
    return Store(call, set);
}

Reply UploadChangedUserCar(Call& call) {
    const Json changed = Save::Inner(call.Body(), "CarData");
    const std::int64_t gold = call.Integer("GOLD");
    Json::Object set = StoredSet(call);
    if (!Saves::FindCar(call.Db(), call.Player(), changed["GarageID"].Text().value_or(""))) {
        throw Refusal(404, "That car is not in the garage");
    }
    Json cars = Save::Inner(set, "GARAGE_CARS");
    for (Json& car : *cars.Items()) {
        if (car["GarageID"] == changed["GarageID"]) car = changed;
    }
    set["GARAGE_CARS"] = cars.Write();
    set["GOLD"] = std::to_string(gold);
    return Store(call, set);
}

Reply CheckRemovedCars(Call& call) {
    call.Body();
    const std::vector<std::string> garageIds = Saves::AnnounceWithdrawals(call.Db(), call.Player());
    return Json::Array(garageIds.begin(), garageIds.end());
}

Reply CarsRemoved(Call& call) {
    call.Body();
    Saves::ConfirmWithdrawals(call.Db(), call.Player());
    return Done();
}

const Register<Endpoint> actions{
    {"UploadUserData", Access::Player, UploadUserData, Limits::SaveBodyKiB},
    {"DownloadUserDataTest", Access::Player, DownloadUserData},
    {"SettleRestoredSave", Access::Player, SettleRestoredSave, Limits::SaveBodyKiB},
    {"UploadChangedUserCar", Access::Player, UploadChangedUserCar, Limits::CarBodyKiB},
    {"SetLastHopping", Access::Player, SetLastHopping, Limits::CarBodyKiB},
    {"CheckRemovedCars", Access::Player, CheckRemovedCars},
    {"CarsRemoved", Access::Player, CarsRemoved},
};

std::string ListCars(Order& order) {
    std::string lines = "garage id\tmodel";
    for (const SavedCar& car : Saves::Cars(order.Db(), order.Player(0))) {
        lines += fmt::format("\n{}\t{}", car.garageId, car.carId);
    }
    return lines;
}

std::string WithdrawCar(Order& order) {
    const UserId player = order.Player(0);
    if (!Saves::FindCar(order.Db(), player, order.Text(1))) throw Error("That player has no car \"{}\"", order.Text(1));
    Saves::Withdraw(order.Db(), player, order.Text(1));
    return "The car goes when the player next opens the main menu";
}

const Register<Command> commands{
    {"cars", "PLAYER", "Lists the cars of a player's cloud save", ListCars},
    {"withdraw-car", "PLAYER GARAGE_ID", "Takes a car out of a player's garage", WithdrawCar},
};

} // namespace
} // namespace rz::server
