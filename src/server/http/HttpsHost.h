#pragma once

#include <functional>
#include <memory>

#include "server/http/Certificate.h"
#include "server/http/Exchange.h"

namespace rz::server {

// Listens from its making to its destruction, with a thread a connection; the callbacks run on those.
class HttpsHost {
public:
    struct Responder {
        // Asked before a body is read.
        std::function<size_t(const Request&)> bodyLimit;
        std::function<Reply(const Request&)> answer;
    };

    // Port 0 is any free one. Throws an Error when it cannot listen.
    HttpsHost(const std::string& host, int port, const CertificateFiles& certificate, Responder responder);
    ~HttpsHost();

    int Port() const;

private:
    class Listener;
    std::unique_ptr<Listener> _listener;
};

} // namespace rz::server
