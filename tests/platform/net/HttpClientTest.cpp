#include "platform/net/HttpClient.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <thread>

#include "platform/net/Protocol.h"
#include "platform/net/Reachability.h"
#include "support/EngineTest.h"
#include "support/ScriptedHost.h"

namespace rz {
namespace {

using server::Reply;
using server::Request;
using testing::HasSubstr;

class HttpClientTest : public LoggingTest {
protected:
    HttpClientTest() { client.Trust(host.CertificatePem()); }

    TemporaryFolder folder;
    ScriptedHost host;
    HttpClient client;
};

TEST_F(HttpClientTest, SendsNothingToAServerThatItCannotVerify) {
    const ScriptedHost other;
    HttpClient stranger;
    EXPECT_FALSE(stranger.Fetch({host.Url()}).Ok());
    stranger.Trust(other.CertificatePem());
    EXPECT_FALSE(stranger.Fetch({host.Url()}).Ok());

    // Trusted, but made out to another name.
    const server::HttpsHost misnamed("127.0.0.2", 0, server::ProvideCertificate(folder.Location(), {}), {});
    client.Trust(Files::Read(folder / "cert.pem"));
    EXPECT_THAT(client.Fetch({fmt::format("https://127.0.0.2:{}/", misnamed.Port())}).error, HasSubstr("certificate"));

    EXPECT_FALSE(client.Fetch({"file:///etc/passwd"}).Ok());
    EXPECT_FALSE(client.Fetch({host.Url(), {{"X-Nick", "a\r\nX-Evil: 1"}}}).Ok());
    EXPECT_TRUE(host.TakeRequests().empty());
    EXPECT_TRUE(client.Fetch({host.Url()}).Ok());
}

TEST_F(HttpClientTest, GivesUpOnASlowServerAndWhenTheNetworkGoes) {
    std::promise<void> release;
    host.AnswerWith([released = release.get_future().share()](const Request&) {
        released.wait();
        return Reply(1);
    });
    EXPECT_TRUE(client.Fetch({.url = host.Url(), .timeoutSeconds = 0.2}).timedOut);

    auto waiting = std::async([&] { return client.Fetch({host.Url()}); });
    Reachability::Set(false);
    EXPECT_THAT(waiting.get().error, HasSubstr("unreachable"));
    Reachability::Set(true);
    release.set_value();
}

TEST_F(HttpClientTest, ADownloadAppearsWholeOrNotAtAll) {
    const Path source = folder / "source", target = folder / "to/file";
    const std::string bytes(32 << 20, 'x');
    Files::Write(source, bytes);
    Files::Write(target, "old");
    // Each answer starts whole; the progress of a cut-off download shortens it halfway, every time it is asked.
    std::atomic<int> asked = 0;
    host.AnswerWith([&](const Request&) {
        ++asked;
        Files::Write(source, bytes);
        return Reply::File(source);
    });
    const auto targetIsUntouched = [&] {
        return Files::Read(target) == "old" &&
               std::ranges::distance(std::filesystem::directory_iterator(target.parent_path())) == 1;
    };

    EXPECT_EQ(client.Fetch({.url = host.Url(), .maxBytes = 1000, .saveTo = target}).error, "The reply is too large");
    EXPECT_TRUE(targetIsUntouched());

    std::promise<HttpResponse> cutOff;
    client.Send(
        {.url = host.Url(), .saveTo = target}, [&](HttpResponse response) { cutOff.set_value(response); },
        [&](std::uint64_t) { std::filesystem::resize_file(source, 0); });
    EXPECT_FALSE(cutOff.get_future().get().Ok());
    EXPECT_TRUE(targetIsUntouched());
    EXPECT_GT(asked, 2);

    EXPECT_TRUE(client.Fetch({.url = host.Url(), .saveTo = target}).Ok());
    EXPECT_TRUE(Files::Read(target) == bytes);
}

// Plain HTTP on loopback. It answers the first request of each connection and keeps the connection, then reads the
// next one and hangs up without a word, as a connection that dies under a kept-alive request. The first `silent`
// connections it hangs up at once, as a link that loses a request or its answer.
class HangingUpHost {
public:
    // The first `silent` connections hear the request out and hang up, saying nothing or, if `cut`, half an answer.
    explicit HangingUpHost(int silent = 0, bool cut = false) : _silent(silent), _cut(cut) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (bind(_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(_listener, 8) != 0 ||
            getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw Error("Cannot listen");
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { Serve(); });
    }
    ~HangingUpHost() {
        shutdown(_listener, SHUT_RDWR);
        _thread.join();
        close(_listener);
        for (const int connection : _connections) shutdown(connection, SHUT_RDWR);
        _serving.clear();
        for (const int connection : _connections) close(connection);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/", _port); }
    std::atomic<int> posts = 0;

private:
    void Serve() {
        for (int connection; (connection = accept(_listener, nullptr, nullptr)) >= 0;) {
            const std::scoped_lock lock(_mutex);
            _connections.push_back(connection);
            const bool silent = _silent-- > 0;
            _serving.emplace_back([this, connection, silent] {
                if (silent) {
                    const std::string_view half = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nok";
                    if (ReadRequest(connection) && _cut) (void)!write(connection, half.data(), half.size());
                } else if (ReadRequest(connection)) {
                    const std::string_view answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
                    if (write(connection, answer.data(), answer.size()) > 0) ReadRequest(connection);
                }
                shutdown(connection, SHUT_RDWR);
            });
        }
    }

    bool ReadRequest(int connection) {
        std::string bytes;
        char buffer[4096];
        size_t end = std::string::npos;
        while ((end = bytes.find("\r\n\r\n")) == std::string::npos) {
            const ssize_t count = read(connection, buffer, sizeof buffer);
            if (count <= 0) return false;
            bytes.append(buffer, static_cast<size_t>(count));
        }
        const size_t length = bytes.find("Content-Length: ");
        const size_t body = length == std::string::npos ? 0 : std::stoul(bytes.substr(length + 16));
        while (bytes.size() < end + 4 + body) {
            const ssize_t count = read(connection, buffer, sizeof buffer);
            if (count <= 0) return false;
            bytes.append(buffer, static_cast<size_t>(count));
        }
        if (bytes.starts_with("POST")) ++posts;
        return true;
    }

    int _listener = socket(AF_INET, SOCK_STREAM, 0);
    int _port = 0;
    int _silent;
    bool _cut;
    std::mutex _mutex;
    std::vector<int> _connections;
    std::vector<std::jthread> _serving;
    std::thread _thread;
};

// A kept-alive connection that dies makes the library send again; only a request with a key may be sent twice.
// One without is lost, as it would be on a connection of its own.
TEST_F(HttpClientTest, APostIsSentTwiceOnlyWhenItCarriesItsKey) {
    for (const bool keyed : {false, true}) {
        HangingUpHost hanging;
        HttpClient own;
        ASSERT_TRUE(own.Fetch({hanging.Url()}).Ok());
        HttpHeaders headers;
        if (keyed) headers[Protocol::RequestKeyHeader] = "k1";
        const HttpResponse posted = own.Fetch({hanging.Url(), headers, "{}"});
        EXPECT_EQ(posted.Ok(), keyed) << posted.error;
        EXPECT_EQ(hanging.posts, keyed ? 2 : 1) << keyed;
    }
}

// A request that got no whole answer is sent again, a few times, if repeating it cannot act twice; any other is sent
// once.
TEST_F(HttpClientTest, OnlyARepeatableRequestIsSentAgainWhenLostOnTheWay) {
    struct Case {
        const char* what;
        int silent;
        bool post, keyed, repeatable, arrives;
        int posts;
        bool cut = false;
    };
    for (const Case& c :
         {Case{"a read", 2, false, false, false, true, 0}, Case{"a keyed post", 3, true, true, false, true, 4},
          Case{"a post that changes nothing", 1, true, false, true, true, 2},
          Case{"a plain post", 1, true, false, false, false, 1},
          Case{"a read lost five times", 5, false, false, false, false, 0},
          Case{"a read cut halfway", 2, false, false, false, true, 0, true},
          Case{"a keyed post cut halfway", 1, true, true, false, true, 2, true},
          Case{"a plain post cut halfway", 1, true, false, false, false, 1, true}}) {
        HangingUpHost hanging(c.silent, c.cut);
        HttpClient own;
        HttpRequest request{hanging.Url()};
        if (c.post) request.body = "{}";
        if (c.keyed) request.headers[Protocol::RequestKeyHeader] = "k1";
        request.repeatable = c.repeatable;
        const HttpResponse response = own.Fetch(request);
        EXPECT_EQ(response.Ok(), c.arrives) << c.what << ": " << response.error;
        EXPECT_EQ(hanging.posts, c.posts) << c.what;
    }
}

} // namespace
} // namespace rz
