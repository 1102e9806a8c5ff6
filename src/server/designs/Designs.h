#pragma once

#include "server/core/Site.h"

namespace rz::server {

// A published rim or accessory group. `record` is the design as the game wrote it, with the server's own counts and
// author put in when it is listed.
struct Design {
    std::string uid;
    UserId owner = 0;
    std::string name;
    std::string author;
    std::int64_t installs = 0;
    std::string record;
};

enum class DesignSorting { None, Installs, FindName, New };

// The tables `designs`, `design_installs` and `community_links`.
namespace Designs {

constexpr int Page = 3;

std::optional<Design> Find(Database& db, std::string_view kind, std::string_view uid);
struct Usage {
    std::int64_t designs = 0;
    std::int64_t bytes = 0;
};
// Of both kinds, by their records.
Usage UsageOf(Database& db, UserId owner);
// Replaces the owner's own design of that id.
void Publish(Database& db, std::string_view kind, const Design& design, std::int64_t now);
std::vector<Design> List(Database& db, std::string_view kind, DesignSorting sorting, std::string_view name,
                         std::int64_t from);
// Once a player, and every time for a report of nobody; false when it was not counted or there is no such design.
bool CountInstall(Database& db, std::string_view kind, std::string_view uid, std::optional<UserId> player);

struct Link {
    std::string label, url, iconUrl;
};
std::vector<Link> Links(Database& db);
void AddLink(Database& db, const Link& link);

} // namespace Designs
} // namespace rz::server
