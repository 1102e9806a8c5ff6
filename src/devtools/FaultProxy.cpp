/*
 * Relays TCP connections from a loopback port to a server and, by a plan of probabilities, loses,
 * cuts or delays what passes. One thread accepts and gives each connection a detached thread of
 * its own, which watches both sockets and draws a fate whenever the speaker changes. They share
 * one State, whose mutex guards the tally, the text of the plan, the spared count and the link
 * count. The other fields are set before the accepting thread starts. The destructor sets a flag,
 * writes to a pipe that every poll listens to, and waits for all threads to end.
 */
#include "devtools/FaultProxy.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fcntl.h>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace rz {
namespace {

// Closes its descriptor with it.
class Socket {
public:
    explicit Socket(int fd = -1) : _fd(fd) {}
    // Leaves -1 behind, so that the moved-from socket closes nothing.
    Socket(Socket&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}
    Socket& operator=(Socket&& other) noexcept {
        std::swap(_fd, other._fd);
        return *this;
    }
    ~Socket() {
        if (_fd >= 0) close(_fd);
    }

    int Fd() const { return _fd; }
    explicit operator bool() const { return _fd >= 0; }

private:
    int _fd;
};

// How long a server that is heard out may be silent before it is taken to have said all.
constexpr int quietMilliseconds = 500;

// With port 0 the system picks a free one, which Port reads back. A failed socket() is caught too,
// since bind refuses -1.
Socket Listen(std::uint16_t port) {
    Socket socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const int yes = 1;
    setsockopt(socket.Fd(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(socket.Fd(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(socket.Fd(), 64) != 0) {
        throw Error("The fault proxy cannot listen on port {}", port);
    }
    return socket;
}

Socket Connect(const std::string& host, std::uint16_t port) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return Socket();
    Socket socket;
    for (const addrinfo* at = found; at && !socket; at = at->ai_next) {
        Socket attempt(::socket(at->ai_family, at->ai_socktype | SOCK_CLOEXEC, at->ai_protocol));
        if (attempt && connect(attempt.Fd(), at->ai_addr, at->ai_addrlen) == 0) socket = std::move(attempt);
    }
    freeaddrinfo(found);
    return socket;
}

bool SendAll(int fd, const char* bytes, size_t size) {
    while (size > 0) {
        // send may take only part of the bytes. MSG_NOSIGNAL turns a closed peer into an error
        // here, not a SIGPIPE that would end the process.
        const ssize_t sent = send(fd, bytes, size, MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes += sent;
        size -= static_cast<size_t>(sent);
    }
    return true;
}

} // namespace

// Words are split at white space and a later one wins: "cuts=0.25 cuts=0.5 spare=2.9" gives cuts
// 0.5 and spare 2. What is not named keeps its default.
FaultPlan FaultPlan::Parse(std::string_view words) {
    FaultPlan plan;
    std::istringstream stream{std::string(words)};
    for (std::string word; stream >> word;) {
        const size_t equals = word.find('=');
        const auto value = Text::ToNumber<double>(equals == std::string::npos ? "" : word.substr(equals + 1));
        if (!value || *value < 0) throw Error("\"{}\" is not NAME=NUMBER", word);
        const std::string name = word.substr(0, equals);
        if (name == "drop-requests")
            plan.dropRequests = *value;
        else if (name == "drop-answers")
            plan.dropAnswers = *value;
        else if (name == "cuts")
            plan.cuts = *value;
        else if (name == "delays")
            plan.delays = *value;
        else if (name == "longest-delay")
            plan.longestDelaySeconds = *value;
        else if (name == "spare")
            plan.spare = static_cast<int>(*value);
        else
            throw Error("The fault plan knows no \"{}\"", name);
    }
    return plan;
}

struct FaultProxy::State {
    std::string serverHost;
    std::uint16_t serverPort;
    FaultPlan plan;
    std::uint64_t seed;
    Path control;
    Socket listener;
    // Nothing reads the byte that the destructor writes, so the pipe stays readable and wakes
    // every thread, not just the first.
    int wake[2] = {-1, -1};
    std::atomic<bool> stopping = false;
    std::thread accepting;

    mutable std::mutex mutex;
    Tally tally;
    std::string planInForce;
    int spared = 0;
    // Links run apart, and the proxy waits for them to end.
    size_t links = 0;
    std::condition_variable linkEnded;

    ~State() {
        for (const int fd : wake) {
            if (fd >= 0) close(fd);
        }
    }

    // The plan in force. A new one counts its spared answers afresh.
    FaultPlan PlanNow() {
        std::string words;
        if (!control.empty()) {
            // Read anew for each turn, so a running proxy can be given another plan. A missing or
            // empty file means the plan from the constructor.
            std::ifstream file(control);
            std::stringstream text;
            text << file.rdbuf();
            words = text.str();
        }
        const std::scoped_lock lock(mutex);
        if (words != planInForce) {
            planInForce = words;
            spared = 0;
        }
        try {
            return words.empty() ? plan : FaultPlan::Parse(words);
        } catch (const Error&) {
            // A text that does not parse falls back to the constructor's plan, though it has
            // already reset the spared count.
            return plan;
        }
    }

    // Counts over all connections: with spare at 2, the first two doomed answers pass and the
    // third is lost. Check and count share a lock, so two links cannot take the same place.
    bool Spare(const FaultPlan& now) {
        const std::scoped_lock lock(mutex);
        if (spared >= now.spare) return false;
        ++spared;
        return true;
    }

    void Count(std::uint64_t Tally::* counter) {
        const std::scoped_lock lock(mutex);
        ++(tally.*counter);
    }

    void Accept() {
        for (std::uint64_t index = 0;;) {
            pollfd fds[] = {{listener.Fd(), POLLIN, 0}, {wake[0], POLLIN, 0}};
            if (poll(fds, 2, -1) < 0 && errno != EINTR) return;
            if (stopping) return;
            if (!(fds[0].revents & POLLIN)) continue;
            Socket game(accept4(listener.Fd(), nullptr, nullptr, SOCK_CLOEXEC));
            if (!game) continue;
            {
                // Counted before the thread exists, or the destructor could find no links while
                // one is about to start.
                const std::scoped_lock lock(mutex);
                ++tally.connections;
                ++links;
            }
            std::thread([this, index = index++, game = std::move(game)]() mutable {
                Relay(std::move(game), index);
                const std::scoped_lock lock(mutex);
                --links;
                // Still under the lock: otherwise the destructor could see zero links and free
                // State before this call has used it.
                linkEnded.notify_all();
            }).detach();
        }
    }

    // Passes bytes both ways, spoiling whole turns by the plan.
    void Relay(Socket game, std::uint64_t index) {
        Socket server = Connect(serverHost, serverPort);
        if (!server) return;
        const int yes = 1;
        for (const Socket* socket : {&game, &server}) {
            setsockopt(socket->Fd(), IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        }
        // Each connection has its own generator, so its draws depend on the seed and its number
        // alone, not on how the threads interleave.
        std::mt19937_64 chance(seed * 0x9E3779B97F4A7C15ull + index);
        std::uniform_real_distribution<double> share(0, 1);
        // Who spoke last: 0 the game, 1 the server, -1 nobody yet.
        int lastSpeaker = -1;
        std::uint64_t serverTurns = 0;
        // Once an answer is doomed, the server is heard out and nothing of it passes; the game is cut off when the
        // server has had its say.
        bool swallowing = false;
        char buffer[16 << 10];
        while (!stopping) {
            pollfd fds[] = {{game.Fd(), POLLIN, 0}, {server.Fd(), POLLIN, 0}, {wake[0], POLLIN, 0}};
            const int ready = poll(fds, 3, swallowing ? quietMilliseconds : -1);
            if (ready < 0 && errno == EINTR) continue;
            // Zero is the timeout, possible only while swallowing: the server has been quiet long
            // enough, and returning closes both sockets.
            if (ready <= 0 || stopping) return;
            for (int side = 0; side < 2; ++side) {
                if (!(fds[side].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                const int from = side == 0 ? game.Fd() : server.Fd(), to = side == 0 ? server.Fd() : game.Fd();
                const ssize_t size = recv(from, buffer, sizeof buffer, 0);
                if (size <= 0) return;
                const size_t passing = static_cast<size_t>(size);
                if (swallowing) {
                    if (side == 0 && !SendAll(to, buffer, passing)) return;
                    continue;
                }
                // Only the first read of a turn is judged. Three reads from the game, then two
                // from the server, are one request and one answer.
                if (lastSpeaker != side) {
                    lastSpeaker = side;
                    Count(side == 0 ? &Tally::requests : &Tally::answers);
                    if (side == 1) ++serverTurns;
                    // Every draw is made, whatever the plan, so that a plan changes no other turn's fate.
                    const FaultPlan now = PlanNow();
                    if (side == 0 && now.Loses()) Count(&Tally::underLoss);
                    const double drop = share(chance), cut = share(chance), delay = share(chance), wait = share(chance);
                    if (side == 0 && drop < now.dropRequests) {
                        Count(&Tally::droppedRequests);
                        return;
                    }
                    // The first answer of a connection is spared: over TLS it is the handshake's, before any request.
                    if (side == 1 && serverTurns > 1 && drop < now.dropAnswers && !Spare(now)) {
                        Count(&Tally::droppedAnswers);
                        swallowing = true;
                        continue;
                    }
                    if (cut < now.cuts) {
                        Count(&Tally::cuts);
                        // Half of this read, not of the whole turn: of 1001 bytes 500 pass, and
                        // then both sockets close.
                        SendAll(to, buffer, passing / 2);
                        return;
                    }
                    if (delay < now.delays) {
                        Count(&Tally::delays);
                        // With a draw of 0.5 and a longest delay of 4, this link sleeps 2 seconds
                        // while the others run on.
                        std::this_thread::sleep_for(std::chrono::duration<double>(wait * now.longestDelaySeconds));
                    }
                }
                if (!SendAll(to, buffer, passing)) return;
            }
        }
    }
};

FaultProxy::FaultProxy(std::string serverHost, std::uint16_t serverPort, FaultPlan plan, std::uint64_t seed,
                       std::uint16_t listenPort, Path control)
    : _state(std::make_unique<State>()) {
    State& state = *_state;
    state.serverHost = std::move(serverHost);
    state.serverPort = serverPort;
    state.plan = plan;
    state.seed = seed;
    state.control = std::move(control);
    state.listener = Listen(listenPort);
    if (pipe2(state.wake, O_CLOEXEC) != 0) throw Error("The fault proxy has no pipe");
    // Last, because the thread reads the fields without the mutex, and a throw above must leave no
    // thread running.
    state.accepting = std::thread(&State::Accept, &state);
}

FaultProxy::~FaultProxy() {
    _state->stopping = true;
    // Without the byte the sleeping threads might never wake and the join could hang, so the
    // process ends instead.
    if (write(_state->wake[1], "x", 1) < 0) std::terminate();
    _state->accepting.join();
    // No link starts after the accepting thread has ended.
    std::unique_lock lock(_state->mutex);
    _state->linkEnded.wait(lock, [&] { return _state->links == 0; });
}

std::uint16_t FaultProxy::Port() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(_state->listener.Fd(), reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

FaultProxy::Tally FaultProxy::Counted() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->tally;
}

} // namespace rz
