/*
 * Serves the game's club actions on top of the Clubs functions. An action first settles what the
 * caller may do, then writes: Acting checks club and role, Manager narrows that to the owner and
 * the admins, and Managed adds the member acted on. These helpers refuse by throwing, so the code
 * after them runs only for a caller who passed. Founding, joining, leaving, expelling and changing
 * a role all end in Clubs::Place, which rewrites the player's own club and role.
 */
#include <algorithm>

#include "platform/core/Text.h"
#include "server/clubs/Clubs.h"
#include "server/profiles/Names.h"

namespace rz::server {
namespace {

// Members and open invitations together.
constexpr size_t maxPlaces = 200;
// In characters.
constexpr size_t maxDescription = 500;

// The caller's place in the club that the body names, which must be one of these.
Membership Acting(Call& call, std::initializer_list<ClubRole> roles) {
    Membership caller = Clubs::Of(call.Db(), call.Player());
    // A player without a club has an empty club and the role Member. Without the empty() test, an
    // empty ClubName in the body would match that, and LeaveClub accepts a Member.
    if (!Text::EqualsIgnoringCase(caller.club, call.Text("ClubName")) || caller.club.empty() ||
        std::ranges::count(roles, caller.role) == 0) {
        throw Refusal(403, "You have no right to do that in this club");
    }
    return caller;
}

Membership Manager(Call& call) {
    return Acting(call, {ClubRole::Owner, ClubRole::Admin});
}

// A member whom the caller may promote or expel: anyone in their club but the owner and themselves.
Membership Managed(Call& call, std::string_view key) {
    const Membership manager = Manager(call);
    Membership member = Clubs::Of(call.Db(), Names::NamedPlayer(call, key).id);
    // Both names come from stored rows, so an exact comparison will do. An admin may manage
    // another admin, but nobody can touch the owner, which keeps a club from losing its owner this
    // way.
    if (member.club != manager.club || member.role == ClubRole::Owner || member.player == manager.player) {
        throw Refusal(403, "That player is not yours to manage");
    }
    return member;
}

Club NamedClub(Call& call) {
    const auto club = Clubs::Find(call.Db(), call.Text("ClubName"));
    if (!club) throw Refusal(404, "No such club");
    return *club;
}

// A player's row holds one club. Placing them in a second would overwrite the first, and an
// owner's old club would be left without an owner.
void RequireNoClub(Call& call) {
    if (!Clubs::Of(call.Db(), call.Player()).club.empty()) throw Refusal(403, "Leave your club first");
}

std::string FreeName(Call& call) {
    std::string name = Names::Proposed(call, "ClubName");
    // Find ignores case, so "Racers" also blocks "RACERS".
    if (Clubs::Find(call.Db(), name)) throw Refusal(409, "That name is taken");
    return name;
}

Json InvitationList(const std::vector<Invitation>& invitations) {
    Json::Array list;
    for (const Invitation& invitation : invitations) {
        list.push_back(Json::Object{{"PlayerID", Accounts::PlayerID(invitation.player)},
                                    {"ClubName", invitation.club},
                                    {"InviterID", Accounts::PlayerID(invitation.inviter)}});
    }
    return list;
}

Reply CheckClubName(Call& call) {
    return Json::Object{{"ClubName", FreeName(call)}};
}

// Reached under the name ChangeClubName, but it renames nothing: it founds a new club with the
// caller as owner.
Reply FoundClub(Call& call) {
    // Looked up again because CheckClubName reserves nothing, and another player may have taken
    // the name since.
    const std::string name = FreeName(call);
    RequireNoClub(call);
    Clubs::Found(call.Db(), name, call.Player());
    return Json::Object{{"ClubName", name}};
}

Reply RemoveClub(Call& call) {
    Clubs::Dissolve(call.Db(), Acting(call, {ClubRole::Owner}).club);
    return Json::Object{};
}

Reply LeaveClub(Call& call) {
    // The owner is not among the roles, so they get a 403 and must use RemoveClub instead. The
    // fields left out default to no club and Member, which clears the place.
    Clubs::Place(call.Db(), {Acting(call, {ClubRole::Member, ClubRole::Admin}).player});
    return Done();
}

Reply ChangeClubDescription(Call& call) {
    const std::string club = Manager(call).club;
    // Two limits: 2000 bytes on the way in, as a character takes up to 4 bytes in UTF-8, then 500
    // characters once decoded. Counting bytes alone would cut short texts outside the Latin
    // alphabet.
    const std::u32string description = Text::Decode(call.Text("Description", 4 * maxDescription));
    if (description.empty() || description.size() > maxDescription)
        throw Refusal(400, "A description is 1 to 500 characters");
    Clubs::Describe(call.Db(), club, Text::Encode(description));
    return Done();
}

Reply GetClubData(Call& call) {
    const Club club = NamedClub(call);
    Json::Array members;
    for (const Membership& member : Clubs::Members(call.Db(), club.name)) {
        members.push_back(Json::Object{{"PlayerID", Accounts::PlayerID(member.player)}, {"Role", member.role}});
    }
    return Json::Object{{"members", members}, {"ClubName", club.name}, {"Description", club.description}};
}

Reply SearchClub(Call& call) {
    Json::Array page;
    for (const auto& [name, members] : Clubs::Search(call.Db(), call.Text("ClubName"), call.Integer("indexFrom"))) {
        page.push_back(Json::Object{{"ClubName", name}, {"Members", members}});
    }
    return page;
}

// A player without a club also gets Member, the same answer as a plain member.
Reply GetMyClubRole(Call& call) {
    return Json(Clubs::Of(call.Db(), call.Player()).role);
}

Reply SetupClubMemberRole(Call& call) {
    Membership member = Managed(call, "PlayerID");
    const Json& role = call.Body()["Role"];
    // Refusing Owner keeps a club to one owner. This test also makes sure that the role is a
    // number the enum has, which the dereference and the cast below rely on.
    if (role != Json(ClubRole::Member) && role != Json(ClubRole::Admin))
        throw Refusal(400, "That role cannot be given");
    member.role = static_cast<ClubRole>(*role.Integer());
    Clubs::Place(call.Db(), member);
    return Json::Object{};
}

Reply RemoveMemberFromClub(Call& call) {
    Clubs::Place(call.Db(), {Managed(call, "OtherPlayerID").player});
    return Done();
}

Reply SendClubInvite(Call& call) {
    const std::string club = Manager(call).club;
    const Profile invited = Names::NamedPlayer(call, "OtherPlayerID");
    if (invited.club == club) throw Refusal(409, "That player is a member already");
    Clubs::Invite(call.Db(), {club, invited.id, call.Player()});
    // Counted after the write, so the new invitation is in the sum: the 200th place passes and the
    // 201st is refused, which undoes the invitation. Asking the same player again replaces their
    // row and takes no second place, so it works even in a full club.
    if (Clubs::Members(call.Db(), club).size() + Clubs::InvitationsFrom(call.Db(), club).size() > maxPlaces) {
        throw Refusal(429, "The club is full");
    }
    return Done();
}

// Here the body's "MyPlayerID" is the inviter; who joins is the caller.
Reply ConfirmClubRequest(Call& call) {
    // The stored spelling, not the body's: Managed and SendClubInvite compare club names exactly,
    // so all members' rows must spell the name alike.
    const std::string club = NamedClub(call).name;
    // If RequireNoClub refuses next, this removal is undone and the player can still accept after
    // leaving their club. Joining turns one invitation into one member, so the count of places
    // stays the same and needs no check here.
    if (!Clubs::RemoveInvitation(call.Db(), club, call.Player())) throw Refusal(403, "You were not invited");
    RequireNoClub(call);
    Clubs::Place(call.Db(), {call.Player(), club});
    return Done();
}

// The invited player declines it, or a manager takes it back.
Reply DeleteClubInvite(Call& call) {
    const UserId invited = Names::NamedPlayer(call, "OtherPlayerID").id;
    // Called only for its refusal. It also ties the body's ClubName to the manager's own club, so
    // the removal below cannot reach another club's invitations.
    if (invited != call.Player()) Manager(call);
    Clubs::RemoveInvitation(call.Db(), call.Text("ClubName"), invited);
    return Done();
}

Reply GetClubRequests(Call& call) {
    return Json::Object{{"IncomingClubRequests", InvitationList(Clubs::InvitationsTo(call.Db(), call.Player()))}};
}

Reply GetClubRequestsAdmin(Call& call) {
    return Json::Object{
        {"OutgoingClubRequests", InvitationList(Clubs::InvitationsFrom(call.Db(), Manager(call).club))}};
}

const Register<Endpoint> actions{
    {"CheckClubName", Access::Player, CheckClubName},
    {"ChangeClubName", Access::Player, FoundClub},
    {"RemoveClub", Access::Player, RemoveClub},
    {"LeaveClub", Access::Player, LeaveClub},
    {"ChangeClubDescription", Access::Player, ChangeClubDescription},
    {"GetClubData", Access::Player, GetClubData},
    {"SearchClub", Access::Player, SearchClub},
    {"GetMyClubRole", Access::Player, GetMyClubRole},
    {"SetupClubMemberRole", Access::Player, SetupClubMemberRole},
    {"RemoveMemberFromClub", Access::Player, RemoveMemberFromClub},
    {"SendClubInvite", Access::Player, SendClubInvite},
    {"ConfirmClubRequest", Access::Player, ConfirmClubRequest},
    {"DeleteClubInvite", Access::Player, DeleteClubInvite},
    {"GetClubRequests", Access::Player, GetClubRequests},
    {"GetClubRequestsAdmin", Access::Player, GetClubRequestsAdmin},
};

} // namespace
} // namespace rz::server
