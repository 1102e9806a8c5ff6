#pragma once

#include <functional>
#include <memory>

#include "platform/net/Http.h"

namespace rz {

// Runs transfers side by side on a thread that it owns, and keeps connections open between them. A server's
// certificate is always verified. Usable from any thread; callbacks run on the client's own, and those of
// transfers that are cancelled or outlived by the client never run. The game uses platform/web instead.
class HttpClient {
public:
    using Id = std::uint64_t;
    using Done = std::function<void(HttpResponse)>;
    using Progress = std::function<void(std::uint64_t bytesReceived)>;

    HttpClient();
    ~HttpClient();

    // Trusts these certificates beside the system's, from the next transfer on.
    void Trust(std::string_view pem);

    Id Send(HttpRequest request, Done done, Progress progress = {});
    void Cancel(Id id);
    // Waits for the reply.
    HttpResponse Fetch(HttpRequest request);

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace rz
