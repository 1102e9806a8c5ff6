#pragma once

#include <memory>
#include <string>

#include "platform/json/Json.h"
#include "platform/net/Http.h"

namespace rz::server {

struct Request {
    std::string method;
    // Decoded, without the query.
    std::string path;
    HttpHeaders headers;
    std::string body;
    // The peer's IP address, empty when unknown.
    std::string address;

    // Empty when absent.
    std::string Header(std::string_view name) const {
        const std::string* value = FindHeader(headers, name);
        return value ? *value : "";
    }
};

// An answer too large to hold, read a piece at a time as the peer takes it, on the thread that sends it.
class AnswerSource {
public:
    virtual ~AnswerSource() = default;
    // In bytes, all of it.
    virtual size_t Size() const = 0;
    // Appends up to `most` bytes from `offset` on. False when they can no longer be had, such as a save that was
    // replaced meanwhile: the connection is then cut, so that the peer sees that the answer is not whole.
    virtual bool Read(size_t offset, size_t most, std::string& into) = 0;
};

struct Reply {
    // Whatever makes a Json makes a reply.
    template <std::convertible_to<Json> Content>
    Reply(Content content) : body(Json(std::move(content)).Write()) {}

    static Reply Raw(std::string bytes, std::string contentType = "application/json") {
        Reply reply(nullptr);
        reply.body = std::move(bytes);
        reply.contentType = std::move(contentType);
        return reply;
    }

    static Reply Streamed(std::shared_ptr<AnswerSource> source, std::string contentType = "application/json") {
        Reply reply = Raw({}, std::move(contentType));
        reply.source = std::move(source);
        return reply;
    }

    static Reply File(Path file, std::string contentType = "application/octet-stream") {
        Reply reply = Raw({}, std::move(contentType));
        reply.file = std::move(file);
        return reply;
    }

    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    // When set, this file, or this source, is sent in place of `body`.
    Path file;
    std::shared_ptr<AnswerSource> source;
    // Seconds, sent as `Retry-After` when above 0.
    int retryAfter = 0;
};

} // namespace rz::server
