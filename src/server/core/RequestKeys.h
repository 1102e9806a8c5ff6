#pragma once

#include "server/core/Call.h"

// The first reply to each request key, so that an act that is asked for again is answered without being done again.
namespace rz::server::RequestKeys {

// The request's key, or none. Throws a Refusal for one that is malformed.
std::optional<std::string> Of(const Request& request);
// The reply that was kept for this caller's key. Another caller's key is another key.
std::optional<Reply> Find(Database& db, UserId caller, std::string_view key);
// In the transaction that acted, so that the act and its key are kept together or not at all.
void Keep(Database& db, UserId caller, std::string_view key, const Reply& reply, std::int64_t now);

} // namespace rz::server::RequestKeys
