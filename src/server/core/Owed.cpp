/*
 * Reads the marks of stored items from a request or a save, and builds a refusal that is returned,
 * not thrown, so that Router::Answer still commits.
 */
#include "server/core/Owed.h"

#include "platform/net/Protocol.h"

namespace rz::server::Owed {

std::optional<StoredMarks> Sent(const Call& call) {
    const std::string* text = FindHeader(call.request.headers, Protocol::StoredHeader);
    if (!call.caller || !text) return std::nullopt;
    std::optional<StoredMarks> marks = StoredMarks::Parse(*text);
    if (!marks) throw Refusal(400, "The stored marks are malformed");
    return marks;
}

std::optional<StoredMarks> InSave(const Json& set, std::string_view key) {
    const Json& value = set[key];
    // Marks that do not parse count as none here, whereas Sent refuses them.
    return value.Text() ? StoredMarks::Parse(*value.Text()) : std::nullopt;
}

Reply Refused(int status, std::string_view reason) {
    Reply reply = Json::Object{{"error", std::string(reason)}};
    reply.status = status;
    return reply;
}

} // namespace rz::server::Owed
