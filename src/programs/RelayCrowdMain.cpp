#include <CLI/CLI.hpp>

#include "devtools/RelayCrowd.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"

int main(int argc, char** argv) try {
    using namespace rz;
    CLI::App app("Plays an attacker and the players around it against a relay, and prints what it saw.", "relay-crowd");
    app.require_subcommand(1);
    std::string relay;
    app.add_option("--relay", relay, "The relay")->required()->type_name("HOST:PORT");

    RelayCrowd::Churn churn;
    CLI::App* churning = app.add_subcommand("churn", "One address makes and leaves a room over and over");
    churning->add_option("--rooms", churn.rooms, "Rooms of other players")->capture_default_str();
    churning->add_option("--lobby", churn.lobby, "Players in the lobby")->capture_default_str();
    churning->add_option("--listed-bytes", churn.listedBytes, "Of a listed property of each room")
        ->capture_default_str();
    churning->add_option("--seconds", churn.seconds, "Of churning")->capture_default_str();
    churning->add_option("--rooms-a-second", churn.roomsASecond, "That the attacker makes")->capture_default_str();

    RelayCrowd::Hoard hoard;
    CLI::App* hoarding = app.add_subcommand("hoard", "One address opens connections and parks objects on them");
    hoarding->add_option("--connections", hoard.connections, "That it opens")->capture_default_str();
    hoarding->add_option("--object-bytes", hoard.objectBytes, "Of each of two objects a connection")
        ->capture_default_str();
    hoarding->add_option("--silent-seconds", hoard.silentSeconds, "That it keeps silent at the end")
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    const size_t colon = relay.rfind(':');
    const auto port = Text::ToNumber<std::uint16_t>(relay.substr(colon + 1));
    if (colon == std::string::npos || !port) throw Error("\"{}\" is not HOST:PORT", relay);
    const UdpAddress address{relay.substr(0, colon), *port};
    if (churning->parsed()) RelayCrowd::Run(address, churn);
    if (hoarding->parsed()) RelayCrowd::Run(address, hoard);
    return 0;
} catch (const std::exception& exception) {
    fmt::print(stderr, "{}\n", exception.what());
    return 1;
}
