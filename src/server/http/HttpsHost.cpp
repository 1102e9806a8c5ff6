#include "server/http/HttpsHost.h"

#include <malloc.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>

#include <deque>
#include <unordered_map>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/net/Protocol.h"
#include "server/core/Limits.h"
#include "server/http/AddressLedger.h"
#include "server/http/Connection.h"
#include "server/http/HttpWire.h"

namespace rz::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Stage = Connection::Stage;
using Place = Connection::Place;

constexpr size_t maxHeadBytes = 32 << 10;
// What an answer from a file or the database holds in flight: one TLS record.
constexpr size_t pieceBytes = 16 << 10;
constexpr auto lingerTime = 1s;
constexpr auto sweepEvery = 250ms;
// A freed body at least this large is given back to the system at once: the allocator would keep it.
constexpr size_t trimFrom = 1 << 20;
constexpr std::uint64_t wakeId = 0;

// Hands each accepted socket over at once.
struct Immediately : httplib::TaskQueue {
    void enqueue(std::function<void()> job) override { job(); }
    void shutdown() override {}
};

Request HeadOf(const httplib::Request& in) {
    Request request{in.method, in.path};
    request.address = in.remote_addr;
    for (const auto& [name, value] : in.headers) request.headers.Append(name) = value;
    return request;
}

std::string_view ReasonOf(int status) {
    switch (status) {
        case 405: return "Only GET, HEAD and POST are served";
        case 411: return "A body needs a Content-Length";
        case 413: return "The body is larger than this action takes";
        case 503: return "The server has no room for this now; come back later";
        default: return "The request is not HTTP that this server reads";
    }
}

size_t Positive(const Config& config, const ConfigKey<int>& key) {
    return static_cast<size_t>(std::max(1, config.Get(key)));
}

// Asks for a descriptor for every connection that the limits let in, beside those of the rest of the program. The
// connections that the system allows.
size_t RaiseDescriptorLimit(size_t connections) {
    constexpr rlim_t others = 256;
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return connections;
    if (limit.rlim_cur < connections + others) {
        limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, connections + others);
        setrlimit(RLIMIT_NOFILE, &limit);
        getrlimit(RLIMIT_NOFILE, &limit);
    }
    return std::min<size_t>(connections, limit.rlim_cur > 2 * others ? limit.rlim_cur - others : limit.rlim_cur / 2);
}

struct Settings {
    explicit Settings(const Config& config)
        : rules{RaiseDescriptorLimit(Positive(config, Limits::Connections)),
                Positive(config, Limits::ConnectionsPerAddress),
                Positive(config, Limits::BodiesMiB) << 20,
                Positive(config, Limits::BodiesPerAddressMiB) << 20,
                static_cast<double>(Positive(config, Limits::HandshakesPerSecond)),
                Positive(config, Limits::WorkersPerAddress)},
          workers(Positive(config, Limits::Workers)),
          smallBody(Positive(config, Limits::BodyKiB) << 10),
          retryAfter(static_cast<int>(Positive(config, Limits::RetryAfterSeconds))),
          handshake(Positive(config, Limits::HandshakeSeconds)),
          head(Positive(config, Limits::HeadSeconds)),
          idle(Positive(config, Limits::IdleSeconds)),
          pace(Positive(config, Limits::FloorBytesPerSecond), head,
               std::chrono::seconds(Positive(config, Limits::PaceSeconds))) {}

    AddressLedger::Rules rules;
    size_t workers;
    // A body or an answer no larger than this is held by its connection alone, which the connections bound.
    size_t smallBody;
    int retryAfter;
    std::chrono::seconds handshake;
    std::chrono::seconds head;
    std::chrono::seconds idle;
    Pace pace;
};

} // namespace

