/*
 * Gets the list of relays from the server and finds the nearest by opening a link to each. Fetch
 * fills `_regions`. FindBest is then called again and again: it starts the probes, compares the
 * pings that are in, and stops the probes once it has an answer. A region's `probe` is set just
 * while it is being measured.
 */
#include "platform/rooms/RoomRegions.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/net/RelayLink.h"
#include "platform/net/RoomProtocol.h"
#include "platform/scene/Background.h"
#include "platform/web/Web.h"

namespace rz {
namespace {

// Also caps the links that StartMeasuring opens at once.
constexpr size_t mostRegions = 32;

// The url must contain `//`. What follows is cut at the first colon or slash, or kept whole if it
// has neither.
std::string HostOf(std::string_view url) {
    url.remove_prefix(url.find("//") + 2);
    return std::string(url.substr(0, url.find_first_of(":/")));
}

// A failed request joins the path of a malformed body: both are logged and give an empty list, as
// does JSON that is not an array.
Json::Array RelaysIn(const HttpResponse& response) {
    try {
        if (!response.Ok()) throw Error("{}", response.error);
        const Json list = Json::Parse(response.body);
        return list.Items() ? *list.Items() : Json::Array();
    } catch (const Error& error) {
        Log::Warning("The server listed no relays: {}", error.what());
        return {};
    }
}

} // namespace

RoomRegions::RoomRegions() = default;
RoomRegions::~RoomRegions() = default;

void RoomRegions::Fetch(Owner owner, Action done) {
    const std::string home = Web::GetHome().url;
    const auto adopt = [this, home, done = std::move(done)](const HttpResponse& response) {
        _regions.clear();
        for (const Json& relay : RelaysIn(response)) {
            const auto code = relay["Region"].Text();
            const auto host = relay["Host"].Text();
            const auto port = relay["Port"].Integer();
            // An entry that lacks a field is skipped, and the rest still count.
            if (!code || !host || !port || _regions.size() == mostRegions) continue;
            // A relay with an empty host runs beside the server that listed it. `home` was taken
            // when the request was made, so it is still that server.
            _regions.push_back({*code, {host->empty() ? HostOf(home) : *host, static_cast<int>(*port)}, {}});
        }
        // Called after a failure too; the caller then finds no region.
        done();
    };
    Web::Send(owner, {.url = home + std::string(RoomProtocol::RelaysPath)}, adopt);
}

const RoomRegions::Region* RoomRegions::Find(std::string_view code) const {
    const auto region = std::ranges::find(_regions, code, &Region::code);
    return region == _regions.end() ? nullptr : &*region;
}

std::optional<UdpAddress> RoomRegions::AddressOf(std::string_view code) const {
    const Region* region = Find(code);
    return region ? std::optional(region->address) : std::nullopt;
}

void RoomRegions::StartMeasuring() {
    for (Region& region : _regions) {
        // FindBest comes here on each call, so a probe that is already running is kept.
        if (region.probe) continue;
        region.probe = std::make_shared<RelayLink>(region.address);
        region.probe->Send(RoomProtocol::Message(RoomProtocol::Request::Hello, ""), std::make_shared<PendingWork>());
    }
}

// Moving the probe out leaves the region without one, so a later StartMeasuring opens a new link.
void RoomRegions::StopMeasuring() {
    for (Region& region : _regions) {
        // Ending a link waits for its thread.
        if (region.probe) RunOnWorker([probe = std::move(region.probe)] {});
    }
}

std::optional<int> RoomRegions::PingOf(std::string_view code) const {
    const Region* region = Find(code);
    return region && region->probe ? region->probe->Ping() : std::nullopt;
}

bool RoomRegions::IsAwaited(std::string_view code) const {
    const Region* region = Find(code);
    // A broken link will not answer any more; without this FindBest could wait forever.
    return region && !PingOf(code) && !(region->probe && region->probe->IsBroken());
}

// None and an empty name differ: ChooseRelay asks again after the first and gives up after the
// second. With no regions at all the name is empty at once.
std::optional<std::string> RoomRegions::FindBest() {
    // A single region needs no measuring.
    if (_regions.size() == 1) return _regions.front().code;
    StartMeasuring();
    std::optional<std::pair<int, std::string>> best;
    for (const Region& region : _regions) {
        const std::optional<int> ping = PingOf(region.code);
        // With 40 and 25 in, 25 wins; of equal pings the earlier in the list stays.
        if (ping && (!best || *ping < best->first)) best = {*ping, region.code};
    }
    // All were asked at once, so one that has yet to answer is further away.
    if (!best && std::ranges::any_of(_regions, [this](const Region& region) { return IsAwaited(region.code); }))
        return {};
    StopMeasuring();
    return best ? best->second : "";
}

} // namespace rz
