/*
 * Checks the word filter directly, then names, search, visible garages, friendships and clubs
 * through requests to a test server. The player given to Ask or StatusOf is the one who acts; the
 * ids in a body often name somebody else, to show that the server does not go by them. Refusals
 * are told apart by their status codes. Column turns a reply's rows into a list of texts, so that
 * contents and order can be checked together.
 */
#include "platform/core/BadWords.h"
#include "support/ServerTest.h"

namespace rz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using O = Json::Object;

// With an empty key the row itself is the text, as in a plain list of player ids. A value that is
// not there as text makes value() throw, which fails the test.
std::vector<std::string> Column(const Json& rows, std::string_view key = "") {
    std::vector<std::string> values;
    for (const Json& row : *rows.Items()) values.push_back((key.empty() ? row : row[key]).Text().value());
    return values;
}

// One star stands for one letter, not one byte: the Cyrillic word has 4 letters in 8 bytes of
// UTF-8 and gives 4 stars. Markup around a word, and the parts joined to it in "BigShit64", must
// stay.
TEST(BadWordsTest, CensorsWordsAndLeavesTheirNeighboursAlone) {
    const std::pair<const char*, const char*> cases[] = {
        {"What the FUCKING hop!", "What the ******* hop!"},
        {"sh1t, $hit", "****, ****"},
        {"BigShit64", "Big****64"},
        {"<color=#FFF078FF>Сука</color> ok", "<color=#FFF078FF>****</color> ok"},
        {"Scheiße, merde", "*******, *****"},
    };
    for (const auto& [text, censored] : cases) EXPECT_EQ(BadWords::Censor(text), censored);
    for (const char* clean :
         {"Scunthorpe classic", "computador reputation", "рубля хлеба", "5417 **", "Shiitake", ""}) {
        EXPECT_FALSE(BadWords::Contains(clean)) << clean;
    }
}

using ProfilesTest = ServerTest;

TEST_F(ProfilesTest, NamesAreUniqueFollowTheRuleAndANicknameWaits) {
    // Now "bob" is taken both as a nickname and, in other letter case, as a club name, so one
    // table of refusals fits all four actions.
    Ask(bob, "ChangeClubName", O{{"ClubName", "BOB"}});
    // 409 means taken, 400 a name that breaks the rule, such as one of 2 or 25 letters, and 422 a
    // bad word.
    const std::pair<std::string, int> refused[] = {{"bob", 409},   {"ab", 400},  {std::string(25, 'a'), 400},
                                                   {"a b c", 400}, {"Zoë", 400}, {"Big_Sh1t", 422}};
    for (const auto& [name, status] : refused) {
        // A check must answer just as the change would. The body carries both Nick and ClubName,
        // so it suits either kind of action.
        for (const char* action : {"CheckPlayerNick", "ChangePlayerNick", "CheckClubName", "ChangeClubName"}) {
            EXPECT_EQ(StatusOf(ana, action, O{{"Nick", name}, {"ClubName", name}}), status) << action << " " << name;
        }
    }
    Ask(ana, "ChangePlayerNick", O{{"Nick", "La.Reina_64"}});
    EXPECT_EQ(Ask(bob, "GetSocialProfileByNick", O{{"Nick", "la.reina_64"}})["PlayerID"], Json(ana.PlayerID()));

    // 23 hours are still too few; the hour added below makes 24. The refused attempt in between
    // must not start the wait anew.
    AdvanceServerClock(23 * 3600);
    EXPECT_EQ(Ask(ana, "CheckLastChangeNicknameDate")["canChange"], Json(false));
    EXPECT_EQ(StatusOf(ana, "ChangePlayerNick", O{{"Nick", "Again"}}), 429);
    AdvanceServerClock(3600);
    Ask(ana, "ChangePlayerNick", O{{"Nick", "Again"}});
    for (const char* avatar : {"none", "../Icons/Gold"})
        EXPECT_EQ(StatusOf(ana, "ChangeAvatar", O{{"Avatar", avatar}}), 400);
}

TEST_F(ProfilesTest, ASearchPagesWithBeginningsFirstAndKnowsNoWildcards) {
    // Fifty names begin with "Low" and "A_slow" only contains it, which makes 51 matches against a
    // page of 50. From index 49 come the last beginning, Low59, and then A_slow, so indexFrom
    // counts rows, not pages.
    for (int i = 10; i < 60; ++i) SignUp(fmt::format("Low{}", i));
    SignUp("A_slow");
    const auto search = [&](const char* text, int from = 0) {
        return Column(Ask(ana, "SearchNick", O{{"indexFrom", from}, {"Nick", text}}), "Nick");
    };
    EXPECT_EQ(search("LOW").size(), 50);
    EXPECT_THAT(search("LOW", 49), ElementsAre("Low59", "A_slow"));
    EXPECT_THAT(search("_"), ElementsAre("A_slow"));
    // Wildcards of SQL's LIKE and GLOB, a quote and a backslash must count as plain characters.
    // Ana's own name finds nothing either, as she is the one searching.
    for (const char* text : {"%", "' OR 1=1 --", "\\", "Ana", "*", "?", "[a]*"})
        EXPECT_THAT(search(text), IsEmpty()) << text;
    const auto suggested = Column(Ask(ana, "UserData/GetRandomUsers"), "FacebookID");
    EXPECT_THAT(suggested, testing::AllOf(testing::SizeIs(5), testing::Not(testing::Contains(ana.id))));
}

