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
#include "server/http/TlsStream.h"

namespace rz::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr size_t maxHeadBytes = 32 << 10;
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

void SendFile(const Reply& reply, httplib::Response& out) {
    const auto file = std::make_shared<std::ifstream>(reply.file, std::ios::binary | std::ios::ate);
    if (!*file) throw Error("Cannot read {}", reply.file.string());
    const auto size = static_cast<size_t>(file->tellg());
    if (size == 0) return;
    out.set_content_provider(size, reply.contentType, [file](size_t offset, size_t left, httplib::DataSink& sink) {
        std::string chunk(std::min<size_t>(left, 128 << 10), '\0');
        file->seekg(static_cast<std::streamoff>(offset));
        return file->read(chunk.data(), std::ssize(chunk)) && sink.write(chunk.data(), chunk.size());
    });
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
          floor(Positive(config, Limits::FloorBytesPerSecond)),
          retryAfter(Positive(config, Limits::RetryAfterSeconds)),
          handshake(Positive(config, Limits::HandshakeSeconds)),
          head(Positive(config, Limits::HeadSeconds)),
          idle(Positive(config, Limits::IdleSeconds)) {}

    AddressLedger::Rules rules;
    size_t workers;
    size_t floor;
    size_t retryAfter;
    std::chrono::seconds handshake;
    std::chrono::seconds head;
    std::chrono::seconds idle;
};

// In the watch while `watched`, otherwise served by one worker.
struct Connection {
    enum class Stage { Handshake, Head, Body, Linger };

    ~Connection() {
        tls.reset();
        close(socket);
    }

    std::uint64_t id = 0;
    int socket = -1;
    std::string address;
    std::unique_ptr<TlsStream> tls;
    Stage stage = Stage::Handshake;
    // What has come and is not taken yet: a head, and whatever follows it.
    std::string input;
    std::string head;
    std::string body;
    size_t length = 0;
    // "STATUS" or "STATUS RETRY-AFTER" when the request is refused.
    std::string refusal;
    // Of the bodies' allowance.
    size_t held = 0;
    Clock::time_point deadline;
    Clock::time_point bodyStart;
    // What it waits for in the watch.
    std::uint32_t awaited = EPOLLIN;
    bool watched = false;
};

} // namespace

// The library parses and writes HTTP; connections are kept here, because its own loop holds a thread for each,
// cannot be stopped at once and bounds neither heads nor chunked bodies.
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
        new_task_queue = [] { return new Immediately; };
        set_tcp_nodelay(true);
        set_keep_alive_timeout(_settings.idle.count());
        set_keep_alive_max_count(std::numeric_limits<int>::max());
        // The library's default would let a second server share the port.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            fcntl(socket, F_SETFD, FD_CLOEXEC);
        });
        set_pre_routing_handler([this](const httplib::Request& in, httplib::Response& out) {
            Answer(in, out);
            return HandlerResponse::Handled;
        });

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
            // Wakes the workers that wait on a peer.
            for (const auto& [id, connection] : _connections) ::shutdown(connection->socket, SHUT_RDWR);
        }
        // Never read, so that it wakes every worker.
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(_wake, &one, sizeof one);
        for (std::thread& worker : _workers) worker.join();
        _connections.clear();
        close(_poll);
        close(_wake);
    }

    int port = 0;

