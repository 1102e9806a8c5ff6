/*
 * Stores published designs, the marks of who installed them, and the community links. Design rows
 * are read through one column list and DesignOf, whichever query finds them. Nothing is kept
 * between calls, and who may do what is for the callers to check. CountInstall runs several
 * statements that belong together, so it counts on the caller's transaction, such as the one Work
 * opens.
 */
#include "server/designs/Designs.h"

#include "platform/core/Text.h"
#include "server/core/Migration.h"

namespace rz::server::Designs {
namespace {

// NOCASE makes sorting by name ignore the case of ASCII letters. The key of `design_installs`
// allows one mark per player and design. The index on owner serves UsageOf, which the primary key
// cannot help, since that begins with the kind.
const Register<Migration> schema{{117, R"(
    CREATE TABLE designs (
        kind TEXT NOT NULL,
        uid TEXT NOT NULL,
        owner INTEGER NOT NULL REFERENCES players,
        name TEXT NOT NULL COLLATE NOCASE,
        author TEXT NOT NULL,
        installs INTEGER NOT NULL DEFAULT 0,
        record TEXT NOT NULL,
        published INTEGER NOT NULL,
        PRIMARY KEY (kind, uid));
    CREATE INDEX designs_by_installs ON designs (kind, installs DESC);
    CREATE INDEX designs_by_date ON designs (kind, published DESC);
    CREATE INDEX designs_by_name ON designs (kind, name);
    CREATE TABLE design_installs (
        kind TEXT NOT NULL,
        uid TEXT NOT NULL,
        player INTEGER NOT NULL REFERENCES players,
        PRIMARY KEY (kind, uid, player));
    CREATE TABLE community_links (label TEXT NOT NULL, url TEXT NOT NULL, icon TEXT NOT NULL);
)"},
                                 {118, "CREATE INDEX designs_by_owner ON designs (owner)"}};

// DesignOf reads these by position, so the two must change together.
constexpr const char* columns = "uid, owner, name, author, installs, record";

Design DesignOf(const SqlRow& row) {
    return {row.Text(0), row.Integer(1), row.Text(2), row.Text(3), row.Integer(4), row.Text(5)};
}

} // namespace

std::optional<Design> Find(Database& db, std::string_view kind, std::string_view uid) {
    const auto row = db.QueryOne(fmt::format("SELECT {} FROM designs WHERE kind = ? AND uid = ?", columns), kind, uid);
    return row ? std::optional(DesignOf(*row)) : std::nullopt;
}

Usage UsageOf(Database& db, UserId owner) {
    // An aggregate without GROUP BY gives one row even when nothing matches, so `row` is set;
    // coalesce turns the null sum of no rows into 0.
    const auto row =
        db.QueryOne("SELECT count(*), coalesce(sum(length(record)), 0) FROM designs WHERE owner = ?", owner);
    return {row->Integer(0), row->Integer(1)};
}

void Publish(Database& db, std::string_view kind, const Design& design, std::int64_t now) {
    // On a conflict the owner and the install count stay as they were, so an updated design keeps
    // its installs. Its date is renewed, which moves it to the front of the latest.
    db.Execute(
        "INSERT INTO designs (kind, uid, owner, name, author, record, published) VALUES (?, ?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (kind, uid) DO UPDATE SET name = excluded.name, author = excluded.author, "
        "record = excluded.record, published = excluded.published",
        kind, design.uid, design.owner, design.name, design.author, design.record, now);
}

std::vector<Design> List(Database& db, std::string_view kind, DesignSorting sorting, std::string_view name,
                         std::int64_t from) {
    const std::string pattern = LikeLiteral(Text::Trim(name));
    // An ordering cannot be bound as a parameter, so it is formatted into the SQL. It is one of
    // these three fixed strings, and the searched name is bound.
    const char* order = sorting == DesignSorting::Installs   ? "installs DESC, published DESC"
                        : sorting == DesignSorting::FindName ? "name, published DESC"
                                                             : "published DESC, rowid DESC";
    const std::string sql = fmt::format(
        "SELECT {} FROM designs WHERE kind = ?1 AND (?2 = '' OR name LIKE ?3 ESCAPE '\\') "
        "ORDER BY {} LIMIT ?4 OFFSET ?5",
        columns, order);
    std::vector<Design> page;
    // A name that is blank after trimming lets through every design of the kind. A negative start
    // counts as 0; a start of 3 gives the fourth to sixth designs.
    for (const SqlRow& row : db.Query(sql, kind, pattern, '%' + pattern + '%', Page, std::max<std::int64_t>(from, 0))) {
        page.push_back(DesignOf(row));
    }
    return page;
}

bool CountInstall(Database& db, std::string_view kind, std::string_view uid, std::optional<UserId> player) {
    // Comes first so that no mark is left for a design that does not exist.
    if (!Find(db, kind, uid)) return false;
    // A player's first report leaves a mark and adds 1; the second finds the mark and adds
    // nothing. A report without a player has no mark to check.
    if (player) {
        if (db.QueryOne("SELECT 1 FROM design_installs WHERE kind = ? AND uid = ? AND player = ?", kind, uid,
                        *player)) {
            return false;
        }
        db.Execute("INSERT INTO design_installs VALUES (?, ?, ?)", kind, uid, *player);
    }
    db.Execute("UPDATE designs SET installs = installs + 1 WHERE kind = ? AND uid = ?", kind, uid);
    return true;
}

std::vector<Link> Links(Database& db) {
    std::vector<Link> links;
    for (const SqlRow& row : db.Query("SELECT label, url, icon FROM community_links ORDER BY rowid")) {
        links.push_back({row.Text(0), row.Text(1), row.Text(2)});
    }
    return links;
}

void AddLink(Database& db, const Link& link) {
    db.Execute("INSERT INTO community_links VALUES (?, ?, ?)", link.label, link.url, link.iconUrl);
}

} // namespace rz::server::Designs
