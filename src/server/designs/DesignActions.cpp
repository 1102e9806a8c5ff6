/*
 * Answers the game's requests to publish, list and count installs of two kinds of design, "rim"
 * and "accessories", and to read or add community links. The handlers for one kind are thin: they
 * pass the kind, and for lists the names of the request's fields, to the shared Publish, List and
 * CountInstall. Those check the request and leave the SQL to Designs. A failed check throws a
 * Refusal, and the two registers at the end connect the handlers to operator commands and to the
 * game's action names.
 */
#include <algorithm>

#include "platform/core/Text.h"
#include "server/accounts/Accounts.h"
#include "server/core/Call.h"
#include "server/core/Limits.h"
#include "server/designs/Designs.h"
#include "server/operator/Command.h"

namespace rz::server {
namespace {

constexpr size_t maxParts = 300;
constexpr size_t shortestName = 4, longestName = 30;

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. "Żuk1" is 5
// bytes but 4 characters, so it just reaches the shortest name.
size_t Characters(std::string_view text) {
    return std::ranges::count_if(text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
}

// An unknown or empty name gives None, which Designs::List orders as it does New: latest first.
DesignSorting SortingOf(std::string_view name) {
    if (name == "INSTALLS") return DesignSorting::Installs;
    if (name == "FIND_NAME") return DesignSorting::FindName;
    if (name == "NEW") return DesignSorting::New;
    return DesignSorting::None;
}

// The design with the server's own counts, and the author as the server knows them.
Json Listed(const Design& design) {
    // Publish writes the record from a JSON object, so Members() has something to point to. The
    // stored text still holds the count of 0 from publishing; the real count is in the table's
    // column.
    Json record = Json::Parse(design.record);
    Json::Object& fields = *record.Members();
    fields["installs"] = design.installs;
    fields["author"] = design.author;
    return record;
}

Reply Publish(Call& call, std::string_view kind) {
    const std::string uid = call.Text("uID", 64);
    const std::string name(Text::Trim(call.Text("name", 256)));
    if (uid.empty()) throw Refusal(400, "A design needs an id");
    if (Characters(name) < shortestName || Characters(name) > longestName) {
        throw Refusal(400, "A design's name has 4 to 30 characters");
    }
    const Json& data = call.Body()["data"];
    // Null when `data` is not an object or `parts` is not an array, so that both get the same
    // refusal as an empty list.
    const Json::Array* parts = data.Members() ? data["parts"].Items() : nullptr;
    if (!parts || parts->empty()) throw Refusal(400, "A design needs its parts");
    if (parts->size() > maxParts) throw Refusal(413, "That design has too many parts");
    // The owner must be compared here, because Designs::Publish overwrites whatever row has this
    // kind and id without looking at whose it is. The same id under the other kind is a separate
    // design.
    const auto existing = Designs::Find(call.Db(), kind, uid);
    if (existing && existing->owner != call.Player()) throw Refusal(403, "That design is another player's");
    const Profile profile = Accounts::Find(call.Db(), call.Player()).value();
    Json record = call.Body();
    Json::Object& fields = *record.Members();
    // The rest of the body is kept as it was sent. Only the trimmed name and a zero count replace
    // what the game wrote, and the size is measured after that.
    fields["name"] = name;
    fields["installs"] = 0;
    const std::string written = record.Write();
    // What the player has published already, less the design that this one replaces.
    Designs::Usage usage = Designs::UsageOf(call.Db(), call.Player());
    // Without this a player at the limit could not update a design. With a limit of 20 and 20
    // published, a replacement counts as 19 + 1 and passes, while a new design counts as 20 + 1
    // and is refused.
    if (existing) usage = {usage.designs - 1, usage.bytes - static_cast<std::int64_t>(existing->record.size())};
    // The limit is in units of 1024 bytes and is widened to 64 bits before the shift, so a large
    // setting does not overflow an int.
    if (usage.designs + 1 > call.site.config.Get(Limits::DesignsPerPlayer) ||
        usage.bytes + static_cast<std::int64_t>(written.size()) >
            std::int64_t{call.site.config.Get(Limits::DesignKilobytesPerPlayer)} << 10) {
        throw Refusal(413, "You have published as many designs as you may");
    }
    // The author's nick, or the account's name if there is no nick, is stored as it is now; a
    // later change shows once the design is published again.
    Designs::Publish(call.Db(), kind,
                     {uid, call.Player(), name, profile.nick.empty() ? profile.name : profile.nick, 0, written},
                     call.Now());
    return Done();
}

Reply List(Call& call, std::string_view kind, std::string_view sortingKey, std::string_view nameKey) {
    Json::Array page;
    // `indexFrom` counts designs, not pages: after a first page of 3 from 0, the next is asked for
    // from 3.
    for (const Design& design : Designs::List(call.Db(), kind, SortingOf(call.Text(sortingKey)), call.Text(nameKey, 64),
                                              call.Integer("indexFrom"))) {
        page.push_back(Listed(design));
    }
    return page;
}

Reply CountInstall(Call& call, std::string_view kind) {
    // The result is dropped, so a repeated report or an unknown id gets the same answer as a
    // counted one.
    Designs::CountInstall(call.Db(), kind, call.Text("uID", 64), call.caller);
    return Done();
}

Reply PublishRims(Call& call) {
    return Publish(call, "rim");
}

Reply PublishAccessoriesGroup(Call& call) {
    return Publish(call, "accessories");
}

Reply GetRims(Call& call) {
    return List(call, "rim", "RimsSorting", "RimName");
}

Reply GetAccessoriesGroups(Call& call) {
    return List(call, "accessories", "Sorting", "AccName");
}

Reply UpRimsRate(Call& call) {
    return CountInstall(call, "rim");
}

Reply UpAcesorGrpRate(Call& call) {
    return CountInstall(call, "accessories");
}

Json LinkList(Call& call) {
    Json::Array list;
    for (const Designs::Link& link : Designs::Links(call.Db())) {
        list.push_back(Json::Object{{"label", link.label}, {"url", link.url}, {"iconUrl", link.iconUrl}});
    }
    return list;
}

Reply GetAllCommunityGroups(Call& call) {
    return LinkList(call);
}

// Only the operator adds a link: it is shown to every player.
Reply AddNewCommunityGroup(Call& call) {
    const Json& link = call.Body()["ComunityData"];
    // Text that is absent, of another type, empty or over 256 bytes is refused alike. The braces
    // below evaluate in order, so the first bad field is the one named.
    const auto text = [&](std::string_view key) {
        const std::string* value = std::get_if<std::string>(&link[key].Variant());
        if (!value || value->empty() || value->size() > 256) throw Refusal(400, fmt::format("{} is missing", key));
        return *value;
    };
    Designs::AddLink(call.Db(), {text("label"), text("url"), text("iconUrl")});
    return LinkList(call);
}

std::string AddLinkByCommand(Order& order) {
    // The icon may be left out here, unlike in AddNewCommunityGroup.
    if (order.Text(0).empty() || order.Text(1).empty()) throw Error("A link needs a label and an address");
    Designs::AddLink(order.Db(), {order.Text(0), order.Text(1), order.Text(2)});
    return fmt::format("{}: {}", order.Text(0), order.Text(1));
}

const Register<Command> commands{
    {"community-link", "LABEL ADDRESS [ICON]", "Adds a community page to every player's settings", AddLinkByCommand},
};

const Register<Endpoint> actions{
    {"PublishRims", Access::Player, PublishRims, Limits::DesignBodyKiB},
    {"PublishAccessoriesGroup", Access::Player, PublishAccessoriesGroup, Limits::DesignBodyKiB},
    // Anyone may look through what was published. The game counts an install without saying who, so a guest's
    // counts too; one who does say counts once.
    {"GetRims", Access::Anyone, GetRims},
    {"GetAccessoriesGroups", Access::Anyone, GetAccessoriesGroups},
    {"UpRimsRate", Access::Anyone, UpRimsRate},
    {"UpAcesorGrpRate", Access::Anyone, UpAcesorGrpRate},
    // The links are the game's own pages, for guests too.
    {"GetAllCommunityGroups", Access::Anyone, GetAllCommunityGroups},
    {"AddNewCommunityGroup", Access::Operator, AddNewCommunityGroup},
};

} // namespace
} // namespace rz::server
