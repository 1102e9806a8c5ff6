#include "platform/net/Reachability.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <vector>

namespace rz::Reachability {
namespace {

using Clock = std::chrono::steady_clock;

// A phone's flag changes as the radio does; this is how stale the answer may be.
constexpr auto rereadAfter = std::chrono::milliseconds(250);
// In both route tables, the flag of a route that is in use.
constexpr unsigned long routeUp = 0x1;

std::atomic<bool> switchedOn = true;

struct Followed {
    std::mutex mutex;
    std::optional<Path> root;
    Clock::time_point readAt;
    bool hasNetwork = true;
};

Followed& System() {
    static Followed followed;
    return followed;
}

std::optional<std::string> FirstWord(const Path& file) {
    std::ifstream stream(file);
    std::string word;
    if (!(stream >> word)) return std::nullopt;
    return word;
}

bool LinkIsUp(const Path& root, const std::string& link) {
    if (link == "lo" || link.find('/') != std::string::npos || link.starts_with('.')) return false;
    const Path folder = root / "sys/class/net" / link;
    const std::optional<std::string> state = FirstWord(folder / "operstate");
    // Tunnels say neither up nor down; their carrier tells.
    return state == "up" || (state == "unknown" && FirstWord(folder / "carrier") == "1");
}

// The links that carry a route that is up. `linkColumn` and `flagsColumn` count from 0; -1 is the last column.
std::optional<std::set<std::string>> RoutedLinks(const Path& table, int linkColumn, int flagsColumn, bool header) {
    std::ifstream stream(table);
    if (!stream) return std::nullopt;
    std::set<std::string> links;
    std::string line;
    if (header) std::getline(stream, line);
    while (std::getline(stream, line)) {
        std::istringstream fields(line);
        std::vector<std::string> columns;
        for (std::string column; fields >> column;) columns.push_back(std::move(column));
        const auto at = [&](int column) -> const std::string& {
            return columns[column < 0 ? columns.size() + column : static_cast<size_t>(column)];
        };
        if (columns.size() < 4 || static_cast<size_t>(std::max(linkColumn, flagsColumn)) >= columns.size()) continue;
        try {
            if (std::stoul(at(flagsColumn), nullptr, 16) & routeUp) links.insert(at(linkColumn));
        } catch (const std::exception&) {
            continue;
        }
    }
    return links;
}

} // namespace

bool SystemHasNetwork(const Path& root) {
    const auto ipv4 = RoutedLinks(root / "proc/net/route", 0, 3, true);
    const auto ipv6 = RoutedLinks(root / "proc/net/ipv6_route", -1, 8, false);
    if (!ipv4 && !ipv6) return true;
    for (const auto& table : {ipv4, ipv6}) {
        if (!table) continue;
        for (const std::string& link : *table) {
            if (LinkIsUp(root, link)) return true;
        }
    }
    return false;
}

bool IsReachable() {
    if (!switchedOn) return false;
    Followed& system = System();
    const std::scoped_lock lock(system.mutex);
    if (!system.root) return true;
    if (const Clock::time_point now = Clock::now(); now - system.readAt >= rereadAfter) {
        system.hasNetwork = SystemHasNetwork(*system.root);
        system.readAt = now;
    }
    return system.hasNetwork;
}

void Set(bool reachable) {
    switchedOn = reachable;
}

bool IsSwitchedOn() {
    return switchedOn;
}

void FollowSystem(std::optional<Path> root) {
    Followed& system = System();
    const std::scoped_lock lock(system.mutex);
    system.root = std::move(root);
    system.readAt = {};
}

} // namespace rz::Reachability
