/*
 * Starts a server in this process, then measures how many requests it answers per second. The
 * players log in one after another before the clock starts, then each sends its rounds from its
 * own thread. The threads share only the counter of good answers, which must be complete before a
 * rate is reported.
 */
#include <atomic>
#include <thread>

#include "Bench.h"
#include "platform/core/Error.h"
#include "platform/json/Json.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Protocol.h"
#include "server/Server.h"

namespace rz::bench {
namespace {

constexpr int playerCount = 4;
constexpr int roundsPerPlayer = 500;

class Player {
public:
    Player(const server::Server& server, int number) : _url(server.Url()) {
        _client.Trust(server.CertificatePem());
        const Json credentials = Json::Object{{"name", fmt::format("player{}", number)}, {"password", "a password"}};
        const Json login = Json::Parse(_client.Fetch({_url + "social/login", {}, credentials.Write()}).body);
        _headers[Protocol::UserIdHeader] = login["id"].Text().value();
        _headers[Protocol::TokenHeader] = login["token"].Text().value();
    }

    bool Ask(std::string_view action, std::optional<std::string> body = {}) {
        return _client.Fetch({fmt::format("{}{}{}.php", _url, Protocol::ProjectPath, action), _headers, body}).Ok();
    }

private:
    std::string _url;
    HttpHeaders _headers;
    HttpClient _client;
};

// Over TLS, with the clients on the same machine. One request in four stores a set of 4 kB.
void SignedInRequests() {
    const TemporaryFolder folder;
    // An optional lets the start run inside the timed lambda while the server outlives it. The
    // players, declared later, are destroyed first.
    std::optional<server::Server> server;
    Report("server-first-start", 1000 * SecondsOf([&] { server.emplace(server::ServerOptions{folder.Location()}); }),
           "ms");

    std::vector<std::unique_ptr<Player>> players;
    for (int i = 0; i < playerCount; ++i) players.push_back(std::make_unique<Player>(*server, i));
    std::atomic<int> answered = 0;
    const auto play = [&](Player* player) {
        for (int round = 0; round < roundsPerPlayer; ++round) {
            const Json set = Json::Object{{"GOLD", std::to_string(round)}, {"FILLER", std::string(4000, 'x')}};
            // Each answer adds 0 or 1, so a round adds at most 4, in one atomic step.
            answered += player->Ask("UploadUserData", set.Write()) + player->Ask("DownloadUserDataTest") +
                        player->Ask("GetNickAndClub") + player->Ask("GetBan", R"({"DeviceID":"phone"})");
        }
    };
    const double seconds = SecondsOf([&] {
        // The jthreads join when this vector goes out of scope, so the measured time includes the
        // last answer.
        std::vector<std::jthread> threads;
        for (const auto& player : players) threads.emplace_back(play, player.get());
    });
    // The full count is 4 requests * 4 players * 500 rounds = 8000; if they took 2 s, the rate is
    // 4000.
    if (answered != 4 * playerCount * roundsPerPlayer) throw Error("Some requests failed");
    Report("backend-signed-in-requests", answered / seconds, "1/s");
}

const Benchmark backend("backend", SignedInRequests);

} // namespace
} // namespace rz::bench
