/*
 * Plain records of a club, its members and its invitations, described to Boost so that their
 * fields can be walked by name.
 */
#pragma once

#include <string>
#include <vector>

#include "backend/account/ClubMemberRole.h"

namespace rz {

struct ClubMember {
    std::string PlayerID;
    ClubMemberRole Role = ClubMemberRole::MEMBER;
};
BOOST_DESCRIBE_STRUCT(ClubMember, (), (PlayerID, Role))

struct ClubData {
    std::vector<ClubMember> members;
    std::string ClubName;
    std::string Description;
};
BOOST_DESCRIBE_STRUCT(ClubData, (), (members, ClubName, Description))

// `PlayerID` is the one invited, `InviterID` the one who asked.
struct ClubInvite {
    std::string PlayerID;
    std::string ClubName;
    std::string InviterID;

    // Compares all three fields; the clubs window uses it to tell whether its list of invitations
    // has changed.
    bool operator==(const ClubInvite&) const = default;
};
BOOST_DESCRIBE_STRUCT(ClubInvite, (), (PlayerID, ClubName, InviterID))

} // namespace rz
