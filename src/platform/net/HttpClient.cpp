/*
 * Runs all transfers on one thread around a curl multi handle. Callers only leave orders under the
 * mutex and wake the thread; Run then takes them in TakeOrders, lets curl work and settles what
 * has ended in FinishEnded. A transfer goes from `queued` to `running`, and by way of `waiting`
 * back to `running` if it is to be repeated. Those two maps belong to the thread alone and need no
 * lock. Callbacks run there with the mutex free, so they may call Send and Cancel.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/net/HttpTransfer.h"
#include "platform/net/Reachability.h"

namespace rz {
namespace {

constexpr long connectionsPerHost = 4;
// How soon a transfer notices that the network went away.
constexpr int busyPollMilliseconds = 100;
// Can be long, because curl_multi_wakeup ends the wait when an order comes.
constexpr int idlePollMilliseconds = 60'000;

CURLM* NewMulti() {
    // A static is initialised once even when several threads make clients, and before the first
    // multi handle exists.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = curl_multi_init();
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, connectionsPerHost);
    curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, 4 * connectionsPerHost);
    return multi;
}

} // namespace

struct HttpClient::State {
    using Transfers = std::map<Id, std::unique_ptr<HttpTransfer>>;
    using Clock = std::chrono::steady_clock;

    CURLM* multi = NewMulti();
    Transfers running;
    // Those lost on the way that are to be sent again, and when.
    std::map<Id, std::pair<Clock::time_point, std::unique_ptr<HttpTransfer>>> waiting;
    std::thread thread;

    // Guards all that follows.
    std::mutex mutex;
    Transfers queued;
    std::vector<Id> cancelled;
    std::string trustedPem;
    Id lastId = 0;
    bool stopping = false;

    // Takes the handle out of the multi before the transfer can be destroyed, since its destructor
    // frees the handle. Dropping the result ends a transfer without a callback.
    std::unique_ptr<HttpTransfer> Remove(Transfers::iterator entry) {
        curl_multi_remove_handle(multi, entry->second->Handle());
        return std::move(running.extract(entry).mapped());
    }

    bool TakeOrders() {
        std::unique_lock lock(mutex);
        if (stopping) return false;
        Transfers fresh = std::exchange(queued, {});
        const std::vector<Id> unwanted = std::exchange(cancelled, {});
        lock.unlock();

        // Cancelling comes before starting, so a transfer that was sent and cancelled in the same
        // round never begins. An id that has already ended matches nothing.
        for (const Id id : unwanted) {
            fresh.erase(id);
            waiting.erase(id);
            if (const auto entry = running.find(id); entry != running.end()) Remove(entry);
        }
        for (auto entry = waiting.begin(); entry != waiting.end();) {
            if (entry->second.first > Clock::now()) {
                ++entry;
                continue;
            }
            // A repeat keeps its id, so the caller can still cancel it.
            fresh.emplace(entry->first, std::move(entry->second.second));
            entry = waiting.erase(entry);
        }
        for (auto& [id, transfer] : fresh) {
            try {
                curl_multi_add_handle(multi, transfer->Begin());
                running.emplace(id, std::move(transfer));
            } catch (const std::exception& exception) {
                // When Begin throws, the transfer is still in `fresh`: it reports the reason and
                // is destroyed when this method returns.
                transfer->Fail(exception.what());
            }
        }
        return true;
    }

    void FinishEnded() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
            const auto isIt = [&](const auto& entry) { return entry.second->Handle() == message->easy_handle; };
            // Read before Remove, because the message does not outlive the removal of its handle.
            const CURLcode code = message->data.result;
            // Finds an entry every time, as handles join and leave the multi together with their
            // place in `running`.
            const auto entry = std::ranges::find_if(running, isIt);
            const Id id = entry->first;
            std::unique_ptr<HttpTransfer> transfer = Remove(entry);
            // A pause means that Rewind has freed the old handle, and Begin will make a new one.
            // Without a pause the handle is kept, as Finish reads the status from it.
            if (const auto pause = transfer->Rewind(code)) {
                waiting.emplace(id, std::pair(Clock::now() + *pause, std::move(transfer)));
            } else {
                transfer->Finish(code);
            }
        }
    }

    void Run() {
        while (TakeOrders()) {
            if (!Reachability::IsReachable()) {
                while (!running.empty()) Remove(running.begin())->Fail("The network is unreachable");
                while (!waiting.empty())
                    waiting.extract(waiting.begin()).mapped().second->Fail("The network is unreachable");
            }
            int active = 0;
            curl_multi_perform(multi, &active);
            FinishEnded();
            const bool busy = !running.empty() || !waiting.empty();
            // A wakeup sent before this call is not lost; it makes the poll return at once. Curl
            // knows nothing of `waiting`, so the short timeout is what starts repeats: a pause of
            // 250 ms ends up to about 100 ms late.
            curl_multi_poll(multi, nullptr, 0, busy ? busyPollMilliseconds : idlePollMilliseconds, nullptr);
        }
        while (!running.empty()) Remove(running.begin());
        waiting.clear();
    }
};

HttpClient::HttpClient() : _state(std::make_unique<State>()) {
    _state->thread = std::thread(&State::Run, _state.get());
}

// The order matters: the thread must have ended, and with it the last use of the multi handle,
// before that handle is freed.
HttpClient::~HttpClient() {
    {
        const std::scoped_lock lock(_state->mutex);
        _state->stopping = true;
    }
    curl_multi_wakeup(_state->multi);
    _state->thread.join();
    curl_multi_cleanup(_state->multi);
}

void HttpClient::Trust(std::string_view pem) {
    const std::scoped_lock lock(_state->mutex);
    // A certificate that is already there is not added twice, and the line break keeps the next
    // one from running on in the same line.
    if (_state->trustedPem.find(pem) == std::string::npos) _state->trustedPem.append(pem).append("\n");
}

HttpClient::Id HttpClient::Send(HttpRequest request, Done done, Progress progress) {
    const std::scoped_lock lock(_state->mutex);
    // Ids start at 1. The transfer gets its own copy of the certificates, so a later Trust does
    // not reach it. Its callback may run before the caller has stored the returned id.
    _state->queued[++_state->lastId] =
        std::make_unique<HttpTransfer>(std::move(request), _state->trustedPem, std::move(done), std::move(progress));
    curl_multi_wakeup(_state->multi);
    return _state->lastId;
}

void HttpClient::Cancel(Id id) {
    const std::scoped_lock lock(_state->mutex);
    _state->cancelled.push_back(id);
    curl_multi_wakeup(_state->multi);
}

// Must not be called from a callback: it would block the very thread that has to deliver the
// reply. The promise is shared because std::function needs a callable that can be copied, which a
// promise cannot.
HttpResponse HttpClient::Fetch(HttpRequest request) {
    const auto reply = std::make_shared<std::promise<HttpResponse>>();
    auto future = reply->get_future();
    Send(std::move(request), [reply](HttpResponse response) { reply->set_value(std::move(response)); });
    return future.get();
}

} // namespace rz
