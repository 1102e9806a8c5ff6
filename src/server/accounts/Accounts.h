#pragma once

#include "server/core/Site.h"

namespace rz::server {

struct Profile {
    UserId id = 0;
    // What the player logs in with, and the name that the social network shows.
    std::string name;
    // These three are empty for none.
    std::string nick;
    std::string avatar;
    std::string club;
};

struct Device {
    std::string id;
    // As last reported.
    std::optional<std::int64_t> gold;
};

// The tables `players`, `tokens` and `devices`. Names and nicknames know no case.
namespace Accounts {

// "Player1001", as the game names a player.
std::string PlayerID(UserId id);
// With or without the "Player".
std::optional<UserId> ParsePlayerID(std::string_view text);

std::optional<Profile> Find(Database& db, UserId id);
std::optional<Profile> FindByName(Database& db, std::string_view name);
std::optional<Profile> FindByNick(Database& db, std::string_view nick);
std::vector<Profile> All(Database& db);

// The name is the first nickname too, if that is free. None when the name is taken.
std::optional<UserId> Create(Database& db, std::string_view name, std::string_view passwordHash, std::int64_t now);
std::string PasswordHash(Database& db, UserId id);
// Ends every login of the player.
void SetPasswordHash(Database& db, UserId id, std::string_view passwordHash);

std::string IssueToken(Database& db, UserId id);
std::optional<UserId> HolderOf(Database& db, std::string_view token);
void RevokeToken(Database& db, std::string_view token);

void NoteDevice(Database& db, UserId id, const Device& device, std::int64_t now);
std::vector<Device> Devices(Database& db, UserId id);
// The table `guest_devices`: those that report without a login, the latest first.
void NoteGuestDevice(Database& db, const Device& device, std::int64_t now);
std::vector<Device> GuestDevices(Database& db);

} // namespace Accounts
} // namespace rz::server
