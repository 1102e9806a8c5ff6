#include "platform/net/HttpClient.h"

#include <future>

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
    host.AnswerWith([&](const Request&) { return Reply::File(source); });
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

    Files::Write(source, bytes);
    EXPECT_TRUE(client.Fetch({.url = host.Url(), .saveTo = target}).Ok());
    EXPECT_TRUE(Files::Read(target) == bytes);
}

} // namespace
} // namespace rz
