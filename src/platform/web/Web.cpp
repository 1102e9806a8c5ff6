/*
 * Sends HTTP requests and brings their results back to callbacks on the main thread. Send files
 * the callbacks in a table under a new id, and the functions given to the client carry that id, by
 * which Report and Finish look them up again. An id that is no longer in the table is ignored.
 */
#include "platform/web/Web.h"

#include <map>

#include "platform/net/HttpClient.h"
#include "platform/scene/Background.h"
#include "platform/scene/Engine.h"

namespace rz::Web {
namespace {

// Callbacks stay here, on the main thread; only a transfer's number travels.
struct Transfers {
    struct Entry {
        HttpClient::Id transfer = 0;
        Owner owner;
        std::function<void(HttpResponse)> done;
        std::function<void(std::uint64_t)> progress;
    };

    Home home;
    std::map<Id, Entry> open;
    Id lastId = 0;
    HttpClient client;

    void Report(Id id, std::uint64_t bytes) {
        const auto entry = open.find(id);
        if (entry == open.end() || !entry->second.owner) return;
        // Copied, because the callback may cancel its own transfer, which would destroy the
        // function while it runs.
        const auto progress = entry->second.progress;
        progress(bytes);
    }

    void Finish(Id id, HttpResponse response) {
        // Taken out before the call, so that the callback finds its transfer already closed and
        // may send another.
        const auto entry = open.extract(id);
        if (entry && entry.mapped().owner && entry.mapped().done) entry.mapped().done(std::move(response));
    }
};

} // namespace

Id Send(Owner owner, HttpRequest request, std::function<void(HttpResponse)> done,
        std::function<void(std::uint64_t)> progress) {
    const PendingWork pending;
    Transfers& transfers = Service<Transfers>();
    // The client's own number is known only after its Send returns, too late for the callbacks to
    // capture it.
    const Id id = ++transfers.lastId;
    HttpClient::Progress report;
    if (progress) {
        report = [pending, id](std::uint64_t bytes) { pending.Post([=] { Service<Transfers>().Report(id, bytes); }); };
    }
    const auto finish = [pending, id](HttpResponse response) {
        pending.Finish(
            [id, response = std::move(response)]() mutable { Service<Transfers>().Finish(id, std::move(response)); });
    };
    transfers.open[id] = {transfers.client.Send(std::move(request), finish, std::move(report)), owner, std::move(done),
                          std::move(progress)};
    return id;
}

void Cancel(Id id) {
    Transfers& transfers = Service<Transfers>();
    // Removing the entry silences results that are already posted. A finished or unknown id does
    // nothing.
    if (const auto entry = transfers.open.extract(id)) transfers.client.Cancel(entry.mapped().transfer);
}

void SetHome(Home home) {
    Transfers& transfers = Service<Transfers>();
    // Comes first, since the next line moves the certificate away.
    transfers.client.Trust(home.certificatePem);
    transfers.home = std::move(home);
}

const Home& GetHome() {
    return Service<Transfers>().home;
}

} // namespace rz::Web
