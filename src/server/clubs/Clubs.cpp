/*
 * Holds the SQL for clubs, places and invitations. A membership has no table of its own: it is the
 * club and club_role columns of the player's row, which Place writes and Of and Members read.
 * Nothing here checks rights or limits, so callers must do that first.
 */
#include "server/clubs/Clubs.h"

#include "server/core/Migration.h"
#include "server/profiles/Names.h"

namespace rz::server::Clubs {
namespace {

// NOCASE on the name columns makes = ignore the case of ASCII letters, in lookups and in the
// primary keys alike. The index on players leaves out those without a club.
const Register<Migration> schema{{80, R"(
    CREATE TABLE clubs (name TEXT PRIMARY KEY COLLATE NOCASE, description TEXT NOT NULL);
    ALTER TABLE players ADD COLUMN club_role INTEGER NOT NULL DEFAULT 0;
    CREATE INDEX players_of_club ON players (club) WHERE club NOT NULL;
    CREATE TABLE club_invitations (
        club TEXT NOT NULL COLLATE NOCASE REFERENCES clubs,
        player INTEGER NOT NULL REFERENCES players,
        inviter INTEGER NOT NULL REFERENCES players,
        PRIMARY KEY (club, player));
    CREATE INDEX club_invitations_to ON club_invitations (player);
)"}};

Membership MembershipOf(const SqlRow& row) {
    return {row.Integer(0), row.Text(1), static_cast<ClubRole>(row.Int(2))};
}

// The queries that feed this use SELECT *, so the numbers follow the order of columns in the
// table: club, player, inviter.
std::vector<Invitation> InvitationsOf(const std::vector<SqlRow>& rows) {
    std::vector<Invitation> invitations;
    invitations.reserve(rows.size());
    for (const SqlRow& row : rows) invitations.push_back({row.Text(0), row.Integer(1), row.Integer(2)});
    return invitations;
}

} // namespace

// Gives the name as stored, whatever case was asked for.
std::optional<Club> Find(Database& db, std::string_view name) {
    const auto row = db.QueryOne("SELECT name, description FROM clubs WHERE name = ?", name);
    return row ? std::optional(Club{row->Text(0), row->Text(1)}) : std::nullopt;
}

std::vector<std::pair<std::string, int>> Search(Database& db, std::string_view text, std::int64_t from) {
    // The member count is a subquery among the columns, so it arrives as column 1 of each row.
    const Names::Listing listing{"name, (SELECT count(*) FROM players WHERE club = clubs.name)", "clubs", "name"};
    std::vector<std::pair<std::string, int>> page;
    for (const SqlRow& row : Names::Search(db, listing, text, from)) page.emplace_back(row.Text(0), row.Int(1));
    return page;
}

void Found(Database& db, std::string_view name, UserId owner) {
    db.Execute("INSERT INTO clubs VALUES (?, '')", name);
    Place(db, {owner, std::string(name), ClubRole::Owner});
}

void Describe(Database& db, std::string_view name, std::string_view description) {
    db.Execute("UPDATE clubs SET description = ? WHERE name = ?", description, name);
}

// Members and invitations go before the club itself, so that no row still names it when it is
// deleted.
void Dissolve(Database& db, std::string_view name) {
    db.Execute("UPDATE players SET club = NULL, club_role = 0 WHERE club = ?", name);
    db.Execute("DELETE FROM club_invitations WHERE club = ?", name);
    db.Execute("DELETE FROM clubs WHERE name = ?", name);
}

Membership Of(Database& db, UserId player) {
    // The player must exist: value() throws when there is no row.
    return MembershipOf(db.QueryOne("SELECT id, club, club_role FROM players WHERE id = ?", player).value());
}

std::vector<Membership> Members(Database& db, std::string_view name) {
    std::vector<Membership> members;
    // Roles are stored as 0 Member, 1 Owner and 2 Admin. The term club_role = 0 is 1 for plain
    // members and sends them last, which gives the order 1, 2, 0.
    for (const SqlRow& row : db.Query(
             "SELECT id, club, club_role FROM players WHERE club = ? ORDER BY club_role = 0, club_role, nick", name)) {
        members.push_back(MembershipOf(row));
    }
    return members;
}

// Writes club and role together, so to change one, pass the other as it was. An empty club becomes
// NULL, which also takes the player out of the partial index.
void Place(Database& db, const Membership& membership) {
    db.Execute("UPDATE players SET club = nullif(?, ''), club_role = ? WHERE id = ?", membership.club, membership.role,
               membership.player);
}

void Invite(Database& db, const Invitation& invitation) {
    // A second invitation to the same player replaces the first: it names the new inviter and gets
    // a new rowid, so it moves to the top of both lists.
    db.Execute("INSERT OR REPLACE INTO club_invitations VALUES (?, ?, ?)", invitation.club, invitation.player,
               invitation.inviter);
}

bool RemoveInvitation(Database& db, std::string_view name, UserId player) {
    return db.Execute("DELETE FROM club_invitations WHERE club = ? AND player = ?", name, player) > 0;
}

std::vector<Invitation> InvitationsTo(Database& db, UserId player) {
    return InvitationsOf(
        db.Query("SELECT * FROM club_invitations WHERE player = ? ORDER BY rowid DESC LIMIT 100", player));
}

// No LIMIT here, unlike InvitationsTo: SendClubInvite counts this result, and a cut at 100 would
// let a club outgrow its places.
std::vector<Invitation> InvitationsFrom(Database& db, std::string_view name) {
    return InvitationsOf(db.Query("SELECT * FROM club_invitations WHERE club = ? ORDER BY rowid DESC", name));
}

} // namespace rz::server::Clubs
