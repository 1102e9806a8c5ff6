/*
 * Forwards each request from its own host to the real server and decides on the way whether to
 * drop, repeat or pass it. The counters set by a test and the random draw work side by side;
 * either is enough to cause a loss.
 */
#include "support/LossyLink.h"

namespace rz {
namespace {

bool Take(std::atomic<int>& count) {
    for (int left = count; left > 0;) {
        // A failed exchange reloads `left`, so threads that race for the last one cannot take the
        // count below zero.
        if (count.compare_exchange_weak(left, left - 1)) return true;
    }
    return false;
}

server::Reply Lost() {
    server::Reply reply = server::Reply::Raw("", "text/plain");
    reply.status = 502;
    return reply;
}

} // namespace

LossyLink::LossyLink(TestServer& server) : _server(server) {
    _host.AnswerWith([this](const server::Request& request) { return Forward(request); });
}

void LossyLink::LoseAtRandom(std::uint32_t seed, double share) {
    const std::scoped_lock lock(_mutex);
    _chance.seed(seed);
    _share = share;
}

int LossyLink::Draw() {
    const std::scoped_lock lock(_mutex);
    const double roll = std::uniform_real_distribution<double>(0, 1)(_chance);
    // With a share of 0.2, rolls below 0.1 drop the request, below 0.2 its answer, below 0.4
    // repeat it, and the rest pass.
    if (roll < _share / 2) return 1;
    if (roll < _share) return 2;
    return roll < 2 * _share ? 3 : 0;
}

server::Reply LossyLink::Forward(const server::Request& request) {
    const int fate = Draw();
    if (Take(requestsToDrop) || fate == 1) return Lost();
    HttpHeaders headers;
    for (const auto& [name, value] : request.headers) {
        if (name.starts_with("X-") || name.starts_with("x-")) headers[name] = value;
    }
    std::optional<std::string> body;
    if (request.method == "POST") body = request.body;
    HttpResponse response;
    // The game gets the answer to the last sending.
    for (int sent = Take(requestsToRepeat) || fate == 3 ? 2 : 1; sent > 0; --sent) {
        response = _server.Send(request.path, headers, body);
        ++_delivered;
    }
    // The server has already acted here. A request dropped earlier does not use up this counter.
    if (Take(answersToDrop) || fate == 2) return Lost();
    server::Reply reply = server::Reply::Raw(std::move(response.body));
    reply.status = response.status == 0 ? 502 : response.status;
    return reply;
}

} // namespace rz
