#pragma once

#include "server/core/Site.h"

namespace rz::server {

// Stored and sent by number.
enum class ClubRole { Member, Owner, Admin };

struct Club {
    std::string name;
    std::string description;
};

struct Membership {
    UserId player = 0;
    // Empty for none.
    std::string club;
    ClubRole role = ClubRole::Member;
};

struct Invitation {
    std::string club;
    UserId player = 0;
    UserId inviter = 0;
};

// The tables `clubs` and `club_invitations`, and each player's club and role. Names know no case.
namespace Clubs {

std::optional<Club> Find(Database& db, std::string_view name);
// One page of names, each with its number of members.
std::vector<std::pair<std::string, int>> Search(Database& db, std::string_view text, std::int64_t from);
void Found(Database& db, std::string_view name, UserId owner);
void Describe(Database& db, std::string_view name, std::string_view description);
// With its members' places and its invitations.
void Dissolve(Database& db, std::string_view name);

Membership Of(Database& db, UserId player);
// The owner, the admins, then the rest.
std::vector<Membership> Members(Database& db, std::string_view name);
void Place(Database& db, const Membership& membership);

void Invite(Database& db, const Invitation& invitation);
// False when there was none.
bool RemoveInvitation(Database& db, std::string_view name, UserId player);
std::vector<Invitation> InvitationsTo(Database& db, UserId player);
std::vector<Invitation> InvitationsFrom(Database& db, std::string_view name);

} // namespace Clubs
} // namespace rz::server
