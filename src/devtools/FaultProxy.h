#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Files.h"

namespace rz {

// What goes wrong on the road, as shares of the turns that it may happen to. A turn is what one side says before the
// other answers, so it needs no knowledge of what is said: TLS passes through untouched.
struct FaultPlan {
    // A turn of the game's never reaches the server: the connection closes.
    double dropRequests = 0;
    // The server hears the game out and acts, but its answer is lost: the game is cut off once the server has been
    // quiet for a moment. The first answer of a connection is spared, as over TLS it comes before any request.
    double dropAnswers = 0;
    // Half of a turn of either side arrives, and then the connection closes.
    double cuts = 0;
    // A turn waits up to `longestDelaySeconds` before it goes on.
    double delays = 0;
    double longestDelaySeconds = 1;
    // Answers that would be dropped but pass, from when the plan comes in force: a journey aims at the second answer
    // of an action that asks twice.
    int spare = 0;

    // "drop-requests=0.1 drop-answers=0.2 cuts=0.05 delays=0.1 longest-delay=2 spare=1"; what is not named is 0 (or
    // 1 s).
    static FaultPlan Parse(std::string_view words);
    bool Loses() const { return dropRequests > 0 || dropAnswers > 0 || cuts > 0; }
};

// A TCP proxy on loopback that spoils the traffic to one server by a plan, with one random stream a connection drawn
// from the seed. One seed gives the same draws; which turns they fall on can shift with how TLS splits its turns. With
// a control file, the plan is read from it at each turn while it exists, so a journey can aim a fault at one action. It
// owns its threads; they end with it.
class FaultProxy {
public:
    struct Tally {
        std::uint64_t connections = 0, requests = 0, answers = 0, droppedRequests = 0, droppedAnswers = 0, cuts = 0,
                      delays = 0;
        // The game's turns while a plan that loses any was in force. Each loss closes its connection, so the losses
        // are also the turns among these that got no whole answer.
        std::uint64_t underLoss = 0;
    };

    FaultProxy(std::string serverHost, std::uint16_t serverPort, FaultPlan plan, std::uint64_t seed,
               std::uint16_t listenPort = 0, Path control = {});
    ~FaultProxy();

    std::uint16_t Port() const;
    Tally Counted() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace rz
