#pragma once

#include "platform/json/Json.h"
#include "platform/net/HttpClient.h"
#include "server/Server.h"
#include "support/EngineTest.h"

namespace rz {

// A player who is logged in; the empty one is nobody.
struct TestPlayer {
    std::string id;
    std::string token;

    std::string PlayerID() const { return "Player" + id; }
    HttpHeaders Headers() const;
};

// A real server on a free port and a new folder, with a client that trusts it.
class TestServer {
public:
    TestServer();

    // Makes the account at once, without a password that works. The name is the nickname too.
    TestPlayer SignUp(std::string_view name);

    // `action` is one of the game's, or a path that starts with '/'. Without a body it is a GET.
    HttpResponse Send(std::string_view action, HttpHeaders headers, std::optional<std::string> body = {});
    // The reply; anything but a success fails the test. A null body is none.
    Json Ask(const TestPlayer& player, std::string_view action, const Json& body = {});
    int StatusOf(const TestPlayer& player, std::string_view action, const Json& body = {});
    // Uploads a set with these car records.
    void UploadGarage(const TestPlayer& player, const Json::Array& cars, Json::Object set = {});

    // Runs an operator's command, and returns what it prints.
    std::string Operate(std::vector<std::string> words);
    void AdvanceServerClock(std::int64_t seconds);
    // Every row of every table.
    std::string DumpDatabase();
    // On the same folder and port.
    void RestartServer();

    TemporaryFolder serverFolder;
    TemporaryFolder bundleFolder;
    std::unique_ptr<server::Server> server;
    HttpClient client;
};

class ServerTest : public LoggingTest, public TestServer {
protected:
    const TestPlayer nobody;
    const TestPlayer ana = SignUp("Ana");
    const TestPlayer bob = SignUp("Bob");
};

// A car record with no more than the server looks at.
Json CarRecordJson(std::string_view garageId, int minPrice = 0, bool hidden = false);

} // namespace rz
