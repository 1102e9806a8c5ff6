/*
 * Runs a real server on temporary folders and reaches it in two ways: over HTTPS through the
 * client, as the game would, and directly through its site for sign-up, operator commands, the
 * clock and the database. Tests usually sign a player up first, then pass that player to the
 * calls, which turn it into headers.
 */
#include "support/ServerTest.h"

#include "platform/net/Protocol.h"
#include "server/accounts/Accounts.h"
#include "server/core/Call.h"
#include "server/operator/Command.h"

namespace rz {
namespace {

// A null body becomes no body at all, which differs from sending the text "null".
std::optional<std::string> BodyOf(const Json& body) {
    return body.IsNull() ? std::nullopt : std::optional(body.Write());
}

} // namespace

HttpHeaders TestPlayer::Headers() const {
    HttpHeaders headers;
    headers[Protocol::VersionHeader] = "3.3.3";
    // An empty id or token leaves its header out, so a default player makes an anonymous call.
    if (!id.empty()) headers[Protocol::UserIdHeader] = id;
    if (!token.empty()) headers[Protocol::TokenHeader] = token;
    return headers;
}

TestServer::TestServer() {
    RestartServer();
    client.Trust(server->CertificatePem());
}

void TestServer::RestartServer() {
    // A restart keeps the port, so addresses handed out before stay good. The text after the last
    // colon, such as "8443/", is read up to the slash; the first start passes 0.
    const int port = server ? std::stoi(server->Url().substr(server->Url().rfind(':') + 1)) : 0;
    // The old server must be gone before the new one takes over its port and folder.
    server.reset();
    server = std::make_unique<server::Server>(server::ServerOptions{
        .folder = serverFolder.Location(), .port = port, .bundleFolder = bundleFolder.Location()});
}

TestPlayer TestServer::SignUp(std::string_view name) {
    server::Work work(server->GetSite());
    const server::UserId id = server::Accounts::Create(work.Db(), name, "none", work.Now()).value();
    const TestPlayer player{std::to_string(id), server::Accounts::IssueToken(work.Db(), id)};
    // The account and its token are committed together, before the player is handed out for calls
    // that need them.
    work.Commit();
    return player;
}

HttpResponse TestServer::Send(std::string_view action, HttpHeaders headers, std::optional<std::string> body) {
    const std::string path = server::Endpoint{action}.UrlPath();
    // The address already ends in a slash, so the path's leading one is cut.
    return client.Fetch({server->Url() + path.substr(1), std::move(headers), std::move(body)});
}

Json TestServer::Ask(const TestPlayer& player, std::string_view action, const Json& body) {
    const HttpResponse response = Send(action, player.Headers(), BodyOf(body));
    // A wrong status is recorded with the server's words, but the test goes on and the body is
    // still parsed.
    EXPECT_EQ(response.status, 200) << action << ": " << response.error << " " << response.body;
    return Json::Parse(response.body);
}

int TestServer::StatusOf(const TestPlayer& player, std::string_view action, const Json& body) {
    return Send(action, player.Headers(), BodyOf(body)).status;
}

void TestServer::UploadGarage(const TestPlayer& player, const Json::Array& cars, Json::Object set) {
    // The car list travels as JSON text inside a string, not as a nested array.
    set["GARAGE_CARS"] = Json(cars).Write();
    // A version given by the caller wins over this default.
    if (!set.Contains("GAME_VERSION")) set["GAME_VERSION"] = "3.3.3";
    Ask(player, "UploadUserData", set);
}

std::string TestServer::Operate(std::vector<std::string> words) {
    return server::RunCommand(server->GetSite(), std::move(words));
}

void TestServer::AdvanceServerClock(std::int64_t seconds) {
    // Calls add up: 3600 twice puts the server two hours ahead.
    server->GetSite().clockOffset += seconds;
}

// Writes one line per row, the table's name and then its values as JSON, so two dumps can be
// compared as text. Tables without rows leave no trace.
std::string TestServer::DumpDatabase() {
    server::Work work(server->GetSite());
    std::string dump;
    for (const SqlRow& table : work.Db().Query("SELECT name FROM sqlite_master WHERE type = 'table'")) {
        for (const SqlRow& row : work.Db().Query("SELECT * FROM " + table.Text(0))) {
            dump += "\n" + table.Text(0);
            for (const auto& column : row.columns) {
                dump += " " + std::visit([](const auto& value) { return Json(value).Write(); }, column);
            }
        }
    }
    return dump;
}

Json CarRecordJson(std::string_view garageId, int minPrice, bool hidden) {
    return Json::Object{{"carID", "Coupe"},
                        {"tuning", Json::Object{{"isHidden", hidden}, {"minPrice", minPrice}}},
                        {"GarageID", garageId}};
}

} // namespace rz
