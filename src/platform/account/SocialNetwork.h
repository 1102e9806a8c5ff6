#pragma once

#include <functional>
#include <optional>

#include "platform/core/Event.h"
#include "platform/json/Json.h"
#include "platform/net/Http.h"

namespace rz {

// The player's login at the social network, which the home server provides. It is remembered between runs in a
// file that only the user can read, and is never shown to another server. Main thread only.
namespace SocialNetwork {

struct AccessToken {
    std::string UserId;
    std::string TokenString;
};

enum class LoginResult { LoggedIn, WrongPassword, Failed };

// Asks the server whether a remembered login still holds; `ended` runs if it does not.
void Init(Owner owner, Action ended);
bool IsLoggedIn();
const std::optional<AccessToken>& CurrentAccessToken();
// The headers that say who is asking; none when logged out.
HttpHeaders Identity();

// A name that nobody has makes an account. If the owner is gone before the answer, nobody is logged in.
void LogIn(Owner owner, const std::string& name, const std::string& password, std::function<void(LoginResult)> done);
void LogOut();

// A query such as "me?fields=id,name"; with a body it is a POST. The result is null when it failed.
void Query(Owner owner, std::string_view path, std::function<void(const Json& result)> done, const Json& body = {});

// Ends in "picture?type=", for a size to be appended.
std::string PictureUrl(std::string_view userId);

} // namespace SocialNetwork
} // namespace rz
