#pragma once

#include <functional>

#include "backend/client/PhpClient.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/reflect/Describe.h"

namespace rz {

// A request that moves value, stored from the moment the player acts until a reply settles it.
struct PendingRequest {
    std::string key;
    std::string action;
    // What is sent, and the caller's identity as it stood when the player acted, as a JSON object without the token.
    std::string body;
    std::string headers;
    // What the outcomes need, in JSON.
    std::string context;
    // The list whose loading settles it at the latest, such as "trades".
    std::string list;
    // What it is about, such as an offer's id, so that nothing else is done with that while it waits.
    std::string subject;
    // When the player acted, in Unix seconds of the calendar; 0 for a record of an older game, dated when next seen.
    std::int64_t madeAt = 0;
};
BOOST_DESCRIBE_STRUCT(PendingRequest, (), (key, action, body, headers, context, list, subject, madeAt))

// The one road for every request that moves value: gold, money, experience, a car, an offer, a gift or a code's use.
// The action gets a key when the player acts, and is stored with it in the transaction that reserves what it
// spends. The server does the act once per key and answers a repeat with its first reply. A reply, whether it
// agrees or refuses, settles the record: the action's outcome runs in one transaction with the record's removal.
// A lost one (no answer, a time-out, a server's failure) is asked again with the same key at once, at the next
// start, and when its list is next loaded. One that has waited longer than the server keeps its reply is settled as
// refused, and the player told: asked again, it could be done twice.
namespace PendingRequests {

// What a reply settles, as the action's outcome sees it.
struct Settlement {
    const Json& context;
    const PhpReply& reply;
    const std::string& key;
    // Set by an outcome that pays later, as a car that is still to be built: it then calls Claim itself.
    bool deferred = false;

    // The reply's body as `read` makes it, or none, logged, when there is none or it cannot be read.
    template <class T>
    std::optional<T> Read(std::optional<T> (*read)(const Json&), std::string_view what) const {
        if (!reply.RawData) return std::nullopt;
        try {
            return read(Json::Parse(*reply.RawData));
        } catch (const Error& error) {
            Log::Warning("The {} cannot be read: {}", what, error.what());
            return std::nullopt;
        }
    }
};

// An action's outcome, for a success or a refusal. It runs in the store transaction that removes the record, so
// that what it pays and the record's end are stored together. False, before it writes anything, for a reply that
// it cannot read: the record waits to be asked again.
using Outcome = std::function<bool(Settlement&)>;

// Each action that moves value names its outcome once, in a static object of its own source file.
struct Settles {
    Settles(std::string action, Outcome outcome);
};

struct Act {
    std::string action;
    // JSON or plain text.
    std::string body;
    HttpHeaders identity;
    Json context;
    std::string list;
    std::string subject;
    // Its writes are stored with the record: what the act spends is taken here.
    Action reserve;
};

// Stores it and sends it; false, with nothing reserved or sent, when the store cannot be written. `settled` runs in
// this run once a reply settled it, if its owner lives.
bool Start(Act act, Owner owner = {}, std::function<void(const PhpReply&)> settled = {});
// Sends again all that wait, or those of one list; `then` runs once each has been answered or lost again. First
// settles those that waited too long, of every list.
void Resend(std::string_view list = {}, Action then = {});

// Removes the record, in the store transaction that is open, and says whether it was still there: a deferred
// outcome pays only on a yes.
bool Claim(std::string_view key);
// Sends what the last run left waiting; only the first call of a run does anything.
void Resume();

std::vector<PendingRequest> Waiting();
bool IsWaiting(std::string_view subject);
// Whether the reply says nothing of what the server did, so that it must be asked again.
bool IsLost(const PhpReply& reply);

} // namespace PendingRequests
} // namespace rz
