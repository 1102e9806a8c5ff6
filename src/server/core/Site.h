#pragma once

#include <atomic>
#include <mutex>

#include "platform/storage/Config.h"
#include "platform/storage/Database.h"
#include "server/core/AddressRate.h"
#include "server/core/Hashers.h"

namespace rz::server {

class Regions;

// A player's number, which is also their user id at the social network.
using UserId = std::int64_t;

// One server's folder, opened. A serving program and an operator's command may have it open together.
struct Site {
    // With `setAsideDamaged`, a damaged database is set aside, into `setAside`, and a new one made.
    Site(Path folder, Path contentFolder, Path bundleFolder, bool setAsideDamaged = false);

    // Unix seconds.
    std::int64_t Now() const;

    const Path folder;
    const Path contentFolder;
    const Path bundleFolder;
    const Config config;
    std::vector<Path> setAside;
    std::atomic<std::int64_t> clockOffset = 0;
    // A password's hash takes 16 MiB, so only a few are made at once, on threads of their own.
    Hashers hashers;
    // Per address.
    AddressRate logIns;
    AddressRate newAccounts;
    // The serving program's; null for an operator's command.
    Regions* regions = nullptr;

private:
    friend class Work;

    std::mutex _turn;
    Database _database;
};

// What one request or command does to the database: a transaction that begins at the first use, has the
// database to itself, and is undone unless it is committed.
class Work {
public:
    explicit Work(Site& site) : site(site) {}

    Database& Db();
    // Lets others in, as before slow work. The next Db() begins anew.
    void Commit();
    std::int64_t Now() const { return site.Now(); }

    Site& site;

private:
    std::unique_lock<std::mutex> _turn;
    std::optional<Transaction> _transaction;
};

} // namespace rz::server
