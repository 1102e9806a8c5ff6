/*
 * Wraps an SQLite connection. Connect or the read-only constructor opens it; Run then does the
 * queries, taking a kept statement from Prepared, binding through Binder, copying the rows out and
 * rewinding the statement. Check turns failed results into exceptions with a reason. Transaction
 * sits on top, and uses a savepoint when a transaction is already open.
 */
#include "platform/storage/Database.h"

#include <sqlite3.h>

#include <cerrno>
#include <memory>
#include <utility>

#include "platform/storage/FullDiskVfs.h"

namespace rz {
namespace {

namespace fs = std::filesystem;

constexpr int busyTimeoutMilliseconds = 5000;

void RemoveWhole(const Path& file) {
    std::error_code absent;
    // A journal left beside a new file of the same name could be taken for its own, so all three
    // go. Errors are ignored, as a file may well be absent.
    for (const char* ending : {"", "-wal", "-shm"}) fs::remove(file.string() + ending, absent);
}

struct Binder {
    sqlite3_stmt* statement;
    int index;

    // SQLite reads a null pointer as NULL, and an empty view may hold one.
    static const char* Data(std::string_view bytes) { return bytes.empty() ? "" : bytes.data(); }

    int operator()(std::nullptr_t) const { return sqlite3_bind_null(statement, index); }
    int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
    int operator()(double number) const { return sqlite3_bind_double(statement, index, number); }
    int operator()(std::string_view text) const {
        // SQLITE_STATIC makes no copy, so the bytes must live until Run rewinds the statement.
        return sqlite3_bind_text64(statement, index, Data(text), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int operator()(Blob blob) const {
        return sqlite3_bind_blob64(statement, index, Data(blob.bytes), blob.bytes.size(), SQLITE_STATIC);
    }
};

SqlRow ReadRow(sqlite3_stmt* statement) {
    SqlRow row;
    row.columns.resize(sqlite3_column_count(statement));
    for (int i = 0; auto& column : row.columns) {
        switch (sqlite3_column_type(statement, i)) {
            case SQLITE_NULL: break;
            case SQLITE_INTEGER: column = static_cast<std::int64_t>(sqlite3_column_int64(statement, i)); break;
            case SQLITE_FLOAT: column = sqlite3_column_double(statement, i); break;
            default: {
                // SQLite's pointer lasts only until the next step, so the bytes are copied. An
                // empty blob comes as null with length 0, which makes an empty string.
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, i));
                column = std::string(bytes, bytes + sqlite3_column_bytes(statement, i));
            }
        }
        ++i;
    }
    return row;
}

// Run uses this in place of a deleter: the statement stays prepared, but lets go of its locks and
// of the caller's bytes.
void Rewind(sqlite3_stmt* statement) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

} // namespace

std::int64_t SqlRow::Integer(int column) const {
    const auto* number = std::get_if<std::int64_t>(&columns.at(column));
    return number ? *number : 0;
}

// Takes an integer column as well, but Integer does not take a double: 2.5 reads there as 0.
double SqlRow::Number(int column) const {
    const auto* number = std::get_if<double>(&columns.at(column));
    return number ? *number : static_cast<double>(Integer(column));
}

std::string SqlRow::Text(int column) const {
    const auto* text = std::get_if<std::string>(&columns.at(column));
    return text ? *text : std::string();
}

Database::Database(Path file) : _file(std::move(file)) {
    UseFullDiskVfs();
    // A new file takes its place only once it is a database, so that an empty one is always a damaged one.
    const bool made = !fs::exists(_file);
    const Path draft = _file.string() + ".new";
    try {
        if (made) {
            RemoveWhole(draft);
            // Connect does not create files, so an empty one is made first, which also settles its
            // permissions.
            Files::Write(draft, "", Files::Access::OwnerOnly);
            Connect(draft);
            // Closing the last connection folds the journal into the file, so the rename moves a
            // whole database.
            Close();
            fs::rename(draft, _file);
        }
        Connect(_file);
    } catch (...) {
        // The destructor does not run when a constructor throws.
        Close();
        if (made) RemoveWhole(draft);
        throw;
    }
}

bool Database::IsDamaged(const Path& file) {
    if (!fs::exists(file)) return false;
    // SQLite itself would accept an empty file as a new database.
    if (fs::file_size(file) == 0) return true;
    try {
        Database database(file, ReadOnly{});
        return database.QueryOne("PRAGMA quick_check(1)").value().Text(0) != "ok";
    } catch (const DatabaseError& error) {
        if (error.reason == DatabaseError::Reason::Damaged) return true;
        throw;
    }
}

Path Database::SetAside(const Path& file) {
    return Files::SetAside(file, {"-wal", "-shm"});
}

void Database::Connect(const Path& file) {
    Check(sqlite3_open_v2(file.c_str(), &_connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr));
    sqlite3_busy_timeout(_connection, busyTimeoutMilliseconds);
    // The last two settings belong to the connection and not to the file, so each opening repeats
    // them.
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
}

Database::Database(Path file, ReadOnly) : _file(std::move(file)) {
    UseFullDiskVfs();
    // Immutable: no lock, journal or shared index is made, so that a full disk does not matter.
    std::string uri = "file:";
    for (const char c : _file.string()) {
        // These would end or alter the path in a URI: a#b becomes a%23b.
        if (c == '?' || c == '#' || c == '%') {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            uri += c;
        }
    }
    uri += "?immutable=1";
    try {
        Check(sqlite3_open_v2(uri.c_str(), &_connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                              nullptr));
    } catch (...) {
        Close();
        throw;
    }
}

Database::~Database() {
    Close();
}

void Database::Close() {
    // SQLite refuses to close a connection that still has statements. Close may run twice, since
    // it leaves the map empty and the connection null.
    for (const auto& [sql, statement] : _statements) sqlite3_finalize(statement);
    _statements.clear();
    sqlite3_close(std::exchange(_connection, nullptr));
}

void Database::RunScript(const std::string& sql) {
    Check(sqlite3_exec(_connection, sql.c_str(), nullptr, nullptr, nullptr));
}

std::vector<SqlRow> Database::Run(std::string_view sql, std::span<const SqlArgument> arguments) {
    const std::unique_ptr<sqlite3_stmt, decltype(&Rewind)> statement(Prepared(sql), Rewind);
    // Checked here because SQLite takes an unbound parameter as NULL without complaint.
    if (sqlite3_bind_parameter_count(statement.get()) != std::ssize(arguments)) {
        throw DatabaseError(DatabaseError::Reason::Other, fmt::format("Wrong number of arguments for {}", sql));
    }
    for (int index = 0; const SqlArgument& argument : arguments) {
        Check(std::visit(Binder{statement.get(), ++index}, argument.value));
    }

    std::vector<SqlRow> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) rows.push_back(ReadRow(statement.get()));
    Check(result);
    return rows;
}

