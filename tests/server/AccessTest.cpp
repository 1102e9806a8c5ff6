/*
 * Sends requests to the registered endpoints and compares dumps of the database from before and
 * after. One test brings wrong credentials to the guarded endpoints; the other brings good
 * credentials with malformed or oversized bodies.
 */
#include "platform/core/Text.h"
#include "platform/net/Protocol.h"
#include "server/core/Call.h"
#include "support/ServerTest.h"

// These walk the server's own table, so they cover an action from the moment that it is added.
namespace rz::server {
namespace {

using AccessTest = ServerTest;

std::string Address(const Endpoint& endpoint) {
    return Text::Replace(endpoint.name, "*", "1001");
}

TEST_F(AccessTest, NoGuardedActionAcceptsAMissingTokenOrAnotherPlayers) {
    UploadGarage(ana, {CarRecordJson("car_1")});
    const std::string operatorKey = Operate({"operator-key"});
    const std::string before = DumpDatabase();
    const std::string body = Json(Json::Object{{"PlayerID", ana.PlayerID()}, {"DeviceID", "d"}}).Write();
    // Bob's token is real but goes with another id, so checking merely that a token exists would
    // not be enough to refuse it.
    const TestPlayer impostors[] = {
        nobody, {ana.id, ""}, {"", ana.token}, {ana.id, bob.token}, {ana.id, "0123"}, {ana.id, operatorKey}, {"x", "y"},
    };

    int guarded = 0;
    for (const Endpoint& endpoint : Registered<Endpoint>()) {
        if (endpoint.access == Access::Anyone) continue;
        SCOPED_TRACE(endpoint.name);
        ++guarded;
        const int refused = endpoint.access == Access::Player ? 401 : 403;
        for (const TestPlayer& impostor : impostors) {
            HttpHeaders headers = impostor.Headers();
            headers["X-USER-NICKNAME"] = ana.PlayerID();
            EXPECT_EQ(Send(Address(endpoint), headers).status, refused);
            // The refusal has to be the same with a body and without, so it can't hang on what the
            // body says.
            EXPECT_EQ(Send(Address(endpoint), headers, body).status, refused);
        }
        if (endpoint.access != Access::Operator) continue;
        HttpHeaders headers = ana.Headers();
        headers[Protocol::OperatorHeader] = ana.token;
        EXPECT_EQ(Send(Address(endpoint), headers, body).status, refused);
    }
    EXPECT_GT(guarded, 0);
    EXPECT_EQ(DumpDatabase(), before);
}

// All but the count of wrong codes, which rubbish is meant to raise.
std::string WithoutMisses(std::string dump) {
    // The leading newline ties the match to the start of a row. The erase stops before the next
    // newline, so the following row can match in its turn; on the last row find gives npos, and
    // the rest of the dump goes.
    for (size_t row; (row = dump.find("\npromo_misses ")) != std::string::npos;)
        dump.erase(row, dump.find('\n', row + 1) - row);
    return dump;
}

TEST_F(AccessTest, RubbishIsRefusedOrHarmlessAndTooMuchIsNotRead) {
    UploadGarage(ana, {CarRecordJson("car_1")});
    HttpHeaders headers = ana.Headers();
    headers[Protocol::OperatorHeader] = Operate({"operator-key"});
    const std::string before = DumpDatabase();
    // The explicit length keeps the bytes after the zero, and 5000 open brackets would strain a
    // parser that recurses without a limit.
    const std::string rubbish[] = {"{\"a\":", "[1]", "null", std::string("\0\xff\xfe", 3), std::string(5000, '['),
                                   "{}"};

    for (const Endpoint& endpoint : Registered<Endpoint>()) {
        // This would succeed and end Ana's token, and the endpoints after it would then be tried
        // with a dead one.
        if (endpoint.name == "/social/logout") continue;
        SCOPED_TRACE(endpoint.name);
        for (const std::string& body : rubbish) {
            const int status = Send(Address(endpoint), headers, body).status;
            EXPECT_TRUE(status == 200 || status / 100 == 4) << status << " for " << body.substr(0, 9);
        }
        EXPECT_EQ(Send(Address(endpoint), headers, std::string(endpoint.MaxBody(Config()) + 1, ' ')).status, 413);
        // An assertion that stops the test, since after one change each later comparison would
        // fail too.
        ASSERT_EQ(WithoutMisses(DumpDatabase()), before);
    }
    EXPECT_EQ(StatusOf(ana, "NoSuchAction"), 404);
    EXPECT_EQ(Send("UploadUserData", {}, std::string(1 << 20, ' ')).status, 413);
}

} // namespace
} // namespace rz::server
