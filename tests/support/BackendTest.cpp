#include "support/BackendTest.h"

#include "app/locators/AssistantLocator.h"
#include "app/locators/ManagerLocator.h"
#include "data/settings/SettingsAssistant.h"
#include "data/settings/SettingsManager.h"
#include "platform/account/SocialNetwork.h"
#include "platform/net/Reachability.h"
#include "platform/web/Web.h"

namespace rz {

BackendTest::BackendTest() {
    ManagerLocator::RegisterManager<ISettingsManager>(std::make_unique<SettingsManager>(), true);
    AssistantLocator::RegisterAssistant<ISettingsAssistant>(std::make_unique<SettingsAssistant>());
    Web::SetHome({server->Url(), "test", server->CertificatePem()});
}

BackendTest::~BackendTest() {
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
