/*
 * Gives actions checked access to a request. The body is parsed on first use and kept, and Text
 * and Integer read through it, so a missing or wrong value ends the action by a throw.
 */
#include "server/core/Call.h"

#include "platform/net/Protocol.h"

namespace rz::server {

UserId Call::Player() const {
    if (!caller) throw Refusal(401, "Log in first");
    return *caller;
}

const Json& Call::Body() {
    if (_body) return *_body;
    const auto refusal = [] { return Refusal(400, "The body is not a JSON object"); };
    try {
        // Only an object is kept. Valid JSON of another kind, such as an array, falls through to
        // the last throw.
        if (Json body = Json::Parse(request.body); body.Members()) return _body.emplace(std::move(body));
    } catch (const Error&) {
        // Not the reader's message: it quotes the body, which may hold a password.
        throw refusal();
    }
    throw refusal();
}

std::string Call::Text(std::string_view key, size_t maxLength) {
    const auto* text = std::get_if<std::string>(&Body()[key].Variant());
    // The length is in bytes, so a text with accents reaches it sooner.
    if (!text || text->size() > maxLength || text->find('\0') != std::string::npos) {
        throw Refusal(400, fmt::format("{} must be a text of at most {} bytes", key, maxLength));
    }
    return *text;
}

std::int64_t Call::Integer(std::string_view key) {
    const auto number = Body()[key].Integer();
    if (!number) throw Refusal(400, fmt::format("{} must be an integer", key));
    return *number;
}

std::string Endpoint::UrlPath() const {
    return name.starts_with('/') ? std::string(name) : fmt::format("/{}{}.php", Protocol::ProjectPath, name);
}

} // namespace rz::server
