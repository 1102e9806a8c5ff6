#pragma once

#include <map>

#include "server/core/Call.h"

namespace rz::server {

// Takes a request to its endpoint, past that one's access rule, as one transaction. Usable from any thread.
class Router {
public:
    explicit Router(Site& site);

    size_t BodyLimit(const Request& head) const;
    Reply Answer(const Request& request) const;

private:
    const Endpoint& Admit(Call& call) const;
    const Endpoint& Find(Call& call) const;

    Site& _site;
    std::map<std::string, Endpoint> _exact;
    std::vector<Endpoint> _patterns;
};

} // namespace rz::server