// The library parses heads; connections are kept here, because its own loop holds a thread for each, cannot be
// stopped at once and bounds neither heads nor chunked bodies. Answers are written here too, a piece at a time, so
// that a peer that takes nothing holds no thread.
class HttpsHost::Listener : public httplib::Server {
public:
    Listener(const std::string& host, int wantedPort, const CertificateFiles& files, const Config& config,
             Responder responder)
        : _settings(config), _ledger(_settings.rules), _responder(std::move(responder)) {
        if (!_tls || !SSL_CTX_set_min_proto_version(_tls.get(), TLS1_2_VERSION) ||
            SSL_CTX_use_certificate_chain_file(_tls.get(), files.certificate.c_str()) != 1 ||
            SSL_CTX_use_PrivateKey_file(_tls.get(), files.key.c_str(), SSL_FILETYPE_PEM) != 1) {
            throw Error("{} and {} are not a certificate and its key", files.certificate.string(), files.key.string());
        }
        // An idle connection then holds no buffers, and a send that the peer does not take may be taken up again.
        SSL_CTX_set_mode(
            _tls.get(), SSL_MODE_RELEASE_BUFFERS | SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
        new_task_queue = [] { return new Immediately; };
        set_tcp_nodelay(true);
        // The library's default would let a second server share the port.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            fcntl(socket, F_SETFD, FD_CLOEXEC);
        });
        // Every request is answered outside the library, which only reads heads.
        set_pre_routing_handler([](const httplib::Request&, httplib::Response&) { return HandlerResponse::Handled; });

        _poll = epoll_create1(EPOLL_CLOEXEC);
        _wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        epoll_event wake{EPOLLIN, {.u64 = wakeId}};
        if (_poll < 0 || _wake < 0 || epoll_ctl(_poll, EPOLL_CTL_ADD, _wake, &wake) != 0)
            throw Error("Cannot watch connections: {}", std::strerror(errno));

        port = wantedPort == 0 ? bind_to_any_port(host) : bind_to_port(host, wantedPort) ? wantedPort : -1;
        if (port < 0) throw Error("Cannot listen on {}:{}: {}", host, wantedPort, std::strerror(errno));
        ::listen(svr_sock_, SOMAXCONN);
        for (size_t i = 0; i < _settings.workers; ++i) _workers.emplace_back([this] { Work(); });
        _accepting = std::thread([this] { listen_after_bind(); });
    }

    ~Listener() override {
        const socket_t listening = svr_sock_.exchange(INVALID_SOCKET);
        ::shutdown(listening, SHUT_RDWR);
        _accepting.join();
        close(listening);
        {
            const std::scoped_lock lock(_mutex);
            _stopping = true;
        }
        // Never read, so that it wakes every worker.
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(_wake, &one, sizeof one);
        for (std::thread& worker : _workers) worker.join();
        _waiting.clear();
        _connections.clear();
        close(_poll);
        close(_wake);
    }

    int port = 0;

