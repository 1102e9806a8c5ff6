/*
 * Keeps one login in memory and in a file, and sends requests to the home server in its name. The
 * functions share it through the Login service: LogIn stores a token, Identity turns it into
 * headers for Query, Init and LogOut, and a refused check or a logout forgets it.
 */
#include "platform/account/SocialNetwork.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/net/Protocol.h"
#include "platform/scene/Engine.h"
#include "platform/web/Web.h"

namespace rz::SocialNetwork {
namespace {

constexpr int unauthorized = 401;

Json ParseOrNull(std::string_view text) {
    try {
        return Json::Parse(text);
    } catch (const Error&) {
        return {};
    }
}

// Serves both the server's answer and the stored file, which use the same "id" and "token" fields.
// Unless both are plain names there is no login, as they later go into request headers.
std::optional<AccessToken> TokenOf(const Json& login) {
    AccessToken token{login["id"].Text().value_or(""), login["token"].Text().value_or("")};
    if (!Text::IsPlainName(token.UserId) || !Text::IsPlainName(token.TokenString)) return {};
    return token;
}

struct Login {
    Path file = Engine::Current().Options().dataFolder / "login.json";
    std::optional<AccessToken> token;

    Login() {
        if (!std::filesystem::exists(file)) return;
        Guard([this] {
            const Json stored = ParseOrNull(Files::Read(file));
            // A token stored under another server's name is not loaded, so it is not sent to this
            // one.
            if (stored["server"].Text() == Web::GetHome().name) token = TokenOf(stored);
        });
    }

    void Remember(const AccessToken& given) {
        // Set before the file is written, so a failed write costs only the memory between runs.
        token = given;
        const Json stored =
            Json::Object{{"server", Web::GetHome().name}, {"id", given.UserId}, {"token", given.TokenString}};
        Guard([&] { Files::Write(file, stored.Write(), Files::Access::OwnerOnly); });
    }

    void Forget() {
        token.reset();
        Guard([this] { std::filesystem::remove(file); });
    }
};

std::string Address(std::string_view path) {
    // "me" and "/me" lead to the same address.
    if (path.starts_with('/')) path.remove_prefix(1);
    return fmt::format("{}{}{}", Web::GetHome().url, Protocol::SocialPath, path);
}

} // namespace

void Init(Owner owner, Action ended) {
    if (!IsLoggedIn()) return;
    Web::Send(owner, {Address("me"), Identity()}, [asked = Identity(), ended](const HttpResponse& response) {
        // Only a 401 ends the login; a failed connection leaves it alone. The identity is compared
        // because the player may have logged out or in again before the answer came, and that
        // newer login must stay.
        if (response.status != unauthorized || Identity() != asked) return;
        Log::Info("The server no longer knows the remembered login");
        // Forgotten first, so that `ended` already finds the player logged out.
        Service<Login>().Forget();
        ended();
    });
}

bool IsLoggedIn() {
    return CurrentAccessToken().has_value();
}

const std::optional<AccessToken>& CurrentAccessToken() {
    return Service<Login>().token;
}

HttpHeaders Identity() {
    HttpHeaders headers;
    if (const auto& token = CurrentAccessToken()) {
        headers[Protocol::UserIdHeader] = token->UserId;
        headers[Protocol::TokenHeader] = token->TokenString;
    }
    return headers;
}

void LogIn(Owner owner, const std::string& name, const std::string& password, std::function<void(LoginResult)> done) {
    const Json credentials = Json::Object{{"name", name}, {"password", password}};
    Web::Send(owner, {Address("login"), {}, credentials.Write()}, [done](const HttpResponse& response) {
        const auto token = response.Ok() ? TokenOf(ParseOrNull(response.body)) : std::nullopt;
        // An answer that succeeds but holds no usable token counts as Failed.
        if (!token) return done(response.status == unauthorized ? LoginResult::WrongPassword : LoginResult::Failed);
        Service<Login>().Remember(*token);
        done(LoginResult::LoggedIn);
    });
}

void LogOut() {
    if (!IsLoggedIn()) return;
    // The headers must be taken before Forget, which empties them. The local login ends without
    // waiting for the answer.
    Web::Send({}, {Address("logout"), Identity(), ""}, {});
    Service<Login>().Forget();
}

void Query(Owner owner, std::string_view path, std::function<void(const Json&)> done, const Json& body) {
    HttpRequest request{Address(path), Identity()};
    if (!body.IsNull()) request.body = body.Write();
    // A failed request and an unreadable body look the same to the caller: both give null.
    Web::Send(owner, std::move(request),
              [done](const HttpResponse& response) { done(response.Ok() ? ParseOrNull(response.body) : Json()); });
}

std::string PictureUrl(std::string_view userId) {
    return Address(fmt::format("{}/picture?type=", userId));
}

} // namespace rz::SocialNetwork
