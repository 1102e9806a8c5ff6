#pragma once

#include <unistd.h>

#include <memory>
#include <string>

#include "server/http/Exchange.h"
#include "server/http/Pace.h"
#include "server/http/TlsStream.h"

namespace rz::server {

// One peer's connection to the host, and the request on it that is being read or answered. Owned by the host, and
// moved on by one worker at a time.
struct Connection {
    using Clock = std::chrono::steady_clock;

    enum class Stage { Handshake, Head, Body, Answer, Linger };
    // In the watch, waiting for a worker of its address while it has something to do, or served.
    enum class Place { Watched, Queued, Served };

    Connection(int socket, std::string address, std::unique_ptr<TlsStream> tls, const Pace& pace)
        : socket(socket), address(std::move(address)), tls(std::move(tls)), pace(pace) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        tls.reset();
        close(socket);
    }

    std::uint64_t id = 0;
    const int socket;
    // As the host counts it.
    const std::string address;
    std::unique_ptr<TlsStream> tls;
    Stage stage = Stage::Handshake;
    Place place = Place::Watched;
    // What has come after the head of the request in hand: the next requests' heads, at most a head's limit.
    std::string input;
    std::string head;
    // The request in hand, with as much of its body as has come.
    Request request;
    size_t length = 0;
    // Whether its body counts against the bodies' allowance as it comes.
    bool charged = false;
    // Of the bodies' allowance: the body so far, and then the answer while it is held whole.
    size_t held = 0;
    // Of its address's share: the length that the body in hand announced.
    size_t promised = 0;
    // The answer in hand: what is written and not sent yet, and then the rest from `source`.
    std::string output;
    size_t sent = 0;
    std::shared_ptr<AnswerSource> source;
    size_t offset = 0;
    bool closeAfter = false;
    // Of the handshake, a head, the wait between requests and the lingering end; a body and an answer keep a pace.
    Clock::time_point deadline;
    Pace pace;
    // When it last moved, so that the idlest make room when the host is full.
    Clock::time_point active;
    // What it waits for in the watch.
    std::uint32_t awaited = 0;
};

} // namespace rz::server
