/*
 * Runs OpenSSL over a non-blocking socket and shows the HTTP library a stream that lives in
 * memory. Handshake, ReadSome and SendSome do the network's work and report what to wait for. The
 * library's read takes from the head that Present was given, and its write gathers text for
 * TakeWritten, so neither touches the socket. Handshake must be Done before bytes are moved.
 */
#include "server/http/TlsStream.h"

#include <arpa/inet.h>

namespace rz::server {
namespace {

constexpr size_t readSize = 64 << 10;
// What the library may write of its own, which is only ever a short refusal.
constexpr size_t mostWritten = 16 << 10;

} // namespace

TlsStream::TlsStream(SSL_CTX& context, int socket) : _socket(socket), _tls(SSL_new(&context)) {
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
    // SSL_new may give null; Handshake then reports Failed, and SSL_free takes a null.
    if (_tls) SSL_set_fd(_tls, socket);
}

TlsStream::~TlsStream() {
    SSL_free(_tls);
}

// SSL_get_error also looks at the thread's error queue, so each caller clears it first: an error
// left by another connection would make a mere wait look like a failure.
TlsStream::Progress TlsStream::Failure(int result) const {
    switch (SSL_get_error(_tls, result)) {
        case SSL_ERROR_WANT_READ: return Progress::WantRead;
        case SSL_ERROR_WANT_WRITE: return Progress::WantWrite;
        default: return Progress::Failed;
    }
}

TlsStream::Progress TlsStream::Handshake() {
    if (!_tls) return Progress::Failed;
    ERR_clear_error();
    const int result = SSL_accept(_tls);
    return result > 0 ? Progress::Done : Failure(result);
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
        progress = Failure(count);
        break;
    }
    // Bytes that came before a wait or a failure are reported as Done; the next call meets that
    // condition again.
    return into.size() > before ? Progress::Done : progress;
}

TlsStream::Progress TlsStream::SendSome(std::string_view bytes, size_t& sent) {
    while (sent < bytes.size()) {
        ERR_clear_error();
        const int count =
            SSL_write(_tls, bytes.data() + sent, static_cast<int>(std::min(bytes.size() - sent, readSize)));
        // OpenSSL wants a waiting write repeated with the same arguments; as `sent` has not moved,
        // the next call makes the same piece.
        if (count <= 0) return Failure(count);
        sent += static_cast<size_t>(count);
    }
    return Progress::Done;
}

ssize_t TlsStream::read(char* bytes, size_t size) {
    if (_unread.empty()) return -1;
    const size_t count = _unread.copy(bytes, size);
    _unread.remove_prefix(count);
    return static_cast<ssize_t>(count);
}

ssize_t TlsStream::write(const char* bytes, size_t size) {
    if (_discarding) return static_cast<ssize_t>(size);
    if (_written.size() + size > mostWritten) return -1;
    _written.append(bytes, size);
    return static_cast<ssize_t>(size);
}

void TlsStream::Close() {
    // The TLS close notice has to go out before the write half is shut; the read half stays open.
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
        return text;
    }
    if (address.ss_family != AF_INET6) return "";
    in6_addr bytes = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
    if (IN6_IS_ADDR_V4MAPPED(&bytes)) {
        inet_ntop(AF_INET, &bytes.s6_addr[12], text, sizeof text);
        return text;
    }
    // The lower eight bytes are zeroed so that addresses of one /64 give one text.
    std::fill(std::begin(bytes.s6_addr) + 8, std::end(bytes.s6_addr), 0);
    inet_ntop(AF_INET6, &bytes, text, sizeof text);
    return std::string(text) + "/64";
}

} // namespace rz::server
