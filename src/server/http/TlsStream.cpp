#include "server/http/TlsStream.h"

#include <arpa/inet.h>
#include <poll.h>

namespace rz::server {
namespace {

using namespace std::chrono_literals;

constexpr auto writeGrace = 5s;
constexpr size_t flushSize = 64 << 10;
constexpr size_t readSize = 64 << 10;

} // namespace

TlsStream::TlsStream(SSL_CTX& context, int socket, size_t floorBytesPerSecond)
    : _socket(socket), _tls(SSL_new(&context)), _floor(std::max<size_t>(1, floorBytesPerSecond)) {
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
    if (_tls) SSL_set_fd(_tls, socket);
}

TlsStream::~TlsStream() {
    SSL_free(_tls);
}

bool TlsStream::Wait(short events, Clock::time_point deadline) const {
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd watched{_socket, events, 0};
        const int ready = poll(&watched, 1, static_cast<int>(left));
        if (ready >= 0 || errno != EINTR) return ready > 0;
    }
}

TlsStream::Progress TlsStream::Handshake() {
    if (!_tls) return Progress::Failed;
    ERR_clear_error();
    const int result = SSL_accept(_tls);
    if (result > 0) return Progress::Done;
    switch (SSL_get_error(_tls, result)) {
        case SSL_ERROR_WANT_READ: return Progress::WantRead;
        case SSL_ERROR_WANT_WRITE: return Progress::WantWrite;
        default: return Progress::Failed;
    }
}

TlsStream::Progress TlsStream::ReadSome(std::string& into, size_t most) {
    const size_t before = into.size();
    Progress progress = Progress::Done;
    while (into.size() - before < most) {
        const size_t at = into.size();
        const size_t wanted = std::min(readSize, most - (at - before));
        into.resize(at + wanted);
        ERR_clear_error();
        const int count = SSL_read(_tls, into.data() + at, static_cast<int>(wanted));
        into.resize(at + static_cast<size_t>(std::max(count, 0)));
        if (count > 0) continue;
        const int reason = SSL_get_error(_tls, count);
        progress = reason == SSL_ERROR_WANT_READ    ? Progress::WantRead
                   : reason == SSL_ERROR_WANT_WRITE ? Progress::WantWrite
                                                    : Progress::Failed;
        break;
    }
    return into.size() > before ? Progress::Done : progress;
}

ssize_t TlsStream::read(char* bytes, size_t size) {
    if (_unread.empty()) return -1;
    const size_t count = _unread.copy(bytes, size);
    _unread.remove_prefix(count);
    return static_cast<ssize_t>(count);
}

ssize_t TlsStream::write(const char* bytes, size_t size) {
    if (_discarding) return static_cast<ssize_t>(size);
    _output.append(bytes, size);
    return _output.size() < flushSize || Flush() ? static_cast<ssize_t>(size) : -1;
}

// A reader slower than the floor is let go, so that it cannot hold a thread for long.
bool TlsStream::Flush() {
    const auto deadline = Clock::now() + writeGrace + std::chrono::seconds(_output.size() / _floor);
    std::string_view left = _output;
    while (!left.empty()) {
        ERR_clear_error();
        const int count = SSL_write(_tls, left.data(), static_cast<int>(left.size()));
        if (count > 0) {
            left.remove_prefix(static_cast<size_t>(count));
            continue;
        }
        const int reason = SSL_get_error(_tls, count);
        if (reason != SSL_ERROR_WANT_READ && reason != SSL_ERROR_WANT_WRITE) break;
        if (!Wait(reason == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT, deadline)) break;
    }
    _output.clear();
    return left.empty();
}

void TlsStream::Close() {
    SSL_shutdown(_tls);
    shutdown(_socket, SHUT_WR);
}

void TlsStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    ip = PeerAddress(_socket);
    port = 0;
}

std::string PeerAddress(int socket) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return "";
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof text);
    } else if (address.ss_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, text, sizeof text);
    }
    return text;
}

} // namespace rz::server
