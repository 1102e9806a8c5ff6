#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Files.h"

struct sqlite3;
struct sqlite3_stmt;

namespace rz {

class DatabaseError : public Error {
public:
    // Full: the disk has no room left.
    enum class Reason { Other, Damaged, Constraint, Full };

    DatabaseError(Reason reason, const std::string& message) : Error("{}", message), reason(reason) {}

    Reason reason;
};

// Marks bytes that are not text.
struct Blob {
    std::string_view bytes;
};

// An argument of a statement. It does not own its text.
struct SqlArgument {
    SqlArgument(std::nullptr_t) {}
    template <class Number>
        requires std::integral<Number> || std::is_enum_v<Number>
    SqlArgument(Number number) : value(static_cast<std::int64_t>(number)) {}
    SqlArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}
    SqlArgument(std::string_view text) : value(text) {}
    SqlArgument(const std::string& text) : value(std::string_view(text)) {}
    SqlArgument(const char* text) : value(std::string_view(text)) {}
    SqlArgument(Blob blob) : value(blob) {}
    template <class T>
    SqlArgument(const std::optional<T>& optional) : SqlArgument(optional ? SqlArgument(*optional) : nullptr) {}

    std::variant<std::nullptr_t, std::int64_t, double, std::string_view, Blob> value;
};

// One row of a result, which owns its values. A column of another type reads as 0 or as the empty text.
struct SqlRow {
    std::vector<std::variant<std::nullptr_t, std::int64_t, double, std::string>> columns;

    bool IsNull(int column) const { return columns.at(column).index() == 0; }
    std::int64_t Integer(int column) const;
    int Int(int column) const { return static_cast<int>(Integer(column)); }
    double Number(int column) const;
    // A blob too.
    std::string Text(int column) const;
};

// A connection to an SQLite file, whose commits survive a crash or a power cut. For one thread at a time; several
// connections may share a file. Every failure is a DatabaseError that names the file.
//   for (const SqlRow& row : database.Query("SELECT name FROM clubs WHERE owner = ?", id)) ...
class Database {
public:
    // Makes the file, for its owner only, and its folder if need be.
    explicit Database(Path file);
    // Reads the file as it lies on the disk, needing no room there; it must exist.
    struct ReadOnly {};
    Database(Path file, ReadOnly);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    // Whether the file is there but is no sound database: empty, not one at all, or failing its quick check.
    static bool IsDamaged(const Path& file);
    // Moves a damaged file, with its journal, to FILE.damaged-N with the first N that is free, and returns that.
    static Path SetAside(const Path& file);

    // Any number of statements, with no arguments: a schema or a migration.
    void RunScript(const std::string& sql);

    // Each distinct `sql` is prepared once and kept, so values go in as arguments.
    template <class... Args>
    std::vector<SqlRow> Query(std::string_view sql, const Args&... args) {
        return Run(sql, std::initializer_list<SqlArgument>{args...});
    }

    template <class... Args>
    std::optional<SqlRow> QueryOne(std::string_view sql, const Args&... args) {
        std::vector<SqlRow> rows = Query(sql, args...);
        if (rows.empty()) return {};
        return std::move(rows.front());
    }

    // Returns the number of rows that changed.
    template <class... Args>
    int Execute(std::string_view sql, const Args&... args) {
        Query(sql, args...);
        return Changes();
    }

    std::vector<SqlRow> Run(std::string_view sql, std::span<const SqlArgument> arguments);
    std::int64_t LastInsertId() const;

    // A piece of one text or blob value, found by its table's row id, read without the rest of it, and the value's
    // whole size in bytes. Nothing when there is no such row.
    struct Piece {
        std::string bytes;
        size_t size = 0;
    };
    std::optional<Piece> ReadPiece(const char* table, const char* column, std::int64_t row, size_t offset, size_t most);

private:
    friend class Transaction;

    int Changes() const;
    bool InTransaction() const;
    sqlite3_stmt* Prepared(std::string_view sql);
    void Check(int result) const;
    void Connect(const Path& file);
    void Close();

    Path _file;
    sqlite3* _connection = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> _statements;
};

// Everything from here to Commit is stored together or not at all; without Commit it is undone. One that is made
// inside another becomes a part of it.
class Transaction {
public:
    // A reader takes no lock, and so must not write.
    enum class Mode { Write, Read };

    explicit Transaction(Database& database, Mode mode = Mode::Write);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database& _database;
    bool _nested;
    bool _committed = false;
};

// The text as a pattern of `LIKE ? ESCAPE '\'` that matches itself only.
std::string LikeLiteral(std::string_view text);

} // namespace rz