std::int64_t Database::LastInsertId() const {
    return sqlite3_last_insert_rowid(_connection);
}

std::optional<Database::Piece> Database::ReadPiece(const char* table, const char* column, std::int64_t row,
                                                   size_t offset, size_t most) {
    sqlite3_blob* blob = nullptr;
    const int opened = sqlite3_blob_open(_connection, "main", table, column, row, 0, &blob);
    const std::unique_ptr<sqlite3_blob, decltype(&sqlite3_blob_close)> closing(blob, sqlite3_blob_close);
    // The only error that names no fault of the database.
    if (opened == SQLITE_ERROR && std::string_view(sqlite3_errmsg(_connection)).starts_with("no such rowid")) return {};
    Check(opened);
    Piece piece;
    piece.size = static_cast<size_t>(sqlite3_blob_bytes(blob));
    // The inner min keeps the unsigned difference from wrapping. Of 10 bytes, offset 8 and most 5
    // give 2 bytes; offset 12 gives none.
    piece.bytes.resize(std::min(most, piece.size - std::min(offset, piece.size)));
    if (!piece.bytes.empty()) {
        Check(sqlite3_blob_read(blob, piece.bytes.data(), static_cast<int>(piece.bytes.size()),
                                static_cast<int>(offset)));
    }
    return piece;
}

// Counts the last INSERT, UPDATE or DELETE; other statements leave the number as it was.
int Database::Changes() const {
    return sqlite3_changes(_connection);
}

bool Database::InTransaction() const {
    return !sqlite3_get_autocommit(_connection);
}

// Compiles only the first statement of the text; several at once need RunScript.
sqlite3_stmt* Database::Prepared(std::string_view sql) {
    if (const auto kept = _statements.find(sql); kept != _statements.end()) return kept->second;
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v3(_connection, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                             &statement, nullptr));
    _statements.emplace(sql, statement);
    return statement;
}

void Database::Check(int result) const {
    using enum DatabaseError::Reason;
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB;
    // A disk with no room, a quota or a size limit can also come as an error of input or output.
    const int system = sqlite3_system_errno(_connection);
    // The low byte is the primary code: 778, a failed write, gives 10, which is SQLITE_IOERR.
    const bool full = (result & 0xff) == SQLITE_FULL ||
                      ((result & 0xff) == SQLITE_IOERR && (system == ENOSPC || system == EFBIG || system == EDQUOT));
    const auto reason = damaged ? Damaged : full ? Full : result == SQLITE_CONSTRAINT ? Constraint : Other;
    throw DatabaseError(reason, fmt::format("{}: {}", _file.string(), sqlite3_errmsg(_connection)));
}

// BEGIN IMMEDIATE takes the write lock at once, so the waiting happens here and not halfway
// through. Nested savepoints may share a name, since SQLite acts on the newest one; the mode has
// no effect on them.
Transaction::Transaction(Database& database, Mode mode) : _database(database), _nested(database.InTransaction()) {
    _database.Execute(_nested ? "SAVEPOINT part" : mode == Mode::Write ? "BEGIN IMMEDIATE" : "BEGIN");
}

Transaction::~Transaction() {
    // After some failures, such as a full disk, SQLite has rolled back by itself.
    if (_committed || !_database.InTransaction()) return;
    // ROLLBACK TO undoes the work but keeps the savepoint, so RELEASE must follow.
    Guard([this] { _database.RunScript(_nested ? "ROLLBACK TO part; RELEASE part" : "ROLLBACK"); });
}

void Transaction::Commit() {
    _database.Execute(_nested ? "RELEASE part" : "COMMIT");
    // Set only after success, so that a failed commit is still rolled back. A nested commit lasts
    // only if the outer one commits too.
    _committed = true;
}

std::string LikeLiteral(std::string_view text) {
    std::string pattern;
    pattern.reserve(text.size());
    for (const char c : text) {
        // The escape character needs escaping as well as the two wildcards: 5%_a becomes 5\%\_a.
        if (c == '\\' || c == '%' || c == '_') pattern += '\\';
        pattern += c;
    }
    return pattern;
}

} // namespace rz
