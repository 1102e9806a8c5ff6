#include <CLI/CLI.hpp>
#include <csignal>

#include "devtools/FaultProxy.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"

int main(int argc, char** argv) try {
    using namespace rz;
    CLI::App app("Stands between the game and a server, and loses, cuts and delays what passes by a plan.",
                 "fault-proxy");
    std::string server, plan, control;
    std::uint16_t port = 0;
    std::uint64_t seed = 1;
    app.add_option("--to", server, "The server")->required()->type_name("HOST:PORT");
    app.add_option("--listen", port, "On loopback; 0 is any free port")->capture_default_str();
    app.add_option("--seed", seed, "Of the faults")->capture_default_str();
    app.add_option("--plan", plan,
                   "Such as \"drop-requests=0.1 drop-answers=0.2 cuts=0.05 delays=0.1 longest-delay=2\"");
    app.add_option("--control", control, "A file that, while it exists, holds the plan in force")->type_name("FILE");
    CLI11_PARSE(app, argc, argv);

    const size_t colon = server.rfind(':');
    const auto serverPort = Text::ToNumber<std::uint16_t>(server.substr(colon + 1));
    if (colon == std::string::npos || !serverPort) throw Error("\"{}\" is not HOST:PORT", server);

    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    const FaultProxy proxy(server.substr(0, colon), *serverPort, FaultPlan::Parse(plan), seed, port, control);
    fmt::print("Listening on https://127.0.0.1:{}/\n", proxy.Port());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stops, &signal);
    const FaultProxy::Tally tally = proxy.Counted();
    fmt::print(
        "connections {} requests {} answers {} dropped-requests {} dropped-answers {} cuts {} delays {} "
        "requests-under-loss {}\n",
        tally.connections, tally.requests, tally.answers, tally.droppedRequests, tally.droppedAnswers, tally.cuts,
        tally.delays, tally.underLoss);
    return 0;
} catch (const std::exception& exception) {
    fmt::print(stderr, "{}\n", exception.what());
    return 1;
}
