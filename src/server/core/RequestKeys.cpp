#include "server/core/RequestKeys.h"

#include "platform/core/Text.h"
#include "platform/net/Protocol.h"
#include "server/core/Limits.h"
#include "server/core/Migration.h"

namespace rz::server::RequestKeys {
namespace {

constexpr size_t maxDeviceLength = 128;
constexpr std::int64_t secondsPerDay = 24 * 3600;

const Register<Migration> schema{{150, R"(
    CREATE TABLE request_keys (
        caller INTEGER NOT NULL,
        key TEXT NOT NULL,
        status INTEGER NOT NULL,
        body TEXT NOT NULL,
        content_type TEXT NOT NULL,
        made_at INTEGER NOT NULL,
        PRIMARY KEY (caller, key));
)"},
                                 // Every reply used to be kept, for good, and a guest's under nobody's name. A
                                 // player's small ones may be acts that a game still waits to hear of; reads, guests'
                                 // replies and tokens are dropped.
                                 {151, R"(
    CREATE TABLE kept_replies (
        owner TEXT NOT NULL,
        key TEXT NOT NULL,
        status INTEGER NOT NULL,
        body TEXT NOT NULL,
        content_type TEXT NOT NULL,
        address TEXT NOT NULL,
        made_at INTEGER NOT NULL,
        PRIMARY KEY (owner, key));
    CREATE INDEX kept_replies_by_age ON kept_replies (made_at);
    CREATE INDEX kept_replies_by_owner ON kept_replies (owner, made_at);
    CREATE INDEX kept_replies_by_address ON kept_replies (address, made_at);
    INSERT INTO kept_replies
        SELECT 'player ' || caller, key, status, body, content_type, '', made_at FROM request_keys
        WHERE caller != 0 AND length(body) <= 1024 AND body NOT LIKE '%token%';
    DROP TABLE request_keys;
)"},
                                 // The address was kept for everyone's replies, and a full one refused its players too.
                                 // It bounds guests only; refusals were kept, and are asked again now.
                                 {152, R"(
    UPDATE kept_replies SET address = '' WHERE owner NOT LIKE 'device %';
    DELETE FROM kept_replies WHERE status NOT BETWEEN 200 AND 299;
)"}};

std::int64_t Oldest(Work& work) {
    return work.Now() - std::int64_t{work.site.config.Get(Limits::KeptReplyDays)} * secondsPerDay;
}

} // namespace

std::optional<Ticket> Of(const Call& call) {
    const std::string* key = FindHeader(call.request.headers, Protocol::RequestKeyHeader);
    if (!key) return std::nullopt;
    if (key->empty() || key->size() > Protocol::MaxRequestKeyLength || !Text::IsPlainName(*key))
        throw Refusal(400, "The request key is malformed");
    // A player is bounded by its own cap, so only a guest's address is kept.
    if (call.caller) return Ticket{fmt::format("player {}", *call.caller), *key, ""};
    const std::string device = call.request.Header(Protocol::DeviceHeader);
    if (device.empty()) throw Refusal(400, "A request key needs a login or a device's id");
    if (device.size() > maxDeviceLength || !Text::IsPlainName(device))
        throw Refusal(400, "The device's id is malformed");
    return Ticket{"device " + device, *key, call.request.address};
}

std::optional<Reply> Find(Work& work, const Ticket& ticket) {
    const auto row = work.Db().QueryOne(
        "SELECT status, body, content_type FROM kept_replies WHERE owner = ? AND key = ? AND made_at >= ?",
        ticket.owner, ticket.key, Oldest(work));
    if (!row) return std::nullopt;
    Reply reply = Reply::Raw(row->Text(1), row->Text(2));
    reply.status = row->Int(0);
    return reply;
}

void Admit(Work& work, const Ticket& ticket) {
    if (ticket.address.empty()) return;
    const int most = work.site.config.Get(Limits::KeptRepliesPerAddress);
    const std::int64_t oldest = Oldest(work);
    const auto kept = work.Db().QueryOne(
        "SELECT count(*) FROM (SELECT 1 FROM kept_replies WHERE address = ? AND made_at >= ? LIMIT ?)", ticket.address,
        oldest, most);
    if (kept->Int(0) < most) return;
    // The first of them to expire makes room.
    const std::int64_t first = work.Db()
                                   .QueryOne("SELECT min(made_at) FROM kept_replies WHERE address = ? AND made_at >= ?",
                                             ticket.address, oldest)
                                   ->Integer(0);
    const std::int64_t wait = std::max<std::int64_t>(1, first - oldest + 1);
    throw Refusal(429, "Too many acts from your address: try again later",
                  static_cast<int>(std::min<std::int64_t>(wait, std::numeric_limits<int>::max())));
}

void Keep(Work& work, const Ticket& ticket, const Reply& reply) {
    // A file is never the result of an act, and a refusal did nothing, so that its repeat is simply asked again.
    if (!reply.file.empty() || reply.status < 200 || reply.status > 299) return;
    Database& db = work.Db();
    db.Execute("DELETE FROM kept_replies WHERE made_at < ?", Oldest(work));
    const int room = std::max(1, work.site.config.Get(Limits::KeptRepliesPerCaller)) - 1;
    db.Execute(
        "DELETE FROM kept_replies WHERE rowid IN (SELECT rowid FROM kept_replies WHERE owner = ? "
        "ORDER BY made_at DESC, rowid DESC LIMIT -1 OFFSET ?)",
        ticket.owner, room);
    db.Execute("INSERT INTO kept_replies VALUES (?, ?, ?, ?, ?, ?, ?)", ticket.owner, ticket.key, reply.status,
               reply.body, reply.contentType, ticket.address, work.Now());
}

} // namespace rz::server::RequestKeys
