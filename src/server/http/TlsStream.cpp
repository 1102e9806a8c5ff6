#include "server/http/TlsStream.h"

#include <arpa/inet.h>
#include <poll.h>

namespace rz::server {
namespace {

using namespace std::chrono_literals;

constexpr auto handshakeTime = 10s;
constexpr auto writeTime = 30s;
constexpr auto lingerTime = 1s;
constexpr size_t flushSize = 64 << 10;

} // namespace

TlsStream::TlsStream(SSL_CTX& context, int socket) : _socket(socket), _tls(SSL_new(&context)) {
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

template <class Operation>
int TlsStream::Complete(Clock::time_point deadline, Operation operation) {
    for (;;) {
        ERR_clear_error();
        const int result = operation();
        if (result > 0) return result;
        const int reason = SSL_get_error(_tls, result);
        if (reason != SSL_ERROR_WANT_READ && reason != SSL_ERROR_WANT_WRITE) return 0;
        if (!Wait(reason == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT, deadline)) return 0;
    }
}

bool TlsStream::Handshake() {
    return _tls && Complete(Clock::now() + handshakeTime, [this] { return SSL_accept(_tls); });
}

bool TlsStream::Fill() {
    if (_unread.empty() && Flush()) {
        const int count = Complete(_deadline, [this] { return SSL_read(_tls, _input.data(), _input.size()); });
        _unread = {_input.data(), static_cast<size_t>(count)};
    }
    return !_unread.empty();
}

bool TlsStream::AwaitRequest(std::chrono::seconds patience) {
    Allow(0, patience);
    return Fill();
}

void TlsStream::Allow(size_t bytes, std::chrono::seconds time) {
    _allowance = bytes;
    _deadline = Clock::now() + time;
}

ssize_t TlsStream::read(char* bytes, size_t size) {
    if (_allowance == 0 || !Fill()) return -1;
    const size_t count = _unread.copy(bytes, std::min(size, _allowance));
    _unread.remove_prefix(count);
    _allowance -= count;
    return static_cast<ssize_t>(count);
}

ssize_t TlsStream::write(const char* bytes, size_t size) {
    _output.append(bytes, size);
    return _output.size() < flushSize || Flush() ? static_cast<ssize_t>(size) : -1;
}

bool TlsStream::Flush() {
    const bool sent = _output.empty() || Complete(Clock::now() + writeTime, [this] {
                          return SSL_write(_tls, _output.data(), static_cast<int>(_output.size()));
                      });
    _output.clear();
    return sent;
}

void TlsStream::Linger() {
    SSL_shutdown(_tls);
    shutdown(_socket, SHUT_WR);
    const auto deadline = Clock::now() + lingerTime;
    while (Wait(POLLIN, deadline) && recv(_socket, _input.data(), _input.size(), 0) > 0) {
    }
}

} // namespace rz::server

namespace rz::server {

void TlsStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (getpeername(_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

} // namespace rz::server
