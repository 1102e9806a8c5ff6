#pragma once

#include "server/core/Call.h"

// The first reply to each request key of an act that moves value, so that an act that is asked for again is answered
// without being done again. A reply is kept for a stated time, and never that of a read, a log-in or a refusal.
namespace rz::server::RequestKeys {

// A key and whose it is: a player's, or a guest's own device's. Another owner's key is another key.
struct Ticket {
    std::string owner;
    std::string key;
    // A guest's; empty for a player.
    std::string address;
};

// The request's key, or none. Throws a Refusal for one that is malformed, or that nobody owns.
std::optional<Ticket> Of(const Call& call);
// The reply that was kept for it, if it is not older than the stated time.
std::optional<Reply> Find(Work& work, const Ticket& ticket);
// Throws a Refusal when the guests of the ticket's address keep as many as they may, saying when the first expires.
void Admit(Work& work, const Ticket& ticket);
// In the transaction that acted, so that the act and its key are kept together or not at all; a refusal is not
// kept. Forgets what is past its time, and the owner's oldest when it keeps as many as it may.
void Keep(Work& work, const Ticket& ticket, const Reply& reply);

} // namespace rz::server::RequestKeys
