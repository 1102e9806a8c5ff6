#include "support/LossyLink.h"

namespace rz {
namespace {

bool Take(std::atomic<int>& count) {
    for (int left = count; left > 0;) {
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

server::Reply LossyLink::Forward(const server::Request& request) {
    if (Take(requestsToDrop)) return Lost();
    HttpHeaders headers;
    for (const auto& [name, value] : request.headers) {
        if (name.starts_with("X-") || name.starts_with("x-")) headers[name] = value;
    }
    std::optional<std::string> body;
    if (request.method == "POST") body = request.body;
    HttpResponse response;
    for (int sent = Take(requestsToRepeat) ? 2 : 1; sent > 0; --sent) {
        response = _server.Send(request.path, headers, body);
        ++_delivered;
    }
    if (Take(answersToDrop)) return Lost();
    server::Reply reply = server::Reply::Raw(std::move(response.body));
    reply.status = response.status == 0 ? 502 : response.status;
    return reply;
}

} // namespace rz
