#pragma once

#include <functional>
#include <memory>

#include "platform/storage/Config.h"
#include "server/http/Certificate.h"
#include "server/http/Exchange.h"

namespace rz::server {

// Listens from its making to its destruction. A connection that waits for its peer costs a descriptor only: a few
// workers watch them all at once, and one takes a connection only while it has bytes to read or an answer to write.
// The callbacks run on the workers. Its limits are the host's of Limits.h, read from `config`.
class HttpsHost {
public:
    struct Responder {
        // Asked before a body is read.
        std::function<size_t(const Request&)> bodyLimit;
        std::function<Reply(const Request&)> answer;
    };

    // Port 0 is any free one. Throws an Error when it cannot listen.
    HttpsHost(const std::string& host, int port, const CertificateFiles& certificate, Responder responder,
              const Config& config = Config());
    ~HttpsHost();

    int Port() const;

private:
    class Listener;
    std::unique_ptr<Listener> _listener;
};

} // namespace rz::server
