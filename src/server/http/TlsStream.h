#pragma once

#include <httplib.h>
#include <openssl/ssl.h>

#include <string>
#include <utility>

namespace rz::server {

// The TLS side of one connection, on whichever thread serves it at the time; it does not own the socket, which it
// makes non-blocking. Neither reads nor sends ever wait, so that a silent peer, or one that takes nothing, holds no
// thread: the host waits for the socket instead.
class TlsStream : public httplib::Stream {
public:
    enum class Progress { Done, WantRead, WantWrite, Failed };

    TlsStream(SSL_CTX& context, int socket);
    TlsStream(const TlsStream&) = delete;
    TlsStream& operator=(const TlsStream&) = delete;
    ~TlsStream() override;

    Progress Handshake();
    // Appends what has arrived, `most` bytes at most. Done when something came.
    Progress ReadSome(std::string& into, size_t most);
    // Sends what it can of `bytes` from `sent` on, which it moves on. Done when all is sent. `bytes` must not change
    // until then.
    Progress SendSome(std::string_view bytes, size_t& sent);
    // What the library reads as the request: a head that has been read already.
    void Present(std::string_view head) { _unread = head; }
    // While on, what the library writes is dropped.
    void Discard(bool on) { _discarding = on; }
    // What the library wrote, such as its refusal of a head that it cannot read.
    std::string TakeWritten() { return std::exchange(_written, {}); }
    // Says that nothing more will be sent; the peer's last bytes are still to be drained.
    void Close();

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return _socket; }

private:
    Progress Failure(int result) const;

    int _socket;
    SSL* _tls;
    std::string_view _unread;
    std::string _written;
    bool _discarding = false;
};

// The peer's address as the host counts it: an IPv4 address as text, also when it comes mapped into IPv6, and an
// IPv6 address by its /64, which one subscriber usually has whole. Empty when unknown.
std::string PeerAddress(int socket);

} // namespace rz::server
