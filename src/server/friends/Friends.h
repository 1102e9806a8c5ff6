#pragma once

#include "server/core/Site.h"

// The tables `friends`, `friend_requests` and `posts`. Lists are oldest first.
namespace rz::server::Friends {

std::vector<UserId> Of(Database& db, UserId player);
bool Are(Database& db, UserId one, UserId other);
// Both hold both ways.
void Make(Database& db, UserId one, UserId other);
void Separate(Database& db, UserId one, UserId other);

void Request(Database& db, UserId sender, UserId receiver);
// False when there was none.
bool RemoveRequest(Database& db, UserId sender, UserId receiver);
std::vector<UserId> AskedBy(Database& db, UserId sender);
std::vector<UserId> Asking(Database& db, UserId receiver);

// A post is JSON. A feed keeps the last few, and gives the newest first.
void Post(Database& db, UserId player, std::string_view post);
std::vector<std::string> Feed(Database& db, UserId player);

} // namespace rz::server::Friends
