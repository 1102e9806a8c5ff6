#pragma once

#include <httplib.h>

#include <chrono>

namespace rz::server {

// The TLS side of one connection, on that connection's thread; it does not own the socket. What a peer may send
// is rationed in bytes and in time, so that an endless or a dribbled request ends by itself.
class TlsStream : public httplib::Stream {
public:
    TlsStream(SSL_CTX& context, int socket);
    TlsStream(const TlsStream&) = delete;
    TlsStream& operator=(const TlsStream&) = delete;
    ~TlsStream() override;

    bool Handshake();
    // False when the peer left or stayed silent.
    bool AwaitRequest(std::chrono::seconds patience);
    void Allow(size_t bytes, std::chrono::seconds time);
    // Small writes are gathered, so that a reply leaves as one packet.
    bool Flush();
    // Reads on for a moment: closing over unread bytes would reset the connection and lose the reply.
    void Linger();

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
    // Repeats a call of the library until it goes through. Its result, or 0 on failure.
    template <class Operation>
    int Complete(Clock::time_point deadline, Operation operation);
    bool Fill();

    int _socket;
    SSL* _tls;
    std::array<char, 16 << 10> _input;
    std::string_view _unread;
    std::string _output;
    size_t _allowance = 0;
    Clock::time_point _deadline;
};

} // namespace rz::server
