#pragma once

#include <httplib.h>

#include <chrono>

namespace rz::server {

// The TLS side of one connection, on whichever thread serves it at the time; it does not own the socket, which it
// makes non-blocking. Reads never wait, so that a silent peer holds no thread: the host waits for the socket instead.
// Writes wait, within a time that grows with what is sent.
class TlsStream : public httplib::Stream {
public:
    enum class Progress { Done, WantRead, WantWrite, Failed };

    TlsStream(SSL_CTX& context, int socket, size_t floorBytesPerSecond);
    TlsStream(const TlsStream&) = delete;
    TlsStream& operator=(const TlsStream&) = delete;
    ~TlsStream() override;

    Progress Handshake();
    // Appends what has arrived, `most` bytes at most. Done when something came.
    Progress ReadSome(std::string& into, size_t most);
    // What the library reads as the request: a head that has been read already.
    void Present(std::string_view head) { _unread = head; }
    // While on, what the library writes is dropped.
    void Discard(bool on) { _discarding = on; }
    // Small writes are gathered, so that a reply leaves as one packet.
    bool Flush();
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
    using Clock = std::chrono::steady_clock;

    bool Wait(short events, Clock::time_point deadline) const;

    int _socket;
    SSL* _tls;
    size_t _floor;
    std::string_view _unread;
    std::string _output;
    bool _discarding = false;
};

// The peer's address as text, empty when unknown.
std::string PeerAddress(int socket);

} // namespace rz::server
