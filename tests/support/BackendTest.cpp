/*
 * Points the game's web layer at the server that the TestServer base has already started, so its
 * address and certificate are known here.
 */
#include "support/BackendTest.h"

#include "platform/account/SocialNetwork.h"
#include "platform/net/Reachability.h"
#include "platform/web/Web.h"

namespace rz {

BackendTest::BackendTest() {
    Web::SetHome({server->Url(), "test", server->CertificatePem()});
}

BackendTest::~BackendTest() {
    // Reachability outlives the fixture, so a test that turned it off would leave it off for the
    // next.
    Reachability::Set(true);
}

TestPlayer BackendTest::LogIn(const std::string& name) {
    const Tracked owner;
    SocialNetwork::LogOut();
    SocialNetwork::LogIn(&owner, name, "a password", [](SocialNetwork::LoginResult) {});
    EXPECT_TRUE(RunUntil(SocialNetwork::IsLoggedIn));
    const SocialNetwork::AccessToken token = SocialNetwork::CurrentAccessToken().value();
    return {token.UserId, token.TokenString};
}

} // namespace rz
