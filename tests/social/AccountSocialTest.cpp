/*
 * Drives the social side of the game against a test server: names, profiles, friend and club
 * requests, the friends' feed and trade offers. Most tests call a manager, run frames until its
 * callback has fired, then compare the manager's lists with what the other player did through Ask.
 * Where a test needs a reply of its own choosing, it points Web at a ScriptedHost first, and later
 * requests go there. The managers are shared singletons, so some tests seed their public lists by
 * hand.
 */
#include <atomic>

#include "backend/account/SocialManager.h"
#include "economy/wallet/ICreditsManager.h"
#include "modes/dance/DanceResult.h"
#include "platform/account/SocialNetwork.h"
#include "platform/web/Web.h"
#include "playtest/Player.h"
#include "social/profiles/NameEditorDialog.h"
#include "social/profiles/NameEditors.h"
#include "social/trading/CarTradingManager.h"
#include "support/BackendTest.h"
#include "support/ScriptedHost.h"

namespace rz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using O = Json::Object;

using NameRuleTest = EngineTest;

TEST_F(NameRuleTest, ANameIsThreeToTheLimitOfLatinLettersDigitsDotsAndUnderscores) {
    // A null second value means that no rule is broken. Both ends of the length are allowed: 3 and
    // 24 characters pass, while 2 and 25 fail.
    const std::pair<std::string, const char*> cases[] = {
        {"abc", nullptr},
        {"La.Reina_64", nullptr},
        {std::string(24, 'z'), nullptr},
        {"ab", "Too short name, need more then 3 symbols"},
        {"", "Too short name, need more then 3 symbols"},
        {std::string(25, 'z'), "Reached symbols limit, need less then 24 symbols"},
        {"La Reina", "You can only use Latin characters and numbers, dot and underscore"},
        {"Zoë", "You can only use Latin characters and numbers, dot and underscore"},
        {"low-rider", "You can only use Latin characters and numbers, dot and underscore"},
    };
    for (const auto& [name, broken] : cases) {
        const auto rule = NameEditorDialog::BrokenRule(name, 24);
        // A name without a broken rule gives no value, which is compared as empty text, the same
        // as the null in the table.
        EXPECT_EQ(rule.value_or(""), broken ? broken : "") << name;
    }
}

// Ana is the player logged in to the game. Bob is only signed up, so what he does goes to the
// server through Ask and the game learns of it by loading.
class AccountSocialTest : public BackendTest {
protected:
    const TestPlayer ana = LogIn("Ana");
    const TestPlayer bob = SignUp("Bob");
};

TEST_F(AccountSocialTest, AProfileIsAskedForOnceAndThenAnsweredAtOnce) {
    SocialManager& account = *SocialManager::ins;
    std::vector<std::string> nicks;
    const auto keep = [&](const SocialProfile& profile) { nicks.push_back(profile.Nick); };
    account.GetSocialProfile(bob.PlayerID(), keep);
    // Asked again before a frame has run, while the first request may still be open. Both callers
    // must get their answer.
    account.GetSocialProfile(bob.PlayerID(), keep);
    ASSERT_TRUE(RunUntil([&] { return nicks.size() == 2; }));
    EXPECT_EQ(account.cashedUsers.at(bob.PlayerID()).Nick, "Bob");

    // The new nick exists only on the server. No frame runs before the list is compared, so the
    // third answer has to come from cashedUsers within the call itself, and it still says Bob.
    Ask(bob, "ChangePlayerNick", O{{"Nick", "Robert"}});
    account.GetSocialProfile(bob.PlayerID(), keep);
    EXPECT_THAT(nicks, ElementsAre("Bob", "Bob", "Bob"));

    // For an unknown player the callback stays silent and nothing is stored, so a caller can't
    // wait for it as a sign of failure.
    bool called = false;
    account.GetSocialProfile("Player99999", [&](const SocialProfile&) { called = true; });
    RunFrames(10);
    EXPECT_FALSE(called);
    EXPECT_FALSE(account.cashedUsers.contains("Player99999"));
}

