/*
 * Opens the settings and the database and migrates the schema before the site can be used. Work
 * then lends out the one database: its first Db call takes the turn and opens a transaction, which
 * later calls share until Commit ends both.
 */
#include "server/core/Site.h"

#include "platform/core/DateTime.h"
#include "server/core/Limits.h"
#include "server/core/Migration.h"

namespace rz::server {

namespace {

// Called while _database is being initialised, so that a damaged file is moved away before it is
// opened.
Path Sound(Path file, bool setAsideDamaged, std::vector<Path>& setAside) {
    if (setAsideDamaged && Database::IsDamaged(file)) setAside.push_back(Database::SetAside(file));
    return file;
}

} // namespace

Site::Site(Path folder, Path contentFolder, Path bundleFolder, bool setAsideDamaged)
    : folder(std::move(folder)),
      contentFolder(std::move(contentFolder)),
      bundleFolder(std::move(bundleFolder)),
      config(this->folder),
      hashers({config.Get(Limits::Hashers), config.Get(Limits::HashesWaiting), config.Get(Limits::HashesPerAddress)}),
      logIns(config.Get(Limits::LogInsPerMinute)),
      newAccounts(config.Get(Limits::AccountsPerMinute)),
      _database(Sound(this->folder / "server.db", setAsideDamaged, setAside)) {
    Migrate(_database);
}

std::int64_t Site::Now() const {
    return static_cast<std::int64_t>(DateTime::SystemUtcNow().UnixSeconds()) + clockOffset;
}

Database& Work::Db() {
    if (!_turn) _turn = std::unique_lock(site._turn);
    if (!_transaction) _transaction.emplace(site._database);
    return site._database;
}

void Work::Commit() {
    if (_transaction) _transaction->Commit();
    _transaction.reset();
    // Given up last, so that the next holder never meets a transaction still open.
    _turn = {};
}

} // namespace rz::server
