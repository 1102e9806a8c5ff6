#include <CLI/CLI.hpp>

#include "devtools/RelayCrowd.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"

int main(int argc, char** argv) try {
    using namespace rz;
    CLI::App app("Plays an attacker and the players around it against a relay, and prints what it saw.", "relay-crowd");
    app.require_subcommand(1);
    // Every option's help shows its default; the subcommands take this from the app as they are made.
    app.option_defaults()->always_capture_default();
    std::string relay;
    app.add_option("--relay", relay, "The relay")->required()->type_name("HOST:PORT");

    RelayCrowd::Churn churn;
    CLI::App* churning = app.add_subcommand("churn", "One address makes and leaves a room over and over");
    churning->add_option("--rooms", churn.rooms, "Rooms of other players");
    churning->add_option("--lobby", churn.lobby, "Players in the lobby");
    churning->add_option("--listed-bytes", churn.listedBytes, "Of a listed property of each room");
    churning->add_option("--seconds", churn.seconds, "Of churning");
    churning->add_option("--rooms-a-second", churn.roomsASecond, "That the attacker makes");

    RelayCrowd::Hoard hoard;
    CLI::App* hoarding = app.add_subcommand("hoard", "One address opens connections and parks objects on them");
    hoarding->add_option("--connections", hoard.connections, "That it opens");
    hoarding->add_option("--addresses", hoard.addresses, "That each open as many, from 127.0.0.2 on");
    hoarding->add_option("--object-bytes", hoard.objectBytes, "Of each of two objects a connection");
    hoarding->add_option("--silent-seconds", hoard.silentSeconds, "That it keeps silent at the end");

    RelayCrowd::Handshakes handshakes;
    CLI::App* shaking = app.add_subcommand("handshakes", "Addresses start handshakes and never finish them");
    shaking->add_option("--addresses", handshakes.addresses, "From 127.0.0.2 on");
    shaking->add_option("--each", handshakes.each, "Handshakes of each address, each time");
    shaking->add_option("--renew-seconds", handshakes.renewSeconds, "Between fresh ones");
    shaking->add_option("--seconds", handshakes.seconds, "Of the attack");

    RelayCrowd::Sleepers sleepers;
    CLI::App* sleeping = app.add_subcommand("sleepers", "One address's clients take nothing while others call them");
    sleeping->add_option("--sleepers", sleepers.sleepers, "On 127.0.0.2");
    sleeping->add_option("--callers", sleepers.callers, "On 127.0.0.3");
    sleeping->add_option("--seconds", sleepers.seconds, "Of calling");

    RelayCrowd::Flood flood;
    CLI::App* flooding = app.add_subcommand("flood", "One address's clients send a player all they may");
    flooding->add_option("--attackers", flood.attackers, "On 127.0.0.2");
    flooding->add_option("--seconds", flood.seconds, "Of the flood");

    RelayCrowd::Unfinished unfinished;
    CLI::App* unfinishing =
        app.add_subcommand("unfinished", "Addresses send all but the last piece of the longest packets");
    unfinishing->add_option("--addresses", unfinished.addresses, "From 127.0.0.2 on");
    unfinishing->add_option("--connections", unfinished.connections, "Of each address");
    unfinishing->add_option("--packets", unfinished.packets, "That each connection starts");
    unfinishing->add_option("--packet-bytes", unfinished.packetBytes, "Of each packet");
    unfinishing->add_option("--seconds", unfinished.seconds, "Of the attack");

    RelayCrowd::Game game;
    CLI::App* playing = app.add_subcommand("game", "Rooms of the game's own fullest cars, and a latecomer to each");
    playing->add_option("--rooms", game.rooms, "Of seven players, all on 127.0.0.1");
    playing->add_option("--car-bytes", game.carBytes, "Of each car");
    playing->add_option("--seconds", game.seconds, "Of driving");
    CLI11_PARSE(app, argc, argv);

    const size_t colon = relay.rfind(':');
    const auto port = Text::ToNumber<std::uint16_t>(relay.substr(colon + 1));
    if (colon == std::string::npos || !port) throw Error("\"{}\" is not HOST:PORT", relay);
    const UdpAddress address{relay.substr(0, colon), *port};
    if (churning->parsed()) RelayCrowd::Run(address, churn);
    if (hoarding->parsed()) RelayCrowd::Run(address, hoard);
    if (shaking->parsed()) RelayCrowd::Run(address, handshakes);
    if (sleeping->parsed()) RelayCrowd::Run(address, sleepers);
    if (flooding->parsed()) RelayCrowd::Run(address, flood);
    if (unfinishing->parsed()) RelayCrowd::Run(address, unfinished);
    if (playing->parsed()) RelayCrowd::Run(address, game);
    return 0;
} catch (const std::exception& exception) {
    fmt::print(stderr, "{}\n", exception.what());
    return 1;
}