TEST_F(AccountSocialTest, RequestListsComeFromTheServerAndGoWithTheLogin) {
    SocialManager& account = *SocialManager::ins;
    account.playerID = SocialManager::PlayerID();
    Ask(bob, "SendFriendRequest", O{{"OtherPlayerID", ana.PlayerID()}});
    Ask(bob, "ChangeClubName", O{{"ClubName", "Kings"}});
    Ask(bob, "SendClubInvite", O{{"OtherPlayerID", ana.PlayerID()}, {"ClubName", "Kings"}});
    // The two lists load independently and may finish in either order, so the test waits for a
    // count of two.
    int loaded = 0;
    account.LoadFriendRequests([&] { ++loaded; });
    account.LoadClubRequests([&] { ++loaded; });
    ASSERT_TRUE(RunUntil([&] { return loaded == 2; }));
    EXPECT_THAT(account.incomingRequests, ElementsAre(bob.PlayerID()));
    EXPECT_THAT(account.outgoingRequests, IsEmpty());
    ASSERT_EQ(account.incomingClubRequestsPlayer.size(), 1u);
    EXPECT_EQ(account.incomingClubRequestsPlayer[0].InviterID, bob.PlayerID());
    // Put in by hand so that the logout has a friend to clear, besides the two loaded lists.
    account.gameFriends = {bob.PlayerID()};

    account.FacebookLogout();
    EXPECT_THAT(account.gameFriends, IsEmpty());
    EXPECT_THAT(account.incomingRequests, IsEmpty());
    EXPECT_THAT(account.incomingClubRequestsPlayer, IsEmpty());
}

TEST_F(AccountSocialTest, TheSocialNetworkListsFriendsAndAsksOnlyThoseWhoDoNotPlay) {
    const TestPlayer cyd = SignUp("Cyd");
    for (const TestPlayer& other : {bob, cyd}) {
        Ask(ana, "SendFriendRequest", O{{"OtherPlayerID", other.PlayerID()}});
        Ask(other, "ConfirmFriendRequest", O{{"OtherPlayerID", ana.PlayerID()}});
    }
    // An uploaded garage, even an empty one, makes Cyd a player of the game. Bob has none, so of
    // the two friends he alone is invited and the count is 1.
    UploadGarage(cyd, {});
    std::vector<FBUserModel> friends;
    // Starts at -1 so that an answer of 0 invitations would still end the wait.
    int invited = -1;
    SocialManager::ins->GetFriendsInGame([&](const std::vector<FBUserModel>& found) { friends = found; });
    SocialManager::ins->Invite([&](int count) { invited = count; });
    ASSERT_TRUE(RunUntil([&] { return friends.size() == 2 && invited >= 0; }));
    EXPECT_EQ(friends[0].Username, "Bob");
    EXPECT_EQ(friends[1].FacebookID, cyd.id);
    EXPECT_EQ(invited, 1);

    // Without a login the network gives no list, and the caller hears so.
    SocialNetwork::LogOut();
    bool failed = false;
    SocialManager::ins->GetFriendsInGame([](const std::vector<FBUserModel>&) { ADD_FAILURE(); },
                                         [&] { failed = true; });
    EXPECT_TRUE(RunUntil([&] { return failed; }));
}

TEST_F(AccountSocialTest, ADanceGoesToTheFeedThatFriendsRead) {
    // Posted before Ana and Bob are friends; the friendship made afterwards is enough for Bob to
    // read it.
    SocialManager::ins->ShareGame(DanceResult{1500});
    // The post has no callback here, so these frames give it time to reach the server.
    RunFrames(10);
    Ask(ana, "SendFriendRequest", O{{"OtherPlayerID", bob.PlayerID()}});
    Ask(bob, "ConfirmFriendRequest", O{{"OtherPlayerID", ana.PlayerID()}});
    const Json post = Ask(bob, "/social/" + ana.id + "/feed")["data"].Items()->at(0);
    EXPECT_EQ(post["description"], Json("I danced to the music [] competition and scored 1500 points"));
    EXPECT_EQ(post["name"], Json("Ruziruza Mirevon 2"));
}