private:
    bool process_and_close_socket(socket_t socket) override {
        const std::string address = PeerAddress(socket);
        const auto now = Clock::now();
        const std::scoped_lock lock(_mutex);
        std::optional<std::string> refusal = _stopping ? std::optional<std::string>("stopping") : Open(address, now);
        if (refusal) {
            _ledger.Refused(address, *refusal, now);
            close(socket);
            return false;
        }
        auto connection =
            std::make_unique<Connection>(socket, address, std::make_unique<TlsStream>(*_tls, socket), _settings.pace);
        connection->id = ++_lastId;
        connection->deadline = now + _settings.handshake;
        connection->active = now;
        connection->awaited = EPOLLIN;
        epoll_event event{EPOLLIN | EPOLLONESHOT, {.u64 = connection->id}};
        if (epoll_ctl(_poll, EPOLL_CTL_ADD, socket, &event) != 0) {
            _ledger.Close(address);
            return false;
        }
        _connections.emplace(connection->id, std::move(connection));
        return true;
    }

    // Under the lock. When the host is full, the connection that moved longest ago makes room, so that a crowd's
    // idle connections cannot keep the others out; those that are served are moving.
    std::optional<std::string> Open(const std::string& address, Clock::time_point now) {
        std::optional<std::string> refusal = _ledger.Open(address, now);
        if (refusal != AddressLedger::full) return refusal;
        Connection* idlest = nullptr;
        for (const auto& [id, connection] : _connections) {
            if (connection->place != Place::Served && (!idlest || connection->active < idlest->active))
                idlest = connection.get();
        }
        if (!idlest) return refusal;
        _ended.push_back(Take(*idlest));
        return _ledger.Open(address, now);
    }

    // Removes it from the watch and the books, under the lock; the caller destroys it after the lock.
    std::unique_ptr<Connection> Take(Connection& connection) {
        epoll_ctl(_poll, EPOLL_CTL_DEL, connection.socket, nullptr);
        if (connection.place == Place::Queued) {
            const auto queue = _waiting.find(connection.address);
            std::erase(queue->second, &connection);
            if (queue->second.empty()) _waiting.erase(queue);
        }
        _ledger.GiveBody(connection.address, std::exchange(connection.held, 0));
        _ledger.Unpromise(connection.address, std::exchange(connection.promised, 0));
        _ledger.Close(connection.address);
        const auto found = _connections.find(connection.id);
        std::unique_ptr<Connection> taken = std::move(found->second);
        _connections.erase(found);
        return taken;
    }

    // A body, or an answer, that has stopped moving is judged by its pace; the rest by their deadlines.
    static bool Expired(Connection& connection, Clock::time_point now) {
        if (connection.stage == Stage::Body || connection.stage == Stage::Answer) return connection.pace.Behind(now);
        return now >= connection.deadline;
    }

    // Each worker waits on the watch itself, which wakes one of them for each connection whose peer has spoken; and
    // now and then one of them closes the connections that ran out of time, those waiting for a worker too.
    void Work() {
        for (;;) {
            epoll_event event{};
            const int count =
                epoll_wait(_poll, &event, 1, std::chrono::duration_cast<std::chrono::milliseconds>(sweepEvery).count());
            std::vector<std::unique_ptr<Connection>> ended;
            Connection* ready = nullptr;
            {
                const std::scoped_lock lock(_mutex);
                if (_stopping) return;
                // Copied out: the event is packed.
                const std::uint64_t id = event.data.u64;
                if (count == 1 && id != wakeId) {
                    const auto found = _connections.find(id);
                    if (found != _connections.end() && found->second->place == Place::Watched)
                        ready = found->second.get();
                }
                // It waits its turn, ready, until one of its address's workers is done.
                if (ready && !_ledger.TakeWorker(ready->address)) {
                    ready->place = Place::Queued;
                    _waiting[ready->address].push_back(std::exchange(ready, nullptr));
                }
                if (ready) ready->place = Place::Served;
                if (const auto now = Clock::now(); now >= _nextSweep) {
                    _nextSweep = now + sweepEvery;
                    std::vector<Connection*> expired;
                    for (auto& [id, connection] : _connections) {
                        if (connection->place != Place::Served && Expired(*connection, now))
                            expired.push_back(connection.get());
                    }
                    for (Connection* connection : expired) ended.push_back(Take(*connection));
                    _ledger.Sweep(now);
                }
                std::ranges::move(_ended, std::back_inserter(ended));
                _ended.clear();
            }
            ended.clear();
            if (ready) Serve(*ready);
        }
    }

    void Serve(Connection& connection) {
        std::optional<std::uint32_t> awaited;
        Guard([&] { awaited = Step(connection); });
        std::unique_ptr<Connection> ended;
        std::unique_ptr<Connection> next;
        const std::scoped_lock lock(_mutex);
        _ledger.GiveWorker(connection.address);
        connection.active = Clock::now();
        connection.awaited = awaited.value_or(0);
        const std::string address = connection.address;
        if (!awaited || !Rewatch(connection)) ended = Take(connection);
        if (const auto found = _waiting.find(address); found != _waiting.end()) {
            Connection* turn = found->second.front();
            found->second.pop_front();
            if (found->second.empty()) _waiting.erase(found);
            if (!Rewatch(*turn)) next = Take(*turn);
        }
    }

    // Under the lock.
    bool Rewatch(Connection& connection) {
        epoll_event event{connection.awaited | EPOLLONESHOT, {.u64 = connection.id}};
        connection.place = Place::Watched;
        return !_stopping && epoll_ctl(_poll, EPOLL_CTL_MOD, connection.socket, &event) == 0;
    }

    // Moves the connection on as far as what has come, and what the peer takes, allow. The events to wait for, or
    // none to close it.
    std::optional<std::uint32_t> Step(Connection& connection) {
        using Progress = TlsStream::Progress;
        for (;;) {
            Progress progress = Progress::Done;
            switch (connection.stage) {
                case Stage::Handshake:
                    progress = connection.tls->Handshake();
                    if (progress == Progress::Done) {
                        connection.stage = Stage::Head;
                        connection.deadline = Clock::now() + _settings.head;
                    }
                    break;
                case Stage::Head:
                    if (const size_t end = connection.input.find("\r\n\r\n"); end != std::string::npos) {
                        connection.head.assign(connection.input, 0, end + 4);
                        connection.input.erase(0, end + 4);
                        Begin(connection);
                    } else if (connection.input.size() > maxHeadBytes) {
                        // The library refuses a head that ends before its blank line.
                        connection.head = std::exchange(connection.input, {});
                        Begin(connection);
                    } else {
                        const bool fresh = connection.input.empty();
                        progress =
                            connection.tls->ReadSome(connection.input, maxHeadBytes + 1 - connection.input.size());
                        if (fresh && progress == Progress::Done) connection.deadline = Clock::now() + _settings.head;
                    }
                    break;
                case Stage::Body: progress = ReadBody(connection); break;
                case Stage::Answer: progress = SendAnswer(connection); break;
                case Stage::Linger: {
                    std::array<char, 16 << 10> drained;
                    const ssize_t count = recv(connection.socket, drained.data(), drained.size(), 0);
                    if (count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return std::nullopt;
                    if (count < 0) progress = Progress::WantRead;
                    break;
                }
            }
            if (progress == Progress::WantRead) return EPOLLIN;
            if (progress == Progress::WantWrite) return EPOLLOUT;
            if (progress == Progress::Failed) return std::nullopt;
        }
    }

    // Empty, or what refuses the request.
    std::string Judge(Connection& connection, const httplib::Request& in) {
        if (in.method != "GET" && in.method != "POST" && in.method != "HEAD") return "405";
        if (in.has_header("Transfer-Encoding")) return "411";
        if (!in.has_header("Content-Length")) return "";
        const auto length = Text::ToNumber<size_t>(in.get_header_value("Content-Length"));
        if (!length) return "400";
        const auto now = Clock::now();
        if (*length > _responder.bodyLimit(HeadOf(in))) {
            const std::scoped_lock lock(_mutex);
            _ledger.Refused(connection.address, fmt::format("a body of {} bytes is too large", *length), now);
            return "413";
        }
        connection.length = *length;
        connection.charged = *length > _settings.smallBody;
        // It is charged as it comes, but one that cannot fit now is spared the sending.
        const std::scoped_lock lock(_mutex);
        _ledger.Unpromise(connection.address, std::exchange(connection.promised, 0));
        if (connection.charged && !_ledger.Promise(connection.address, *length)) {
            _ledger.Refused(connection.address, fmt::format("no room for a body of {} bytes", *length), now);
            return fmt::format("503 {}", _settings.retryAfter);
        }
        if (connection.charged) connection.promised = *length;
        return "";
    }

    // Has the library read the head, and then reads the body or answers.
    void Begin(Connection& connection) {
        const auto now = Clock::now();
        connection.length = 0;
        connection.charged = false;
        connection.output.clear();
        connection.sent = 0;
        if (!HttpWire::IsSound(connection.head)) return Refuse(connection, "400");
        bool parsed = false;
        bool closed = false;
        bool continueAsked = false;
        std::string refusal;
        connection.tls->Present(connection.head);
        process_request(*connection.tls, false, closed, [&](httplib::Request& in) {
            parsed = true;
            refusal = Judge(connection, in);
            if (!refusal.empty()) return;
            continueAsked = in.get_header_value("Expect") == "100-continue";
            connection.request = HeadOf(in);
            connection.tls->Discard(true);
        });
        connection.tls->Discard(false);
        // What the library refused it wrote itself.
        if (!parsed) return Answer(connection, connection.tls->TakeWritten(), true);
        if (!refusal.empty()) return Refuse(connection, refusal);
        connection.tls->TakeWritten();
        connection.closeAfter = closed;
        std::string& body = connection.request.body;
        body.assign(connection.input, 0, std::min(connection.length, connection.input.size()));
        connection.input.erase(0, body.size());
        if (!Charge(connection, body.size())) return Refuse(connection, fmt::format("503 {}", _settings.retryAfter));
        if (body.size() == connection.length) return Respond(connection);
        connection.stage = Stage::Body;
        connection.pace.Start(now);
        connection.pace.Count(body.size());
        if (continueAsked) connection.output = "HTTP/1.1 100 Continue\r\n\r\n";
    }

    // False when the allowance has no room for that much more of the body.
    bool Charge(Connection& connection, size_t bytes) {
        if (!connection.charged || bytes == 0) return true;
        const std::scoped_lock lock(_mutex);
        if (!_ledger.TakeBody(connection.address, bytes)) {
            _ledger.Refused(connection.address, "no room for the rest of a body", Clock::now());
            return false;
        }
        connection.held += bytes;
        return true;
    }

    TlsStream::Progress ReadBody(Connection& connection) {
        using Progress = TlsStream::Progress;
        if (connection.sent < connection.output.size()) {
            const Progress progress = connection.tls->SendSome(connection.output, connection.sent);
            if (progress != Progress::Done) return progress;
        }
        std::string& body = connection.request.body;
        if (body.size() == connection.length) {
            Respond(connection);
            return Progress::Done;
        }
        const size_t before = body.size();
        // Once half has come, the rest is reserved exactly rather than doubled.
        if (2 * before >= connection.length) body.reserve(connection.length);
        const Progress progress = connection.tls->ReadSome(body, std::min(pieceBytes * 4, connection.length - before));
        connection.pace.Count(body.size() - before);
        if (!Charge(connection, body.size() - before)) {
            Refuse(connection, fmt::format("503 {}", _settings.retryAfter));
            return Progress::Done;
        }
        return progress;
    }

    void Refuse(Connection& connection, const std::string& refusal) {
        const size_t space = refusal.find(' ');
        const int status = Text::ToNumber<int>(refusal.substr(0, space)).value_or(400);
        const int retryAfter = space == refusal.npos ? 0 : Text::ToNumber<int>(refusal.substr(space + 1)).value_or(0);
        const std::string body = Json(Json::Object{{"error", ReasonOf(status)}}).Write();
        GiveBack(connection);
        // The body was not read, so the connection ends: the client must not send on it.
        Answer(connection, HttpWire::ResponseHead(status, "application/json", body.size(), retryAfter, true) + body,
               true);
    }

    // Starts to send what is written, and then the rest of the source.
    void Answer(Connection& connection, std::string written, bool close) {
        connection.output = std::move(written);
        connection.sent = 0;
        connection.closeAfter = connection.closeAfter || close;
        connection.stage = Stage::Answer;
        connection.pace.Start(Clock::now());
    }

    void Respond(Connection& connection) {
        Request& request = connection.request;
        Reply reply = Reply::Raw(Json(Json::Object{{"error", "The server failed"}}).Write());
        reply.status = 500;
        Guard([&] {
            reply = _responder.answer(request);
            if (!reply.file.empty()) reply.source = HttpWire::FileAnswer(reply.file);
        });
        GiveBack(connection);
        // An answer held whole counts against the bodies' allowance until it is sent, as a body does.
        if (!reply.source && reply.body.size() > _settings.smallBody) {
            const std::scoped_lock lock(_mutex);
            if (!_ledger.TakeBody(connection.address, reply.body.size())) {
                _ledger.Refused(connection.address, "no room for an answer", Clock::now());
                return Refuse(connection, fmt::format("503 {}", _settings.retryAfter));
            }
            connection.held = reply.body.size();
        }
        const size_t size = reply.source ? reply.source->Size() : reply.body.size();
        std::string written =
            HttpWire::ResponseHead(reply.status, reply.contentType, size, reply.retryAfter, connection.closeAfter);
        const bool head = request.method == "HEAD";
        request = {};
        if (!reply.source && reply.body.size() > pieceBytes) reply.source = HttpWire::TextAnswer(std::move(reply.body));
        if (!head && !reply.source) written += reply.body;
        Answer(connection, std::move(written), false);
        connection.source = head ? nullptr : std::move(reply.source);
        connection.offset = 0;
    }

    TlsStream::Progress SendAnswer(Connection& connection) {
        using Progress = TlsStream::Progress;
        const size_t before = connection.sent;
        const Progress progress = connection.tls->SendSome(connection.output, connection.sent);
        connection.pace.Count(connection.sent - before);
        if (progress != Progress::Done) return progress;
        if (connection.source && connection.offset < connection.source->Size()) {
            connection.output.clear();
            connection.sent = 0;
            if (!connection.source->Read(connection.offset, pieceBytes, connection.output) ||
                connection.output.empty()) {
                return Progress::Failed;
            }
            connection.offset += connection.output.size();
            return Progress::Done;
        }
        connection.source.reset();
        connection.output = {};
        connection.sent = 0;
        GiveBack(connection);
        const auto now = Clock::now();
        if (std::exchange(connection.closeAfter, false)) {
            connection.tls->Close();
            connection.input.clear();
            connection.stage = Stage::Linger;
            connection.deadline = now + lingerTime;
        } else {
            connection.stage = Stage::Head;
            connection.deadline = now + (connection.input.empty() ? _settings.idle : _settings.head);
        }
        return Progress::Done;
    }

    void GiveBack(Connection& connection) {
        const bool large = connection.held >= trimFrom || connection.request.body.capacity() >= trimFrom;
        connection.request.body = {};
        {
            const std::scoped_lock lock(_mutex);
            _ledger.GiveBody(connection.address, std::exchange(connection.held, 0));
            _ledger.Unpromise(connection.address, std::exchange(connection.promised, 0));
        }
        if (large) malloc_trim(0);
    }

    const Settings _settings;
    AddressLedger _ledger;
    Responder _responder;
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> _tls{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
    int _poll = -1;
    int _wake = -1;
    std::thread _accepting;
    std::vector<std::thread> _workers;
    std::mutex _mutex;
    Clock::time_point _nextSweep;
    std::unordered_map<std::uint64_t, std::unique_ptr<Connection>> _connections;
    // Connections that have something to do while their address has all the workers that it may have.
    std::unordered_map<std::string, std::deque<Connection*>> _waiting;
    // Made room for, to be destroyed after the lock.
    std::vector<std::unique_ptr<Connection>> _ended;
    std::uint64_t _lastId = wakeId;
    bool _stopping = false;
};

HttpsHost::HttpsHost(const std::string& host, int port, const CertificateFiles& certificate, Responder responder,
                     const Config& config)
    : _listener(std::make_unique<Listener>(host, port, certificate, config, std::move(responder))) {}

HttpsHost::~HttpsHost() = default;

int HttpsHost::Port() const {
    return _listener->port;
}

} // namespace rz::server
