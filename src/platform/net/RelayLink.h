#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/UdpHost.h"

namespace rz {

// One connection to a relay. A thread of its own keeps it alive, so a long frame neither ends it nor counts as ping.
class RelayLink {
public:
    // Anything; it is kept until the relay has answered, or never will.
    using Token = std::shared_ptr<void>;

    explicit RelayLink(UdpAddress relay);

    // What is sent before the connection stands waits for it.
    void Send(std::string message, Token untilAnswered = {});
    void SendUnreliably(std::string_view message);
    std::vector<std::string> TakeMessages();

    // It could not be made, or has ended.
    bool IsBroken() const;
    // In milliseconds; none unless it is connected.
    std::optional<int> Ping() const;

private:
    void Run(const std::stop_token& stop, UdpAddress relay);
    bool Serve();
    void SayStillHere();

    mutable std::mutex _mutex;
    UdpHost _host;
    bool _connected = false;
    bool _broken = false;
    std::vector<std::string> _unsent;
    std::vector<std::string> _received;
    std::deque<Token> _unanswered;
    std::jthread _thread;
};

} // namespace rz
