#pragma once

#include <string>
#include <string_view>

#include "server/http/Exchange.h"

// What the host checks of a request's head, and writes of an answer's, beside what the library reads.
namespace rz::server::HttpWire {

// False for a head that two readers could take for different requests: a line without a colon or with a NUL, a
// folded line, or Content-Length headers that differ.
bool IsSound(std::string_view head);

std::string ResponseHead(int status, std::string_view contentType, size_t length, int retryAfter, bool close);

// Read a piece at a time; a file that cannot be opened throws an Error.
std::shared_ptr<AnswerSource> FileAnswer(const Path& file);
std::shared_ptr<AnswerSource> TextAnswer(std::string text);

} // namespace rz::server::HttpWire
