#pragma once

#include "server/accounts/Accounts.h"

// What players change of their own profile and find of the others': the table `nick_changes`, and searches.
namespace rz::server::Profiles {

void SetNick(Database& db, UserId player, std::string_view nick, std::int64_t now);
// Unix seconds; none until the first change.
std::optional<std::int64_t> LastNickChange(Database& db, UserId player);
void SetAvatar(Database& db, UserId player, std::string_view avatar);

// The nicknames and avatars of one page of the others.
std::vector<Profile> Search(Database& db, UserId asker, std::string_view text, std::int64_t from);
// Neighbours by id from a random one on, so that it needs no scan.
std::vector<Profile> Random(Database& db, UserId asker, int count);

} // namespace rz::server::Profiles
