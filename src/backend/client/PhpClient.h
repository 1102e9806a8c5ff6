#pragma once

#include <functional>

#include "platform/core/Ref.h"
#include "platform/net/Http.h"

namespace rz {

// What came back from the backend, before it is decoded.
struct PhpReply {
    // The application's status, else that of HTTP; 408 after a time-out and 0 when the server was not reached.
    int Status = 0;
    // What went wrong, if anything.
    std::string Message;
    // None when the transfer failed.
    std::optional<std::string> RawData;
    HttpHeaders Headers;

    bool IsSuccess() const { return Status == 200 || Status == 201 || Status == 202 || Status == 204; }
};

// The transport under PhpRequest. A transfer belongs to the run, so it outlasts every scene and its caller.
namespace PhpClient {

// Also stores "Player" and the user id as the nickname, if a player who is logged in has none.
HttpHeaders TokenAndNickname();
HttpHeaders Token();

// `request.url` is an action, or a whole address that begins with "https". False, and no callback, while the
// network is unreachable.
bool Execute(Owner owner, HttpRequest request, std::function<void(PhpReply)> done);

} // namespace PhpClient
} // namespace rz
