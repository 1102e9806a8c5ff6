#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "server/http/TlsStream.h"

namespace rz::server {
namespace {

// The address of a peer that connects from `from` to a socket listening on every IPv6 address, as the host counts it.
std::string CountedFrom(int family, const void* from, socklen_t size) {
    const int listening = socket(AF_INET6, SOCK_STREAM, 0);
    sockaddr_in6 any{.sin6_family = AF_INET6, .sin6_addr = in6addr_any};
    socklen_t length = sizeof any;
    EXPECT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&any), sizeof any), 0);
    listen(listening, 1);
    getsockname(listening, reinterpret_cast<sockaddr*>(&any), &length);
    sockaddr_storage to{};
    std::memcpy(&to, from, size);
    // The same port, on the peer's own family.
    if (family == AF_INET) reinterpret_cast<sockaddr_in&>(to).sin_port = any.sin6_port;
    if (family == AF_INET6) reinterpret_cast<sockaddr_in6&>(to).sin6_port = any.sin6_port;
    const int peer = socket(family, SOCK_STREAM, 0);
    EXPECT_EQ(connect(peer, reinterpret_cast<sockaddr*>(&to), size), 0);
    const int accepted = accept(listening, nullptr, nullptr);
    std::string counted = PeerAddress(accepted);
    for (const int descriptor : {accepted, peer, listening}) close(descriptor);
    return counted;
}

// A subscriber has a /64 of IPv6 addresses, so those count as one; an IPv4 peer of a server on IPv6 counts as itself.
TEST(PeerAddressTest, AnIpv6AddressCountsByItsPrefixAndAnIpv4OneAsItself) {
    const sockaddr_in6 loopback6{.sin6_family = AF_INET6, .sin6_addr = in6addr_loopback};
    EXPECT_EQ(CountedFrom(AF_INET6, &loopback6, sizeof loopback6), "::/64");
    const sockaddr_in loopback4{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(CountedFrom(AF_INET, &loopback4, sizeof loopback4), "127.0.0.1");
}

} // namespace
} // namespace rz::server
