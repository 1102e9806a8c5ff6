/*
 * Runs text requests against a server in temporary folders, which keeps its two players and its
 * state from one input to the next. Each input is cut into requests, placeholders are replaced by
 * the real ids, tokens and key, and the router's reply must have a status from 200 to 499.
 */
#include "fuzz/entries/FuzzEntries.h"
#include "platform/core/Text.h"
#include "server/accounts/Accounts.h"
#include "server/core/Router.h"
#include "server/operator/Command.h"
#include "server/rooms/Regions.h"

namespace rz::Fuzzing {
namespace {

using namespace server;

struct Player {
    std::string id;
    std::string token;
};

// The account and its token are made in one unit of work, which has to be committed before later
// requests can count on them.
Player SignUp(Site& site, std::string_view name) {
    Work work(site);
    const UserId id = Accounts::Create(work.Db(), name, "none", work.Now()).value();
    Player player{std::to_string(id), Accounts::IssueToken(work.Db(), id)};
    work.Commit();
    return player;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains the pattern is
    // not replaced again and the loop ends.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

} // namespace

// Members are built in this order and destroyed in reverse: the folders must exist before the
// site, and the site before the regions, the router, the players and the operator's key that use
// it.
struct ServerRequests::Parts {
    TemporaryFolder folder;
    TemporaryFolder bundles;
    Site site{folder.Location(), Files::ContentFolder(), bundles.Location()};
    Regions regions{site, {"127.0.0.1", 0}};
    Router router{site};
    Player ana = SignUp(site, "Ana");
    Player bob = SignUp(site, "Bob");
    std::string operatorKey = std::string(Text::Trim(RunCommand(site, {"operator-key"})));

    std::string Fill(std::string text) const {
        // The braces belong to the pattern, so this does not touch the start of {ana-token}.
        ReplaceAll(text, "{ana}", ana.id);
        ReplaceAll(text, "{ana-token}", ana.token);
        ReplaceAll(text, "{bob}", bob.id);
        ReplaceAll(text, "{bob-token}", bob.token);
        ReplaceAll(text, "{operator-key}", operatorKey);
        return text;
    }
};

ServerRequests::ServerRequests() : _parts(std::make_unique<Parts>()) {
    _parts->site.regions = &_parts->regions;
}

ServerRequests::~ServerRequests() = default;

void ServerRequests::Answer(std::string_view bytes) {
    // The 5 added below is the length of the separator. For "A\n===\nB" the pieces are 0 to 1 and
    // 6 to 7, then start becomes 12 and the loop ends. Empty input still gives one empty request.
    for (size_t start = 0; start <= bytes.size();) {
        const size_t end = std::min(bytes.find("\n===\n", start), bytes.size());
        AnswerOne(bytes.substr(start, end - start));
        start = end + 5;
    }
}

// The head is parsed as loosely as the HTTP library would let it through; the router and the actions see the rest.
void ServerRequests::AnswerOne(std::string_view bytes) {
    // Without a blank line the whole text is the head, and the body stays empty.
    const size_t headEnd = bytes.find("\n\n");
    const std::string_view head = bytes.substr(0, headEnd);
    std::vector<std::string_view> lines = Text::Split(head, '\n');
    if (lines.empty()) return;

    Request request;
    const std::string_view start = lines.front();
    const size_t space = start.find(' ');
    request.method = start.substr(0, space);
    request.path = space == std::string_view::npos ? "/" : _parts->Fill(std::string(start.substr(space + 1)));
    for (size_t i = 1; i < lines.size(); ++i) {
        // Only the first colon divides, so a value may hold more of them; a line without one is
        // skipped.
        const size_t colon = lines[i].find(':');
        if (colon == std::string_view::npos) continue;
        request.headers.Append(std::string(lines[i].substr(0, colon))) =
            _parts->Fill(std::string(Text::Trim(lines[i].substr(colon + 1))));
    }
    if (headEnd != std::string_view::npos) request.body = _parts->Fill(std::string(bytes.substr(headEnd + 2)));

    // As the host does before it reads a body.
    if (request.method != "GET" && request.method != "POST" && request.method != "HEAD") return;
    // The limit is measured against the body after its placeholders were filled in.
    if (request.body.size() > _parts->router.BodyLimit(request)) return;
    const Reply reply = _parts->router.Answer(request);
    Require(reply.status >= 200 && reply.status < 500, "a request is answered or refused");
}

} // namespace rz::Fuzzing
