#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Files.h"
#include "platform/core/OrderedMap.h"

namespace rz {

using HttpHeaders = OrderedMap<std::string>;

// None when absent. Header names know no case.
const std::string* FindHeader(const HttpHeaders& headers, std::string_view name);

// Whether the address is http:// or https://, which is all that is ever fetched.
bool IsWebAddress(std::string_view url);

struct HttpRequest {
    std::string url;
    // Redirections are followed only for a GET without headers, so that no secret is led astray.
    HttpHeaders headers;
    // With a body it is a POST.
    std::optional<std::string> body;
    // A POST that changes nothing where it goes. Such a request, a GET or one with a key is sent again, a few times,
    // when it is lost on the way before any answer arrives; any other is sent once.
    bool repeatable = false;
    // For the whole transfer; 0 is no limit. One that stands still is given up after `stallSeconds` either way.
    double timeoutSeconds = 20;
    int stallSeconds = 20;
    std::uint64_t maxBytes = 32 << 20;
    // When set, the reply goes to this file instead of `body`. The file appears whole or not at all.
    Path saveTo;
};

struct HttpResponse {
    // 0 when no whole reply arrived.
    int status = 0;
    // Empty on success. For a status of 400 and above it starts with the number; otherwise it is in words.
    std::string error;
    bool timedOut = false;
    HttpHeaders headers;
    std::string body;

    bool Ok() const { return error.empty(); }
};

} // namespace rz
