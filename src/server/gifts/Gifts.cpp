#include "server/gifts/Gifts.h"

#include <algorithm>

#include "server/core/Migration.h"

namespace rz::server::Gifts {
namespace {

const Register<Migration> schema{{100, R"(
    CREATE TABLE gifts (
        id INTEGER PRIMARY KEY,
        device TEXT NOT NULL,
        good INTEGER NOT NULL,
        amount INTEGER NOT NULL);
    CREATE INDEX gifts_by_device ON gifts (device);
)"},
                                 {110, R"(
    CREATE TABLE promo_codes (
        code TEXT PRIMARY KEY,
        good INTEGER NOT NULL,
        extra TEXT NOT NULL,
        amount INTEGER NOT NULL,
        uses_left INTEGER NOT NULL);
)"},
                                 {112, R"(
    CREATE TABLE promo_uses (
        code TEXT NOT NULL,
        user TEXT NOT NULL,
        PRIMARY KEY (code, user));
)"},
                                 {113, R"(
    CREATE TABLE promo_misses (
        sender TEXT NOT NULL,
        at INTEGER NOT NULL);
    CREATE INDEX promo_misses_by_sender ON promo_misses (sender, at);
)"}};

// Long enough for any window that counts them.
constexpr std::int64_t missesKeptSeconds = 3600;

PromoCode CodeOf(const SqlRow& row) {
    return {.good = static_cast<CurrencyItemID>(row.Int(1)),
            .extra = row.Text(2),
            .amount = row.Int(3),
            .promocode = row.Text(0),
            .count = row.Int(4)};
}

} // namespace

void Send(Database& db, const Gift& gift) {
    db.Execute("INSERT INTO gifts (device, good, amount) VALUES (?, ?, ?)", gift.deviceID, gift.good, gift.amount);
}

std::vector<Gift> Take(Database& db, std::string_view deviceID) {
    std::vector<Gift> gifts;
    for (const SqlRow& row : db.Query("SELECT good, amount FROM gifts WHERE device = ? ORDER BY id", deviceID)) {
        gifts.push_back({static_cast<CurrencyItemID>(row.Int(0)), row.Int(1), std::string(deviceID)});
    }
    if (!gifts.empty()) db.Execute("DELETE FROM gifts WHERE device = ?", deviceID);
    return gifts;
}

void AddCode(Database& db, const PromoCode& code) {
    db.Execute("INSERT OR REPLACE INTO promo_codes VALUES (?, ?, ?, ?, ?)", code.promocode, code.good, code.extra,
               code.amount, code.count);
}

bool RemoveCode(Database& db, std::string_view code) {
    db.Execute("DELETE FROM promo_uses WHERE code = ?", code);
    return db.Execute("DELETE FROM promo_codes WHERE code = ?", code) > 0;
}

bool HasUsed(Database& db, std::string_view code, std::span<const std::string> users) {
    return std::ranges::any_of(users, [&](const std::string& user) {
        return db.QueryOne("SELECT 1 FROM promo_uses WHERE code = ? AND user = ?", code, user).has_value();
    });
}

std::optional<PromoCode> UseCode(Database& db, std::string_view code, std::span<const std::string> users) {
    if (HasUsed(db, code, users)) return std::nullopt;
    const auto row = db.QueryOne(
        "UPDATE promo_codes SET uses_left = uses_left - 1 WHERE code = ? AND uses_left > 0 RETURNING *", code);
    if (!row) return std::nullopt;
    for (const std::string& user : users) db.Execute("INSERT INTO promo_uses VALUES (?, ?)", code, user);
    return CodeOf(*row);
}

std::optional<PromoCode> GiveBack(Database& db, std::string_view code, std::span<const std::string> users) {
    int undone = 0;
    for (const std::string& user : users)
        undone += db.Execute("DELETE FROM promo_uses WHERE code = ? AND user = ?", code, user);
    if (undone == 0) return std::nullopt;
    const auto row = db.QueryOne("UPDATE promo_codes SET uses_left = uses_left + 1 WHERE code = ? RETURNING *", code);
    return row ? std::optional(CodeOf(*row)) : std::nullopt;
}

void Miss(Database& db, std::string_view sender, std::int64_t now) {
    db.Execute("DELETE FROM promo_misses WHERE at < ?", now - missesKeptSeconds);
    db.Execute("INSERT INTO promo_misses VALUES (?, ?)", sender, now);
}

int MissesSince(Database& db, std::string_view sender, std::int64_t since) {
    return db.QueryOne("SELECT count(*) FROM promo_misses WHERE sender = ? AND at >= ?", sender, since)->Int(0);
}

std::vector<PromoCode> Codes(Database& db) {
    std::vector<PromoCode> codes;
    for (const SqlRow& row : db.Query("SELECT * FROM promo_codes ORDER BY code")) codes.push_back(CodeOf(row));
    return codes;
}

} // namespace rz::server::Gifts
