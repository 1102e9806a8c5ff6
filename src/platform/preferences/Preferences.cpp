/*
 * Keeps typed preferences in one SQLite table, a row for each key with a type number beside the
 * value. Opening checks the file first; a damaged one is moved aside and an empty store is made in
 * its place. Reads go through Find, and the typed getters then compare the stored type with the
 * wanted one. Changes go through Writing, so a database error raises writeFailed before it reaches
 * the caller.
 */
#include "platform/preferences/Preferences.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Database.h"

namespace rz {
namespace {

namespace fs = std::filesystem;

// The column `type`; in the order of Preferences::Value.
enum StoredType { Int, Float, Long, String };

} // namespace

Preferences::Preferences() : Preferences(Engine::Current().Options().dataFolder) {}

Preferences::Preferences(const Path& folder) {
    const Path file = folder / FileName;
    try {
        // An empty file would open as a new player's store. Open checks the rest.
        if (fs::exists(file) && fs::file_size(file) == 0) {
            throw DatabaseError(DatabaseError::Reason::Damaged, file.string() + " is empty");
        }
        Open(file);
    } catch (const DatabaseError& error) {
        // Only damage lets the file be moved; for any other reason it stays where it is and the
        // caller gets the error.
        if (error.reason != DatabaseError::Reason::Damaged) throw;
        // The database is closed before its file is moved. The second Open is outside the try
        // block, so its failure leaves the constructor.
        _database.reset();
        _damagedFile = Database::SetAside(file);
        Log::Warning("{}; it is kept as {}", error.what(), _damagedFile->filename().string());
        Open(file);
    }
}

Preferences::~Preferences() = default;

void Preferences::Open(const Path& file) {
    _database = std::make_unique<Database>(file);
    if (_database->QueryOne("PRAGMA quick_check(1)").value().Text(0) != "ok") {
        throw DatabaseError(DatabaseError::Reason::Damaged, file.string() + " is damaged");
    }
    // The value column has no declared type, so SQLite applies no conversion to what is bound. The
    // primary key is what the ON CONFLICT clause in Set relies on.
    _database->RunScript("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, type INTEGER, value)");
}

std::string Preferences::Peek(const Path& folder, std::string_view key) {
    try {
        if (!fs::exists(folder / FileName)) return {};
        Database database(folder / FileName, Database::ReadOnly{});
        const auto row = database.QueryOne("SELECT value FROM preferences WHERE key = ? AND type = ?", key, String);
        return row ? row->Text(0) : "";
    } catch (const DatabaseError&) {
        return {};
    }
}

bool Preferences::HasKey(std::string_view key) const {
    return _database->QueryOne("SELECT 1 FROM preferences WHERE key = ?", key).has_value();
}

std::optional<Preferences::Value> Preferences::Find(std::string_view key) const {
    const auto row = _database->QueryOne("SELECT type, value FROM preferences WHERE key = ?", key);
    if (!row) return {};
    switch (row->Int(0)) {
        case Int: return row->Int(1);
        case Float: return static_cast<float>(row->Number(1));
        case Long: return row->Integer(1);
        default: return row->Text(1);
    }
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    // Types must match exactly, with no widening: after Set(key, 5) the row has type 0, so GetLong
    // finds an int, logs it and returns its fallback.
    std::optional<Value> value = Find(key);
    if (!value) return fallback;
    if (T* held = std::get_if<T>(&*value)) return std::move(*held);
    Log::Warning("The preference {} has another type; using the default", key);
    return fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::int64_t Preferences::GetLong(std::string_view key, std::int64_t fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

void Preferences::Set(std::string_view key, const Value& value) {
    Writing([&] {
        // The index of the variant is stored as the type, so reordering Value or StoredType would
        // make existing rows read wrongly.
        _database->Execute(
            "INSERT INTO preferences VALUES (?, ?, ?) "
            "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
            key, value.index(), std::visit([](const auto& held) { return SqlArgument(held); }, value));
    });
}

void Preferences::DeleteAll() {
    Writing([&] { _database->Execute("DELETE FROM preferences"); });
}

void Preferences::Transact(const Action& writes) {
    std::optional<Transaction> transaction;
    // Beginning and committing are wrapped separately. A Set that fails inside writes() has
    // already raised writeFailed, and wrapping that call too would raise it twice.
    Writing([&] { transaction.emplace(*_database); });
    writes();
    Writing([&] { transaction->Commit(); });
}

void Preferences::Writing(const Action& write) {
    try {
        write();
    } catch (const DatabaseError&) {
        writeFailed.Raise();
        throw;
    }
}

} // namespace rz
