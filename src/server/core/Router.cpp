#include "server/core/Router.h"

#include "platform/core/Text.h"
#include "platform/net/Protocol.h"
#include "server/accounts/Accounts.h"
#include "server/core/Owed.h"
#include "server/core/RequestKeys.h"
#include "server/operator/OperatorKey.h"

namespace rz::server {

Router::Router(Site& site) : _site(site) {
    for (const Endpoint& endpoint : Registered<Endpoint>()) {
        if (endpoint.name.find('*') != std::string_view::npos) {
            _patterns.push_back(endpoint);
        } else if (!_exact.emplace(endpoint.UrlPath(), endpoint).second) {
            throw Error("Two endpoints are named {}", endpoint.name);
        }
    }
}

const Endpoint& Router::Find(Call& call) const {
    const std::string& path = call.request.path;
    if (const auto found = _exact.find(path); found != _exact.end()) return found->second;
    for (const Endpoint& endpoint : _patterns) {
        const std::string_view before = endpoint.name.substr(0, endpoint.name.find('*'));
        const std::string_view after = endpoint.name.substr(before.size() + 1);
        if (path.size() <= before.size() + after.size() || !path.starts_with(before) || !path.ends_with(after))
            continue;
        call.wildcard = path.substr(before.size(), path.size() - before.size() - after.size());
        return endpoint;
    }
    throw Refusal(404, "No such action");
}

const Endpoint& Router::Admit(Call& call) const {
    const Endpoint& endpoint = Find(call);
    if (const std::string token = call.request.Header(Protocol::TokenHeader); !token.empty()) {
        const auto holder = Accounts::HolderOf(call.Db(), token);
        if (holder == Text::ToNumber<UserId>(call.request.Header(Protocol::UserIdHeader))) call.caller = holder;
    }
    if (endpoint.access == Access::Player) call.Player();
    if (endpoint.access == Access::Operator &&
        !OperatorKey::Matches(call.Db(), call.request.Header(Protocol::OperatorHeader))) {
        throw Refusal(403, "For the operator only");
    }
    return endpoint;
}

size_t Router::BodyLimit(const Request& head) const {
    try {
        Call call(_site, head);
        const size_t limit = Find(call).MaxBody(_site.config);
        // Only someone who will be let in may make the server hold a large body.
        if (limit > Endpoint().MaxBody(_site.config)) Admit(call);
        return limit;
    } catch (const Refusal&) {
        return Endpoint().MaxBody(_site.config);
    }
}

// An act that moves value, sent with a key, is answered as it was the first time, and is kept with its reply in one
// transaction. Any other request is done whatever its key.
Reply Router::Answer(const Request& request) const {
    std::optional<RequestKeys::Ticket> kept;
    try {
        Call call(_site, request);
        const Endpoint& endpoint = Admit(call);
        if (std::optional<RequestKeys::Ticket> ticket = endpoint.movesValue ? RequestKeys::Of(call) : std::nullopt) {
            call.key = ticket->key;
            if (!endpoint.owed || !Owed::Sent(call)) {
                if (std::optional<Reply> reply = RequestKeys::Find(call, *ticket)) return *std::move(reply);
                // Refused here, nothing was done, and nothing is kept.
                RequestKeys::Admit(call, *ticket);
                kept = std::move(ticket);
            }
        }
        Reply reply = endpoint.run(call);
        if (kept) RequestKeys::Keep(call, *kept, reply);
        call.Commit();
        return reply;
    } catch (const Refusal& refusal) {
        Reply reply = Json::Object{{"error", refusal.what()}};
        reply.status = refusal.status;
        reply.retryAfter = refusal.retryAfter;
        // The act was undone; its refusal is the answer to every repeat.
        if (kept) {
            Work work(_site);
            RequestKeys::Keep(work, *kept, reply);
            work.Commit();
        }
        return reply;
    }
}

} // namespace rz::server