TEST_F(AccountSocialTest, OnlyTheServerSaysThatANameIsTakenAndEveryEditAsksAgain) {
    ScriptedHost host;
    // Atomic because the test changes it while the host's handler, which may run on another
    // thread, reads it.
    std::atomic<int> status = 500;
    host.AnswerWith([&](const server::Request&) {
        // The body is the same for each status, so the text in the dialog can only follow from the
        // status.
        server::Reply reply = O{{"Nick", "Cruz_64"}};
        reply.status = status;
        return reply;
    });
    Web::SetHome({host.Url(), "test", host.CertificatePem()});
    Dialogs().Open<ChangeNicknameDialog>();
    playtest::Player player;
    // The status is set before the tap, since the handler reads it when the request arrives.
    const auto check = [&](int answer, const char* text) {
        status = answer;
        player.Play(fmt::format("tap NameEditorDialog.checkButton\nuntil text \"{}\"", text));
    };
    player.Play("wait 0.6\ntype NameEditorDialog._input \"Cruz_64\"");
    check(500, "The name could not be checked");
    check(409, "This nickname is already used by another player.");
    check(200, "Nickname is Available");
    player.Play("expect value NameEditorDialog.submitGroup.takesTouches == true");
    // The approval belongs to the text that was checked. Changing one character withdraws it, and
    // the submit button is closed until another check.
    player.Play("type NameEditorDialog._input \"Cruz_65\"");
    player.Play("expect value NameEditorDialog.submitGroup.takesTouches == false");
}

TEST_F(AccountSocialTest, AReplyThatIsEmptyOrRubbishChangesNothing) {
    ScriptedHost host;
    Web::SetHome({host.Url(), "test", host.CertificatePem()});
    SocialManager& account = *SocialManager::ins;
    account.playerID = SocialManager::PlayerID();
    // From no body at all, through text that isn't JSON and an object without the expected fields,
    // to fields that hold an object or a string where a list belongs.
    for (const char* body : {"", "<html>", "{}", R"({"IncomingFriendRequests":{}})", R"({"members":"x"})"}) {
        // The body is captured by value because the host keeps the handler after this pass of the
        // loop.
        host.AnswerWith([body](const server::Request&) { return server::Reply::Raw(body); });
        // An old entry, so that the empty list below shows that a load doesn't leave earlier
        // requests standing.
        account.incomingRequests = {"Player5"};
        int called = 0;
        account.GetSocialProfile("Player5", [&](const SocialProfile&) { ++called; });
        account.LoadClubData("Kings", [&](const std::vector<ClubMember>&, const std::string&) { ++called; });
        account.SearchUsersByNick("a", [&](const Json&) { ++called; }, 0);
        account.LoadFriendRequests({});
        RunFrames(20);
        EXPECT_EQ(called, 0) << body;
        EXPECT_THAT(account.incomingRequests, IsEmpty()) << body;
        EXPECT_FALSE(account.cashedUsers.contains("Player5")) << body;
    }
}

// A host that agrees to every step, as a backend that repeats itself would.
TEST_F(AccountSocialTest, AnOfferTakesOneStepAtATimeAndItsGoldMovesOnce) {
    ScriptedHost host;
    host.AnswerWith([](const server::Request&) { return server::Reply(O{{"Result", "OK"}}); });
    Web::SetHome({host.Url(), "test", host.CertificatePem()});
    const int gold = Wallet().Gold();
    CarTradingManager& trading = *CarTradingManager::ins;
    trading.sentOffers = {{"7", bob.PlayerID(), {"Coupe", {}, "coupe_1"}, 900}};
    int done = 0;
    // Three taps with no frame between them. Each reads sentOffers[0] anew, so the offer has to
    // stay listed until an answer is handled; removing it within the call would leave the next tap
    // an empty list.
    for (int tap = 0; tap < 3; ++tap) trading.CancelOffer(trading.sentOffers[0], [&] { ++done; });
    ASSERT_TRUE(RunUntil([&] { return done > 0; }));
    // More frames after the first answer, so that a second payment or callback would have time to
    // show.
    RunFrames(10);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Wallet().Gold(), gold + 900);
    EXPECT_THAT(trading.sentOffers, IsEmpty());
    // The gold alone wouldn't reveal a repeated request, so the host's record is counted too, by
    // path, as other requests may be in it.
    const std::vector<server::Request> sent = host.TakeRequests();
    EXPECT_EQ(
        std::ranges::count_if(
            sent, [](const server::Request& request) { return request.path.find("CancelOffer") != std::string::npos; }),
        1);
}

} // namespace
} // namespace rz