private:
    // What was decided before the answer travels in the request, under names that no header can have.
    static constexpr const char* refusalKey = ":refusal";
    static constexpr const char* waitingKey = ":waiting";

    bool process_and_close_socket(socket_t socket) override {
        const std::string address = PeerAddress(socket);
        const auto now = Clock::now();
        const std::scoped_lock lock(_mutex);
        const std::optional<std::string> refusal =
            _stopping ? std::optional<std::string>("stopping") : _ledger.Open(address, now);
        if (refusal) {
            _ledger.Refused(address, *refusal, now);
            close(socket);
            return false;
        }
        auto connection = std::make_unique<Connection>();
        connection->id = ++_lastId;
        connection->socket = socket;
        connection->address = address;
        connection->tls = std::make_unique<TlsStream>(*_tls, socket, _settings.floor);
        connection->deadline = now + _settings.handshake;
        connection->watched = true;
        epoll_event event{EPOLLIN | EPOLLONESHOT, {.u64 = connection->id}};
        if (epoll_ctl(_poll, EPOLL_CTL_ADD, socket, &event) != 0) {
            _ledger.Close(address);
            return false;
        }
        _connections.emplace(connection->id, std::move(connection));
        return true;
    }

    // Removes it from the watch and the books; the caller destroys it after the lock.
    std::unique_ptr<Connection> Take(Connection& connection) {
        epoll_ctl(_poll, EPOLL_CTL_DEL, connection.socket, nullptr);
        _ledger.GiveBody(connection.address, std::exchange(connection.held, 0));
        _ledger.Close(connection.address);
        const auto found = _connections.find(connection.id);
        std::unique_ptr<Connection> taken = std::move(found->second);
        _connections.erase(found);
        return taken;
    }

    bool Expired(const Connection& connection, Clock::time_point now) const {
        if (now >= connection.deadline) return true;
        if (connection.stage != Connection::Stage::Body) return false;
        const double paced = std::chrono::duration<double>(now - connection.bodyStart - _settings.head).count();
        return paced > 0 && static_cast<double>(connection.body.size()) < paced * static_cast<double>(_settings.floor);
    }

    // Each worker waits on the watch itself, which wakes one of them for each connection whose peer has spoken; and
    // now and then one of them closes the connections that ran out of time.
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
                    if (found != _connections.end() && found->second->watched) ready = found->second.get();
                }
                if (ready) {
                    ready->watched = false;
                    // It waits its turn, ready, until one of its address's workers is done.
                    if (!_ledger.TakeWorker(ready->address))
                        _waiting[ready->address].push_back(std::exchange(ready, nullptr));
                }
                if (const auto now = Clock::now(); now >= _nextSweep) {
                    _nextSweep = now + sweepEvery;
                    std::vector<Connection*> expired;
                    for (auto& [id, connection] : _connections) {
                        if (connection->watched && Expired(*connection, now)) expired.push_back(connection.get());
                    }
                    for (Connection* connection : expired) ended.push_back(Take(*connection));
                    _ledger.Sweep(now);
                }
            }
            ended.clear();
            if (ready) Serve(*ready);
        }
    }

    void Serve(Connection& connection) {
        std::optional<std::uint32_t> awaited;
        Guard([&] { awaited = Step(connection); });
        const std::string address = connection.address;
        std::unique_ptr<Connection> ended;
        std::unique_ptr<Connection> next;
        const std::scoped_lock lock(_mutex);
        _ledger.GiveWorker(address);
        connection.awaited = awaited.value_or(0);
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
        connection.watched = true;
        return !_stopping && epoll_ctl(_poll, EPOLL_CTL_MOD, connection.socket, &event) == 0;
    }

    // Moves the connection on as far as what has come allows. The events to wait for, or none to close it.
    std::optional<std::uint32_t> Step(Connection& connection) {
        using enum Connection::Stage;
        using Progress = TlsStream::Progress;
        for (;;) {
            Progress progress = Progress::Done;
            switch (connection.stage) {
                case Handshake:
                    progress = connection.tls->Handshake();
                    if (progress == Progress::Done) {
                        connection.stage = Head;
                        connection.deadline = Clock::now() + _settings.head;
                    }
                    break;
                case Head:
                    if (const size_t end = connection.input.find("\r\n\r\n"); end != std::string::npos) {
                        connection.head.assign(connection.input, 0, end + 4);
                        if (!Exchange(connection, true)) return std::nullopt;
                    } else if (connection.input.size() > maxHeadBytes) {
                        // The library refuses a head that ends before its blank line.
                        connection.head = connection.input;
                        if (!Exchange(connection, true)) return std::nullopt;
                    } else {
                        const bool fresh = connection.input.empty();
                        progress =
                            connection.tls->ReadSome(connection.input, maxHeadBytes + 1 - connection.input.size());
                        if (fresh && progress == Progress::Done) connection.deadline = Clock::now() + _settings.head;
                    }
                    break;
                case Body:
                    if (connection.body.size() >= connection.length) {
                        if (!Exchange(connection, false)) return std::nullopt;
                    } else {
                        progress =
                            connection.tls->ReadSome(connection.body, connection.length - connection.body.size());
                    }
                    break;
                case Linger: {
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

    // 0, or what refuses the request; a body that it lets in is counted against the address from here on.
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
        const std::scoped_lock lock(_mutex);
        if (*length > 0 && !_ledger.TakeBody(connection.address, *length)) {
            _ledger.Refused(connection.address, fmt::format("no room for a body of {} bytes", *length), now);
            return fmt::format("503 {}", _settings.retryAfter);
        }
        connection.length = *length;
        connection.held = *length;
        return "";
    }

    // Gives the head to the library. The first time, the request is judged, and it is not answered while its body
    // has yet to come. False when the connection is to be closed at once.
    bool Exchange(Connection& connection, bool first) {
        bool judged = !first;
        bool waiting = false;
        bool closed = false;
        bool continueAsked = false;
        connection.tls->Present(connection.head);
        const bool answered = process_request(*connection.tls, false, closed, [&](httplib::Request& in) {
            if (first) {
                judged = true;
                connection.length = 0;
                connection.refusal = Judge(connection, in);
                if (connection.refusal.empty()) {
                    const size_t after = connection.head.size();
                    const size_t there = std::min(connection.length, connection.input.size() - after);
                    connection.body.reserve(connection.length);
                    connection.body.assign(connection.input, after, there);
                    connection.input.erase(0, after + there);
                    waiting = connection.body.size() < connection.length;
                }
            }
            if (!connection.refusal.empty()) {
                in.headers.emplace(refusalKey, connection.refusal);
            } else if (waiting) {
                in.headers.emplace(waitingKey, "");
                if (in.get_header_value("Expect") == "100-continue") continueAsked = true;
                connection.tls->Discard(true);
            } else {
                in.body = std::move(connection.body);
            }
            in.ranges.clear();
            in.headers.erase("Expect");
            in.headers.erase("Accept-Encoding");
        });
        connection.tls->Discard(false);
        const auto now = Clock::now();
        if (waiting) {
            connection.stage = Connection::Stage::Body;
            connection.bodyStart = now;
            connection.deadline = now + _settings.head + std::chrono::seconds(connection.length / _settings.floor + 1);
            if (continueAsked) {
                connection.tls->httplib::Stream::write("HTTP/1.1 100 Continue\r\n\r\n");
                return connection.tls->Flush();
            }
            return true;
        }
        GiveBack(connection);
        if (!connection.tls->Flush() || !answered) return false;
        if (!judged || !connection.refusal.empty() || closed) {
            connection.tls->Close();
            connection.input.clear();
            connection.stage = Connection::Stage::Linger;
            connection.deadline = now + lingerTime;
        } else {
            connection.stage = Connection::Stage::Head;
            connection.deadline = now + (connection.input.empty() ? _settings.idle : _settings.head);
        }
        return true;
    }

    void GiveBack(Connection& connection) {
        const bool large = connection.length >= trimFrom;
        connection.body = {};
        connection.length = 0;
        {
            const std::scoped_lock lock(_mutex);
            _ledger.GiveBody(connection.address, std::exchange(connection.held, 0));
        }
        if (large) malloc_trim(0);
    }

    void Answer(const httplib::Request& in, httplib::Response& out) const {
        if (in.has_header(waitingKey)) return;
        if (in.has_header(refusalKey)) {
            const std::string refusal = in.get_header_value(refusalKey);
            const size_t space = refusal.find(' ');
            out.status = Text::ToNumber<int>(refusal.substr(0, space)).value_or(400);
            if (space != std::string::npos) out.set_header("Retry-After", refusal.substr(space + 1));
            out.set_header(std::string(Protocol::StatusHeader), std::to_string(out.status));
            out.set_content(Json(Json::Object{{"error", ReasonOf(out.status)}}).Write(), "application/json");
            // The body was not read, so the connection ends: the client must not send on it.
            out.set_header("Connection", "close");
            return;
        }
        out.status = 500;
        Guard([&] {
            Request request = HeadOf(in);
            // The library's request is ours until the answer is written, and its body is not read again.
            request.body = std::move(const_cast<std::string&>(in.body));
            const Reply reply = _responder.answer(request);
            if (reply.file.empty()) {
                out.set_content(reply.body, reply.contentType);
            } else {
                SendFile(reply, out);
            }
            out.set_header(std::string(Protocol::StatusHeader), std::to_string(reply.status));
            if (reply.retryAfter > 0) out.set_header("Retry-After", std::to_string(reply.retryAfter));
            out.status = reply.status;
        });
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
