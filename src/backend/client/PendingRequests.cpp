#include "backend/client/PendingRequests.h"

#include <algorithm>
#include <map>

#include "app/UIManager.h"
#include "app/locators/ManagerLocator.h"
#include "data/settings/ISettingsManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/net/Protocol.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/translation/Translation.h"

namespace rz::PendingRequests {
namespace {

constexpr std::string_view storeKey = "PENDING_REQUESTS";
// One more at once, for an answer that was lost on the way; the rest wait for the next start or the list.
constexpr int retriesAtOnce = 1;
// The server forgets a key's reply after as long.
constexpr std::int64_t longestWait = std::int64_t{Protocol::KeptReplyDays} * 24 * 3600;

std::map<std::string, Outcome, std::less<>>& Outcomes() {
    static std::map<std::string, Outcome, std::less<>> outcomes;
    return outcomes;
}

// Runs `then` once every request that it was handed has been answered or lost again.
struct Countdown {
    int left = 0;
    Action then;

    void Finished() {
        if (--left == 0 && then) then();
    }
};

struct Waiter {
    Owner owner;
    std::function<void(const PhpReply&)> settled;
};

// This run's, on the main thread.
struct Run {
    bool resumed = false;
    // The countdowns that wait for each.
    std::map<std::string, std::vector<std::shared_ptr<Countdown>>, std::less<>> inFlight;
    std::map<std::string, Waiter, std::less<>> waiters;
    // Replies come only while it lives, which is as long as the run.
    Tracked keeper;
};

Run& ThisRun() {
    return Service<Run>();
}

ISettingsManager& Store() {
    return ManagerLocator::Get<ISettingsManager>();
}

void Save(const std::vector<PendingRequest>& records) {
    Store().Set(storeKey, records);
}

// None while another player is logged in than the one who acted: the key is that player's, and so is the token,
// which is taken from the login at each sending and never stored with the record.
std::optional<HttpHeaders> HeadersOf(const PendingRequest& record) {
    HttpHeaders headers;
    const Json stored = Json::Parse(record.headers);
    if (const auto* members = stored.Members()) {
        for (const auto& [name, value] : *members) headers[name] = value.Text().value_or("");
    }
    if (const std::string* player = FindHeader(headers, Protocol::UserIdHeader)) {
        const HttpHeaders current = PhpClient::Token();
        const std::string* now = FindHeader(current, Protocol::UserIdHeader);
        if (!now || *now != *player) return std::nullopt;
        for (const auto& [name, value] : current) headers[name] = value;
    }
    headers[Protocol::RequestKeyHeader] = record.key;
    return headers;
}

// A token that the server no longer knows: the player has not been looked at, and the record waits for a new login.
bool IsUnheard(const PendingRequest& record, const PhpReply& reply) {
    return reply.Status == 401 && record.headers.find(Protocol::UserIdHeader) != std::string::npos;
}

void Settle(const PendingRequest& record, const PhpReply& reply) {
    bool settled = false;
    const bool stored = Guard([&] {
        Store().Transact([&] {
            const Json context = Json::Parse(record.context);
            Settlement settlement{context, reply, record.key};
            const auto outcome = Outcomes().find(record.action);
            settled = outcome == Outcomes().end() || outcome->second(settlement);
            if (settled && !settlement.deferred) Claim(record.key);
        });
    });
    if (!stored || !settled) return Log::Warning("{} {} waits to be settled", record.action, record.key);
    Log::Info("{} {} answered with {}", record.action, record.key, reply.Status);
    if (const auto waiter = ThisRun().waiters.extract(record.key); waiter && waiter.mapped().owner) {
        waiter.mapped().settled(reply);
    }
}

std::int64_t Today() {
    return static_cast<std::int64_t>(Calendar::UtcNow().UnixSeconds());
}

// What the server would say to a key that it has forgotten, were it not to act again.
PhpReply Forgotten() {
    return {.Status = 410,
            .Message = "It waited longer than the server keeps its answer",
            .RawData = R"({"error":"It waited longer than the server keeps its answer"})"};
}

// Settles as refused those that waited too long, which gives back what their taps spent, and dates those of an older
// game. What is left is still due.
std::vector<PendingRequest> Expire(std::vector<PendingRequest> records) {
    const std::int64_t today = Today();
    if (std::ranges::any_of(records, [](const PendingRequest& record) { return record.madeAt == 0; })) {
        for (PendingRequest& record : records) {
            if (record.madeAt == 0) record.madeAt = today;
        }
        Guard([&] { Save(records); });
    }
    const auto expired = std::ranges::stable_partition(
        records, [&](const PendingRequest& record) { return today - record.madeAt <= longestWait; });
    if (expired.empty()) return records;
    for (const PendingRequest& record : expired) {
        Log::Warning("{} {} waited since {} and is given up", record.action, record.key, record.madeAt);
        Settle(record, Forgotten());
    }
    if (UIManager::ins) {
        UIManager::ins->QueueMessage(
            Translate("The server never answered a request made long ago. Whatever it took has been given back."));
    }
    records.erase(expired.begin(), expired.end());
    return records;
}

void Finish(std::string_view key) {
    const auto found = ThisRun().inFlight.find(key);
    if (found == ThisRun().inFlight.end()) return;
    const auto entry = ThisRun().inFlight.extract(found);
    if (!entry) return;
    for (const std::shared_ptr<Countdown>& countdown : entry.mapped()) {
        if (countdown) countdown->Finished();
    }
}

void Send(const PendingRequest& record, int retries) {
    const auto answered = [record, retries](PhpReply reply) {
        if (IsUnheard(record, reply)) {
            Log::Warning("{} {} waits for its player to log in again", record.action, record.key);
        } else if (!IsLost(reply)) {
            Settle(record, reply);
        } else {
            Log::Warning("{} {} was not answered ({}), and will be asked again", record.action, record.key,
                         reply.Status);
            if (retries > 0) return Send(record, retries - 1);
        }
        Finish(record.key);
    };
    std::optional<HttpHeaders> headers = HeadersOf(record);
    if (!headers) {
        Log::Info("{} {} waits for its player to log in", record.action, record.key);
        return Finish(record.key);
    }
    HttpRequest request{.url = record.action, .headers = *std::move(headers), .body = record.body};
    if (!PhpClient::Execute(&ThisRun().keeper, std::move(request), answered)) Finish(record.key);
}

// A record that is on its way already is not sent beside itself; the countdown waits for that one.
void Transmit(const PendingRequest& record, int retries, const std::shared_ptr<Countdown>& countdown) {
    const auto [entry, fresh] = ThisRun().inFlight.try_emplace(record.key);
    entry->second.push_back(countdown);
    if (fresh) Send(record, retries);
}

} // namespace

Settles::Settles(std::string action, Outcome outcome) {
    Outcomes().emplace(std::move(action), std::move(outcome));
}

bool Start(Act act, Owner owner, std::function<void(const PhpReply&)> settled) {
    Json::Object headers;
    for (const auto& [name, value] : act.identity) {
        if (name != Protocol::TokenHeader) headers[name] = value;
    }
    const PendingRequest record{
        NewGuid(),           std::move(act.action), std::move(act.body),    Json(std::move(headers)).Write(),
        act.context.Write(), std::move(act.list),   std::move(act.subject), Today()};
    const bool stored = Guard([&] {
        Store().Transact([&] {
            if (act.reserve) act.reserve();
            std::vector<PendingRequest> records = Waiting();
            records.push_back(record);
            Save(records);
        });
    });
    if (!stored) return false;
    if (settled) ThisRun().waiters[record.key] = {owner, std::move(settled)};
    Transmit(record, retriesAtOnce, nullptr);
    return true;
}

void Resend(std::string_view list, Action then) {
    std::vector<PendingRequest> due = Expire(Waiting());
    std::erase_if(due, [&](const PendingRequest& record) { return !list.empty() && record.list != list; });
    if (due.empty()) {
        if (then) then();
        return;
    }
    const auto countdown = std::make_shared<Countdown>(static_cast<int>(due.size()), std::move(then));
    for (const PendingRequest& record : due) Transmit(record, 0, countdown);
}

bool Claim(std::string_view key) {
    std::vector<PendingRequest> records = Waiting();
    if (std::erase_if(records, [&](const PendingRequest& record) { return record.key == key; }) == 0) return false;
    Save(records);
    return true;
}

void Resume() {
    if (std::exchange(ThisRun().resumed, true)) return;
    Resend();
}

std::vector<PendingRequest> Waiting() {
    return Store().Get<std::vector<PendingRequest>>(storeKey);
}

bool IsWaiting(std::string_view subject) {
    return std::ranges::any_of(Waiting(), [&](const PendingRequest& record) { return record.subject == subject; });
}

bool IsLost(const PhpReply& reply) {
    return reply.Status == 0 || reply.Status == 408 || reply.Status >= 500;
}

} // namespace rz::PendingRequests