TEST_F(ProfilesTest, HiddenCarsAndNewerGaragesAreNotShown) {
    UploadGarage(ana, {CarRecordJson("shown"), CarRecordJson("secret", 600, true)});
    const Json garage = Ask(bob, "SocialProfileGetCars", O{{"PlayerID", ana.id}});
    EXPECT_THAT(Column(garage["Cars"], "GarageID"), ElementsAre("shown"));
    // The count includes the hidden car: 2 in all, 1 hidden, 1 listed.
    EXPECT_EQ(garage["CarsCount"], Json(2));
    EXPECT_EQ(garage["HiddenCount"], Json(1));
    EXPECT_EQ(Ask(bob, "SocialProfileGetCarByID", O{{"PlayerID", ana.id}, {"GarageID", "shown"}}),
              CarRecordJson("shown"));
    // Knowing the id of a hidden car does not open it.
    EXPECT_EQ(StatusOf(bob, "SocialProfileGetCarByID", O{{"PlayerID", ana.id}, {"GarageID", "secret"}}), 404);

    // Compared as text, "3.10.0" would sort before "3.3.3"; as a version it is newer. The whole
    // garage is then refused, not just a car.
    UploadGarage(ana, {CarRecordJson("shown")}, {{"GAME_VERSION", "3.10.0"}});
    EXPECT_EQ(StatusOf(bob, "SocialProfileGetCars", O{{"PlayerID", ana.id}}), 409);
}

TEST_F(ProfilesTest, OnlyThePlayerWhoWasAskedMakesAFriendshipAndOnlyFriendsReadAFeed) {
    const TestPlayer cy = SignUp("Cyd");
    // MyPlayerID is Bob's whoever sends the body, so the server has to know the actor from the
    // request's headers.
    const auto with = [&](const TestPlayer& other) {
        return O{{"MyPlayerID", bob.PlayerID()}, {"OtherPlayerID", other.PlayerID()}};
    };
    Ask(ana, "SendFriendRequest", with(bob));
    // Asking twice must leave a single request for Bob to see.
    Ask(ana, "SendFriendRequest", with(bob));
    EXPECT_THAT(Column(Ask(bob, "GetFriendRequests")["IncomingFriendRequests"]), ElementsAre(ana.PlayerID()));
    // Ana cannot accept her own request, nor can Cyd accept one that was made to Bob.
    EXPECT_EQ(StatusOf(ana, "ConfirmFriendRequest", with(bob)), 403);
    EXPECT_EQ(StatusOf(cy, "ConfirmFriendRequest", with(ana)), 403);
    Ask(bob, "ConfirmFriendRequest", with(ana));
    EXPECT_THAT(Column(Ask(ana, "GetGameFriends")), ElementsAre(bob.PlayerID()));
    EXPECT_THAT(Column(Ask(ana, "GetFriendRequests")["OutgoingFriendRequests"]), IsEmpty());

    Ask(ana, "/social/me/feed",
        O{{"link", ""}, {"name", ""}, {"caption", ""}, {"description", "Hop"}, {"picture", ""}});
    EXPECT_THAT(Column(Ask(bob, "/social/" + ana.id + "/feed")["data"], "description"), ElementsAre("Hop"));
    EXPECT_EQ(StatusOf(cy, "/social/" + ana.id + "/feed"), 403);

    Ask(ana, "RemoveFriend", with(bob));
    EXPECT_THAT(Column(Ask(bob, "GetGameFriends")), IsEmpty());
    // The request ends once by Bob declining it and once by Ana withdrawing it. Either way there
    // is nothing left for him to confirm.
    for (const bool declined : {true, false}) {
        Ask(ana, "SendFriendRequest", with(bob));
        declined ? Ask(bob, "RemoveMyFriendRequest", with(ana)) : Ask(ana, "RemoveFriendRequest", with(bob));
        EXPECT_EQ(StatusOf(bob, "ConfirmFriendRequest", with(ana)), 403);
    }
}

// Ana owns "Kings", Bob is its admin and Cyd a member; Dee is invited, and Eve owns another club.
class ClubsTest : public ServerTest {
protected:
    // The order matters: the club must exist before invitations, an invitation before joining, and
    // membership before a role. Naming a club founds it for a player who has none. Eve has her own
    // club by the time she is invited, and that invitation stays open.
    ClubsTest() {
        Ask(ana, "ChangeClubName", About(ana));
        Ask(eve, "ChangeClubName", O{{"ClubName", "Queens"}});
        for (const TestPlayer& player : {bob, cyd, dee, eve}) Ask(ana, "SendClubInvite", About(player));
        for (const TestPlayer& player : {bob, cyd}) Ask(player, "ConfirmClubRequest", About(player));
        Ask(ana, "SetupClubMemberRole", About(bob));
    }

