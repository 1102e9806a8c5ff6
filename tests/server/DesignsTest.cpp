/*
 * Publishes, rates and lists designs over requests to the server that ServerTest runs, and judges
 * it by status codes, the order of names and dumps of the whole database. Group makes the body
 * that is published, Page the body that asks for a listing, and Names cuts the answer down to what
 * the tests compare. The players and the server's clock come from the fixture, and the clock is
 * moved by hand so that designs differ in age.
 */
#include "platform/net/Protocol.h"
#include "support/ServerTest.h"

namespace rz::server {
namespace {

using DesignsTest = ServerTest;

// The author, installs and lastUpdate are a client's claims, and the server must put its own in
// their place: a design sent with 99 installs by "Someone else" is listed below with 3 by Ana.
Json Group(std::string_view uid, std::string_view name, int parts = 2) {
    Json::Array list;
    for (int i = 0; i < parts; ++i) list.push_back(Json::Object{{"id", 2}, {"uID", std::to_string(i)}});
    return Json::Object{{"uID", uid},
                        {"name", name},
                        {"author", "Someone else"},
                        {"installs", 99},
                        {"data", Json::Object{{"name", name}, {"uID", uid}, {"parts", list}}},
                        {"lastUpdate", 1},
                        {"gameVersion", "3.3.3"}};
}

std::vector<std::string> Names(const Json& page) {
    std::vector<std::string> names;
    for (const Json& design : *page.Items()) names.push_back(*design["name"].Text());
    return names;
}

// Counts designs from 0, so with three to a page the second page starts at 3. The name matters to
// FIND_NAME; the other sortings here leave it empty.
Json Page(int from, std::string_view sorting, std::string_view name = "") {
    return Json::Object{{"indexFrom", from}, {"Sorting", sorting}, {"AccName", name}};
}

TEST_F(DesignsTest, DesignsArePagedSortedAndSearchedWithTheServersCounts) {
    for (const char* name : {"Chrome trim", "Flames kit", "Roof stars", "Trim 100%"}) {
        EXPECT_EQ(StatusOf(ana, "PublishAccessoriesGroup", Group(name, name)), 200);
        // Ten seconds between designs give "NEW" one possible order, and also settle the ties in
        // "INSTALLS": the three designs without installs come newest first.
        AdvanceServerClock(10);
    }
    // A player who says who they are counts once; the game's reports say nobody, and each counts.
    for (const TestPlayer* player : {&bob, &bob, &nobody, &nobody}) {
        // Bob's two reports add 1 and the two nameless ones add 2, which makes the 3 installs
        // expected below.
        EXPECT_EQ(StatusOf(*player, "UpAcesorGrpRate", Json::Object{{"uID", "Flames kit"}}), 200);
    }
    // Rims are counted apart from accessories: this report has the same uID and is accepted, yet
    // the kit's count must stay at 3.
    EXPECT_EQ(StatusOf(nobody, "UpRimsRate", Json::Object{{"uID", "Flames kit"}}), 200);

    const Json popular = Ask(bob, "GetAccessoriesGroups", Page(0, "INSTALLS"));
    EXPECT_THAT(Names(popular), testing::ElementsAre("Flames kit", "Trim 100%", "Roof stars"));
    EXPECT_EQ(popular.Items()->front()["installs"], Json(3));
    EXPECT_EQ(popular.Items()->front()["author"], Json("Ana"));
    // A guest may look through them too.
    EXPECT_THAT(Names(Ask(nobody, "GetAccessoriesGroups", Page(3, "INSTALLS"))), testing::ElementsAre("Chrome trim"));
    EXPECT_THAT(Names(Ask(bob, "GetAccessoriesGroups", Page(0, "NEW"))).front(), "Trim 100%");
    // The search ignores case, so "trim" also finds "Trim 100%".
    EXPECT_THAT(Names(Ask(bob, "GetAccessoriesGroups", Page(0, "FIND_NAME", "trim"))),
                testing::ElementsAre("Chrome trim", "Trim 100%"));
    // In an SQL LIKE pattern a bare % matches everything; here it has to be taken as a plain
    // character and find one design.
    EXPECT_THAT(Names(Ask(bob, "GetAccessoriesGroups", Page(0, "FIND_NAME", "%"))), testing::ElementsAre("Trim 100%"));
    EXPECT_TRUE(Ask(nobody, "GetRims", Json::Object{{"indexFrom", -3}, {"RimsSorting", "NEW"}, {"RimName", ""}})
                    .Items()
                    ->empty());
}

TEST_F(DesignsTest, OnlyItsOwnerReplacesADesignAndTooMuchIsRefused) {
    EXPECT_EQ(StatusOf(ana, "PublishAccessoriesGroup", Group("g", "Ana's trim")), 200);
    const std::string before = DumpDatabase();
    // Each refused request has a single thing wrong: a foreign owner, 301 parts, a name of three
    // letters, or no parts. The dumps must then be equal, so a refusal may leave no trace in any
    // table.
    EXPECT_EQ(StatusOf(bob, "PublishAccessoriesGroup", Group("g", "Bob's trim")), 403);
    EXPECT_EQ(StatusOf(ana, "PublishAccessoriesGroup", Group("h", "Big kit", 301)), 413);
    EXPECT_EQ(StatusOf(ana, "PublishAccessoriesGroup", Group("h", "abc")), 400);
    EXPECT_EQ(StatusOf(ana, "PublishAccessoriesGroup", Group("h", "Empty", 0)), 400);
    EXPECT_EQ(DumpDatabase(), before);
    EXPECT_EQ(StatusOf(ana, "PublishAccessoriesGroup", Group("g", "Ana's new trim")), 200);
    // A single name in the list shows that the second publishing replaced the design and did not
    // add another.
    EXPECT_THAT(Names(Ask(bob, "GetAccessoriesGroups", Page(0, "NONE"))), testing::ElementsAre("Ana's new trim"));
}

// One player's designs are held to a number and a size: the game's own, of 26 kB at the most, fit a hundred, and
// the largest that the server takes fit 17.
TEST_F(DesignsTest, APlayerPublishesNoMoreThanTheQuota) {
    // The player's id is part of the uID, since a uID that belongs to another player would be
    // answered with 403 and not with the quota's 413.
    const auto design = [](const TestPlayer& player, int number, size_t padding) {
        Json group = Group(fmt::format("{}-{}", player.id, number), fmt::format("Design {}", number));
        (*(*group.Members())["data"].Members())["note"] = std::string(padding, 'x');
        return group;
    };
    // Bob's small designs run into the limit on number. Cyd's run into the limit on size: 17 of
    // them carry 17 * 235,520 = 4,003,840 bytes of padding.
    const std::tuple<TestPlayer, size_t, int> cases[] = {{bob, 100, 100}, {SignUp("Cyd"), 230 << 10, 17}};
    for (const auto& [player, padding, published] : cases) {
        int accepted = 0;
        for (int number = 0; number < 200; ++number) {
            const int status = StatusOf(player, "PublishAccessoriesGroup", design(player, number, padding));
            if (status == 200) ++accepted;
            if (status != 200) EXPECT_EQ(status, 413);
        }
        EXPECT_EQ(accepted, published) << padding;
        // Replacing one's own still works, and the others publish as before.
        EXPECT_EQ(StatusOf(player, "PublishAccessoriesGroup", design(player, 0, padding)), 200);
        // Numbering Ana's design by the case's count gives her a new uID each time, 100 and then
        // 17, so neither request is a mere replacement.
        EXPECT_EQ(StatusOf(ana, "PublishAccessoriesGroup", design(ana, published, padding)), 200);
    }
}

TEST_F(DesignsTest, OnlyTheOperatorAddsACommunityLinkAndEveryoneSeesIt) {
    const Json link = Json::Object{
        {"ComunityData", Json::Object{{"label", "Club"}, {"url", "example.org"}, {"iconUrl", "example.org/i.jpg"}}}};
    EXPECT_EQ(StatusOf(ana, "AddNewCommunityGroup", link), 403);
    HttpHeaders headers = ana.Headers();
    // The headers are still Ana's, so the operator's key alone turns the 403 into a 200.
    headers[Protocol::OperatorHeader] = Operate({"operator-key"});
    EXPECT_EQ(Send("AddNewCommunityGroup", headers, link.Write()).status, 200);
    const Json links = Ask(nobody, "GetAllCommunityGroups", Json::Object{{"CommunityData", nullptr}});
    ASSERT_EQ(links.Items()->size(), 1u);
    EXPECT_EQ(links.Items()->front()["url"], Json("example.org"));
}

} // namespace
} // namespace rz::server
