#include "server/core/RequestKeys.h"

#include "platform/core/Text.h"
#include "platform/net/Protocol.h"
#include "server/core/Migration.h"

namespace rz::server::RequestKeys {
namespace {

// Kept for good: a game may come back after months with a request that it never saw answered.
const Register<Migration> schema{{150, R"(
    CREATE TABLE request_keys (
        caller INTEGER NOT NULL,
        key TEXT NOT NULL,
        status INTEGER NOT NULL,
        body TEXT NOT NULL,
        content_type TEXT NOT NULL,
        made_at INTEGER NOT NULL,
        PRIMARY KEY (caller, key));
)"}};

} // namespace

std::optional<std::string> Of(const Request& request) {
    const std::string* key = FindHeader(request.headers, Protocol::RequestKeyHeader);
    if (!key) return std::nullopt;
    if (key->empty() || key->size() > Protocol::MaxRequestKeyLength || !Text::IsPlainName(*key))
        throw Refusal(400, "The request key is malformed");
    return *key;
}

std::optional<Reply> Find(Database& db, UserId caller, std::string_view key) {
    const auto row =
        db.QueryOne("SELECT status, body, content_type FROM request_keys WHERE caller = ? AND key = ?", caller, key);
    if (!row) return std::nullopt;
    Reply reply = Reply::Raw(row->Text(1), row->Text(2));
    reply.status = row->Int(0);
    return reply;
}

void Keep(Database& db, UserId caller, std::string_view key, const Reply& reply, std::int64_t now) {
    // A file is never the result of an act.
    if (!reply.file.empty()) return;
    db.Execute("INSERT INTO request_keys VALUES (?, ?, ?, ?, ?, ?)", caller, key, reply.status, reply.body,
               reply.contentType, now);
}

} // namespace rz::server::RequestKeys
