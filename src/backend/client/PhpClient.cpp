/*
 * Sends requests to the backend and turns each HTTP response into a PhpReply. Execute completes
 * the address, adds the key, version and time-out, and passes the request to Web::Send; ReplyOf
 * then folds transport failures and the application's own status into one Status.
 */
#include "backend/client/PhpClient.h"

#include "app/Version.h"
#include "backend/client/MD5my.h"
#include "data/settings/ISettingsAssistant.h"
#include "platform/account/SocialNetwork.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/device/Configuration.h"
#include "platform/net/Protocol.h"
#include "platform/net/Reachability.h"
#include "platform/web/Web.h"

namespace rz::PhpClient {
namespace {

constexpr ConfigText sequreKey{"backend.platformKey", "vqhtzmalkrewubnxdoscyfjg"};
constexpr ConfigKey<float> connectionTimeout{"backend.timeoutSeconds", 20};

constexpr std::string_view PLATFORM_API_KEY = "X-PLATFORM-API-KEY";
constexpr std::string_view USER_NICKNAME_HEADER = "X-USER-NICKNAME";

// The application's status counts only when HTTP itself succeeded. A header of "403" on an HTTP
// 200 gives 403, no header gives 200, and one that is not a number gives 0, which is not a
// success.
int GetResponseStatus(const HttpResponse& response) {
    if (!response.Ok()) return response.status;
    const std::string* status = FindHeader(response.headers, Protocol::StatusHeader);
    return status ? Text::ToNumber<int>(*status).value_or(0) : 200;
}

PhpReply ReplyOf(HttpResponse response) {
    // Tested first, so that a time-out reads as 408 whatever status the response carries.
    if (response.timedOut) return {408, "Connection time out"};
    const int status = GetResponseStatus(response);
    if (!response.Ok()) return {status, std::move(response.error)};
    // The body is kept even when the application's status is a refusal, so RawData alone does not
    // mean success.
    return {status, {}, std::move(response.body), std::move(response.headers)};
}

} // namespace

HttpHeaders TokenAndNickname() {
    Setting<std::string>& nickname = Settings().nickname;
    const auto& token = SocialNetwork::CurrentAccessToken();
    // Runs before the header is set below, so the new name goes out with this very request: user
    // id 42 gives "Player42".
    if (token && (nickname.Get().empty() || nickname.Get() == "Player")) nickname.Set("Player" + token->UserId);

    HttpHeaders headers = Token();
    if (!nickname.Get().empty()) headers[USER_NICKNAME_HEADER] = nickname.Get();
    return headers;
}

HttpHeaders Token() {
    return SocialNetwork::Identity();
}

bool Execute(Owner owner, HttpRequest request, std::function<void(PhpReply)> done) {
    if (!Reachability::IsReachable()) {
        Log::Info("Error request (NO INTERNET CONNECTION)");
        return false;
    }
    // A bare action such as "GetClubData" becomes the home address, the project path and
    // "GetClubData.php".
    if (!request.url.starts_with("https")) {
        request.url = fmt::format("{}{}{}.php", Web::GetHome().url, Protocol::ProjectPath, request.url);
    }
    request.headers[PLATFORM_API_KEY] = MD5my::Md5Sum(Configuration().Get(sequreKey));
    request.headers[Protocol::VersionHeader] = Version::Game;
    request.timeoutSeconds = Configuration().Get(connectionTimeout);
    Web::Send(owner, std::move(request),
              [done = std::move(done)](HttpResponse response) { done(ReplyOf(std::move(response))); });
    return true;
}

} // namespace rz::PhpClient