    // A body for any action. It always claims to come from the owner.
    O About(const TestPlayer& target, int role = 2, const char* club = "Kings") const {
        // Role 2 is the admin's, 1 the owner's and 0 a plain member's, so the default body
        // promotes its target.
        return {{"MyPlayerID", ana.PlayerID()},
                {"PlayerID", target.PlayerID()},
                {"OtherPlayerID", target.PlayerID()},
                {"ClubName", club},
                {"Role", role},
                {"Description", "Low and slow"}};
    }

    // These sign up before the constructor's body runs, which is why it can use them. Fay stays
    // without a club or an invitation.
    const TestPlayer cyd = SignUp("Cyd"), dee = SignUp("Dee"), eve = SignUp("Eve"), fay = SignUp("Fay");
};

TEST_F(ClubsTest, EachActionIsRefusedToAPlayerWithoutTheRight) {
    const std::vector<TestPlayer> noManagers{cyd, dee, eve, fay};
    // Some rows refuse even those with rights. Nobody demotes or removes the owner, herself
    // included, and Dee gets no role while only invited. Eve owns "Queens" but has no power there
    // over Cyd, who belongs to "Kings". In the last row neither Fay nor Dee has a club, and the
    // empty name must not count as one they share.
    const std::tuple<const char*, O, std::vector<TestPlayer>> cases[] = {
        {"RemoveClub", About(ana), {bob, cyd, dee, eve}},
        {"LeaveClub", About(cyd), {ana, dee, eve}},
        {"ChangeClubName", About(ana, 0, "Jacks"), {ana, cyd}},
        {"ChangeClubDescription", About(ana), noManagers},
        {"GetClubRequestsAdmin", About(ana), noManagers},
        {"SendClubInvite", About(fay), noManagers},
        {"DeleteClubInvite", About(dee), {cyd, eve, fay}},
        {"ConfirmClubRequest", About(dee), {ana, eve, fay}},
        {"SetupClubMemberRole", About(cyd), noManagers},
        {"SetupClubMemberRole", About(ana, 0), {ana, bob}},
        {"SetupClubMemberRole", About(dee), {ana}},
        {"SetupClubMemberRole", About(cyd, 2, "Queens"), {eve}},
        {"RemoveMemberFromClub", About(bob), {bob, cyd, dee, eve}},
        {"RemoveMemberFromClub", About(ana), {ana, bob}},
        {"RemoveMemberFromClub", About(cyd, 0, "Queens"), {eve}},
        {"RemoveMemberFromClub", About(dee, 0, ""), {fay}},
    };
    // Taken before the refusals and compared after them: a refused action must leave no trace in
    // the database.
    const std::string before = DumpDatabase();
    for (const auto& [action, body, players] : cases) {
        for (const TestPlayer& player : players)
            EXPECT_EQ(StatusOf(player, action, body), 403) << action << " by " << player.id;
    }
    // The owner has the right to set roles, so this is 400 and not 403: the owner's own role
    // cannot be given away.
    EXPECT_EQ(StatusOf(ana, "SetupClubMemberRole", About(cyd, 1)), 400);
    EXPECT_EQ(DumpDatabase(), before);
}

TEST_F(ClubsTest, WhoeverGoesLosesTheRoleAndARemovedClubLeavesNothing) {
    EXPECT_THAT(Column(Ask(fay, "GetClubData", About(fay))["members"], "Role"), ElementsAre("1", "2", "0"));
    Ask(bob, "DeleteClubInvite", About(eve));
    EXPECT_THAT(Column(Ask(bob, "GetClubRequestsAdmin", About(bob))["OutgoingClubRequests"], "PlayerID"),
                ElementsAre(dee.PlayerID()));
    // Bob must do this while he is still admin, before he leaves on the next line.
    Ask(bob, "RemoveMemberFromClub", About(cyd));
    Ask(bob, "LeaveClub", About(bob));
    EXPECT_EQ(Ask(bob, "GetMyClubRole"), Json(0));
    // Cyd's invitation was used up when she joined, so it cannot bring her back.
    EXPECT_EQ(StatusOf(cyd, "ConfirmClubRequest", About(cyd)), 403);
    // "ING" is found inside "Kings" whatever the case, and only Ana is left to count.
    EXPECT_THAT(Column(Ask(fay, "SearchClub", O{{"indexFrom", 0}, {"ClubName", "ING"}}), "Members"), ElementsAre("1"));

    Ask(ana, "RemoveClub", About(ana));
    // Fay founds a new club under the freed name. Dee's invitation to the old "Kings" must not let
    // her into this one.
    Ask(fay, "ChangeClubName", About(fay));
    EXPECT_EQ(Ask(ana, "GetNickAndClub")["Club"], Json(""));
    EXPECT_EQ(StatusOf(dee, "ConfirmClubRequest", About(dee)), 403);
}

} // namespace
} // namespace rz
