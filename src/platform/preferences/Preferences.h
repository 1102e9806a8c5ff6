#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/core/Event.h"
#include "platform/core/Files.h"

namespace rz {

class Database;

// The key-value store that outlasts the run; `Service<Preferences>()` is the one in the data folder. A write is on
// the disk when it returns. One that fails throws an Error and leaves the earlier data whole. Main thread only.
class Preferences {
public:
    using Value = std::variant<int, float, std::int64_t, std::string>;

    static constexpr std::string_view FileName = "preferences.db";

    Preferences();
    // A damaged file is set aside, and an empty store takes its place.
    explicit Preferences(const Path& folder);
    ~Preferences();

    bool HasKey(std::string_view key) const;
    std::optional<Value> Find(std::string_view key) const;
    // A value of another type is logged and reads as the default.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void Set(std::string_view key, const Value& value);
    void DeleteAll();
    // Stores all that `writes` sets, or nothing if it throws. Calls may nest.
    void Transact(const Action& writes);

    // A text as the store in the folder holds it, read with no room on the disk and no store open; empty when there
    // is none or the file cannot be read.
    static std::string Peek(const Path& folder, std::string_view key);

    // Where the damaged file that this run found now lies.
    const std::optional<Path>& DamagedFile() const { return _damagedFile; }
    // Raised just before the Error is thrown.
    Event<> writeFailed;

private:
    void Open(const Path& file);
    void Writing(const Action& write);
    template <class T>
    T Get(std::string_view key, T fallback) const;

    std::unique_ptr<Database> _database;
    std::optional<Path> _damagedFile;
};

} // namespace rz
