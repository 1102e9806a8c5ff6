#include "server/http/HttpsHost.h"

#include <list>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/net/Protocol.h"
#include "server/http/TlsStream.h"

namespace rz::server {
namespace {

using namespace std::chrono_literals;

constexpr size_t maxConnections = 512;
constexpr size_t maxHeadBytes = 32 << 10;
constexpr auto idleTime = 15s;
constexpr auto headTime = 10s;
constexpr auto bodyTime = 60s;

// Hands each accepted socket over at once; the listener makes its own threads.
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

} // namespace

// The library parses and writes HTTP. Connections are kept here, because its own loop cannot be stopped at once,
// bounds neither heads nor chunked bodies, and serves only a handful of idle clients.
class HttpsHost::Listener : public httplib::Server {
public:
    Listener(const std::string& host, int wantedPort, const CertificateFiles& files, Responder responder)
        : _responder(std::move(responder)) {
        if (!_tls || !SSL_CTX_set_min_proto_version(_tls.get(), TLS1_2_VERSION) ||
            SSL_CTX_use_certificate_chain_file(_tls.get(), files.certificate.c_str()) != 1 ||
            SSL_CTX_use_PrivateKey_file(_tls.get(), files.key.c_str(), SSL_FILETYPE_PEM) != 1) {
            throw Error("{} and {} are not a certificate and its key", files.certificate.string(), files.key.string());
        }
        new_task_queue = [] { return new Immediately; };
        set_tcp_nodelay(true);
        set_keep_alive_timeout(idleTime.count());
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

        port = wantedPort == 0 ? bind_to_any_port(host) : bind_to_port(host, wantedPort) ? wantedPort : -1;
        if (port < 0) throw Error("Cannot listen on {}:{}: {}", host, wantedPort, std::strerror(errno));
        ::listen(svr_sock_, SOMAXCONN);
        _accepting = std::thread([this] { listen_after_bind(); });
    }

    ~Listener() override {
        const socket_t listening = svr_sock_.exchange(INVALID_SOCKET);
        ::shutdown(listening, SHUT_RDWR);
        _accepting.join();
        close(listening);
        std::unique_lock lock(_mutex);
        for (const Connection& connection : _connections) {
            if (!connection.ended) ::shutdown(connection.socket, SHUT_RDWR);
        }
        lock.unlock();
        for (Connection& connection : _connections) connection.thread.join();
    }

    int port = 0;

private:
    struct Connection {
        socket_t socket;
        std::thread thread;
        bool ended = false;
    };

    // What was found wrong before the answer travels in the request, under a name that no header can have.
    static constexpr const char* refusalKey = ":refusal";

    bool process_and_close_socket(socket_t socket) override {
        const std::scoped_lock lock(_mutex);
        _connections.remove_if([](Connection& connection) {
            if (connection.ended) connection.thread.join();
            return connection.ended;
        });
        const bool taken = _connections.size() < maxConnections && Guard([&] {
                               std::list<Connection> fresh(1);
                               fresh.front().socket = socket;
                               fresh.front().thread = std::thread(&Listener::Serve, this, std::ref(fresh.front()));
                               _connections.splice(_connections.end(), fresh);
                           });
        if (!taken) close(socket);
        return taken;
    }

    void Serve(Connection& connection) {
        Guard([&] {
            TlsStream stream(*_tls, connection.socket);
            if (!stream.Handshake()) return;
            while (stream.AwaitRequest(idleTime) && Exchange(stream)) {
            }
        });
        const std::scoped_lock lock(_mutex);
        close(connection.socket);
        connection.ended = true;
    }

    // False when the connection cannot carry another request.
    bool Exchange(TlsStream& stream) {
        bool whole = false;
        bool closed = false;
        stream.Allow(maxHeadBytes, headTime);
        const bool answered = process_request(stream, false, closed, [&](httplib::Request& in) {
            const int refusal = ReadBody(stream, in);
            whole = refusal == 0;
            if (!whole) in.headers.emplace(refusalKey, std::to_string(refusal));
            in.ranges.clear();
            in.headers.erase("Expect");
            in.headers.erase("Accept-Encoding");
        });
        if (!stream.Flush() || !answered) return false;
        if (!whole || closed) stream.Linger();
        return whole && !closed;
    }

    // 0, or the status that refuses the request.
    int ReadBody(TlsStream& stream, httplib::Request& in) const {
        if (in.method != "GET" && in.method != "POST" && in.method != "HEAD") return 405;
        if (in.has_header("Transfer-Encoding")) return 411;
        if (!in.has_header("Content-Length")) return 0;
        const auto length = Text::ToNumber<size_t>(in.get_header_value("Content-Length"));
        if (!length) return 400;
        if (*length > _responder.bodyLimit(HeadOf(in))) return 413;

        if (in.get_header_value("Expect") == "100-continue")
            stream.httplib::Stream::write("HTTP/1.1 100 Continue\r\n\r\n");
        stream.Allow(*length, bodyTime);
        std::array<char, 16 << 10> chunk;
        while (in.body.size() < *length) {
            const ssize_t count = stream.read(chunk.data(), chunk.size());
            if (count <= 0) return 400;
            in.body.append(chunk.data(), static_cast<size_t>(count));
        }
        return 0;
    }

    void Answer(const httplib::Request& in, httplib::Response& out) const {
        if (in.has_header(refusalKey)) {
            out.status = Text::ToNumber<int>(in.get_header_value(refusalKey)).value_or(400);
            // The body was not read, so the connection ends: the client must not send on it.
            out.set_header("Connection", "close");
            return;
        }
        out.status = 500;
        Guard([&] {
            Request request = HeadOf(in);
            request.body = in.body;
            const Reply reply = _responder.answer(request);
            if (reply.file.empty()) {
                out.set_content(reply.body, reply.contentType);
            } else {
                SendFile(reply, out);
            }
            out.set_header(std::string(Protocol::StatusHeader), std::to_string(reply.status));
            out.status = reply.status;
        });
    }

    Responder _responder;
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> _tls{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
    std::thread _accepting;
    std::mutex _mutex;
    std::list<Connection> _connections;
};

HttpsHost::HttpsHost(const std::string& host, int port, const CertificateFiles& certificate, Responder responder)
    : _listener(std::make_unique<Listener>(host, port, certificate, std::move(responder))) {}

HttpsHost::~HttpsHost() = default;

int HttpsHost::Port() const {
    return _listener->port;
}

} // namespace rz::server
