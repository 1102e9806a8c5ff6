#pragma once

#include "server/core/Limits.h"
#include "server/core/Registry.h"
#include "server/core/Site.h"
#include "server/http/Exchange.h"

namespace rz::server {

// Ends an action with a 4xx status and undoes what it wrote. The reason is sent to the caller, and a refusal for
// now says after how many seconds to come back.
class Refusal : public Error {
public:
    Refusal(int status, std::string_view reason, int retryAfter = 0)
        : Error("{}", reason), status(status), retryAfter(retryAfter) {}

    int status;
    int retryAfter;
};

// One request, as an action sees it. Whatever is asked of the body and is not there refuses it with 400.
class Call : public Work {
public:
    Call(Site& site, const Request& request) : Work(site), request(request) {}

    // Whoever the token says, never the body. Always there under Access::Player.
    UserId Player() const;
    // The body, which is a JSON object.
    const Json& Body();
    std::string Text(std::string_view key, size_t maxLength = 256);
    std::int64_t Integer(std::string_view key);

    const Request& request;
    // Set when the request carries a token of its "X-FB-ID", whatever the access rule.
    std::optional<UserId> caller;
    // What the `*` of the action's name stood for.
    std::string wildcard;
    // The request's key, for an act that moves value: the router answers its repeats.
    std::optional<std::string> key;

private:
    std::optional<Json> _body;
};

enum class Access { Anyone, Player, Operator };

// A row of the server's table.
struct Endpoint {
    // An action of the game, such as "Hopping/FixGetOpponent"; or, after a '/', a whole path, which may hold one `*`.
    std::string_view name;
    Access access;
    Reply (*run)(Call&);
    ConfigKey<int> maxBody = Limits::BodyKiB;
    // Gold, money, experience, a car, an offer, a gift or a code's use: the router keeps the reply to a request key
    // of such an act, and only of such an act.
    bool movesValue = false;
    // Hands out what the server owes the player. With the game's marks a repeat is done again, not answered as the
    // first time: it hands out only what the marks do not show, and a kept reply could pay again what another of
    // her devices has stored since.
    bool owed = false;

    std::string UrlPath() const;
    // In bytes.
    size_t MaxBody(const Config& config) const { return static_cast<size_t>(std::max(0, config.Get(maxBody))) << 10; }
};

// For an action whose caller reads nothing but the status.
inline Reply Done() {
    return Json::Array();
}

} // namespace rz::server
