/*
 * Fills a server with 100,000 accounts and times searches by name through a real client. Each text
 * is searched 15 times, and the slowest of the medians is reported.
 */
#include <algorithm>

#include "Bench.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Protocol.h"
#include "server/Server.h"
#include "server/accounts/Accounts.h"
#include "server/core/Call.h"

namespace rz::bench {
namespace {

constexpr int playerCount = 100'000;

// Over TLS. The slowest kind of search is reported, which is one that reads every name to find few.
void SearchPlayers() {
    const TemporaryFolder folder;
    server::Server server({folder.Location()});
    HttpHeaders headers;
    {
        const char* words[] = {"Low", "Slow", "Chrome", "Candy", "Hop", "Cruz", "Switch", "Velvet", "Bounce", "King"};
        server::Work work(server.GetSite());
        server::UserId id = 0;
        for (int i = 0; i < playerCount; ++i) {
            // The number at the end makes each name unique: 12 gives ChromeSlow_12.
            const std::string name = fmt::format("{}{}_{}", words[i % 10], words[i / 10 % 10], i);
            id = server::Accounts::Create(work.Db(), name, std::string(100, 'x'), 0).value();
        }
        // The last account made is the one that searches.
        headers[Protocol::UserIdHeader] = std::to_string(id);
        headers[Protocol::TokenHeader] = server::Accounts::IssueToken(work.Db(), id);
        // The block ends here, so the work is over before the first request comes.
        work.Commit();
    }

    HttpClient client;
    client.Trust(server.CertificatePem());
    const std::string url = server.Url() + server::Endpoint{"SearchNick"}.UrlPath().substr(1);
    double slowest = 0;
    // The texts differ in how much they match: 19,000 names have Chrome in them, 11 have _9999 and
    // none has nobody.
    for (const char* text : {"", "chrome", "_9999", "nobody"}) {
        const std::string body = Json(Json::Object{{"indexFrom", 0}, {"Nick", text}}).Write();
        slowest = std::max(slowest, MedianSeconds(15, [&] {
                               // A failed request ends the benchmark, since a quick error would
                               // pass for a quick search.
                               if (!client.Fetch({url, headers, body}).Ok()) throw Error("The search failed");
                           }));
    }
    Report("search-among-100000-players", 1000 * slowest, "ms");
}

const Benchmark search("search", SearchPlayers);

} // namespace
} // namespace rz::bench
