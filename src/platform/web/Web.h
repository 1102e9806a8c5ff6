#pragma once

#include <functional>

#include "platform/core/Ref.h"
#include "platform/net/Http.h"

// Transfers for the main thread. Results arrive in a later frame, and only while the owner lives; the transfer
// itself goes on without it, so a report that nobody waits for is still delivered.
namespace rz::Web {

using Id = std::uint64_t;

Id Send(Owner owner, HttpRequest request, std::function<void(HttpResponse)> done,
        std::function<void(std::uint64_t bytesReceived)> progress = {});
// No callback of it runs afterwards.
void Cancel(Id id);

// The server that this run talks to.
struct Home {
    // An HTTPS address that ends in "/".
    std::string url;
    // The same in every run, though the port may change. A login is remembered under it.
    std::string name;
    // Trusted beside the system's certificates; may be empty.
    std::string certificatePem;
};

void SetHome(Home home);
const Home& GetHome();

} // namespace rz::Web
