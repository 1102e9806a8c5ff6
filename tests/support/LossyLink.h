#pragma once

#include <atomic>
#include <mutex>
#include <random>

#include "support/ScriptedHost.h"
#include "support/ServerTest.h"

namespace rz {

// Stands between the game and a real server, and loses what it is told to: a request before the server sees it,
// or the server's answer after it acted, which reaches the game as a gateway's failure. It can also send a
// request on twice, as a network that repeats itself.
class LossyLink {
public:
    explicit LossyLink(TestServer& server);

    std::string Url() const { return _host.Url(); }
    std::string CertificatePem() const { return _host.CertificatePem(); }
    // The requests that reached the server, repeats included.
    int Delivered() const { return _delivered; }

    // From now on a `share` of the requests is lost at random, half of them before the server and half after it
    // acted; another such share is sent on twice.
    void LoseAtRandom(std::uint32_t seed, double share);

    // Each counts down by one for every request.
    std::atomic<int> requestsToDrop = 0;
    std::atomic<int> answersToDrop = 0;
    std::atomic<int> requestsToRepeat = 0;

private:
    server::Reply Forward(const server::Request& request);

    // What chance holds for the next request: 0 passes, 1 drops it, 2 drops its answer, 3 repeats it.
    int Draw();

    TestServer& _server;
    std::mutex _mutex;
    std::mt19937 _chance;
    double _share = 0;
    std::atomic<int> _delivered = 0;
    ScriptedHost _host;
};

} // namespace rz
