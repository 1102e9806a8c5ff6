#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "server/http/HttpsHost.h"

namespace rz {

// A real HTTPS host that answers as a test tells it to, however wrongly, and keeps what it was asked.
class ScriptedHost {
public:
    using Answer = std::function<server::Reply(const server::Request&)>;

    ScriptedHost();

    std::string Url() const;
    std::string CertificatePem() const;
    // It is called on the host's threads.
    void AnswerWith(Answer answer);
    std::vector<server::Request> TakeRequests();

private:
    server::Reply Respond(const server::Request& request);

    TemporaryFolder _folder;
    std::mutex _mutex;
    Answer _answer;
    std::vector<server::Request> _requests;
    server::HttpsHost _host;
};

} // namespace rz
