/*
 * Tests the server as a host: which bundle files it gives out, how it turns away malformed
 * requests, whether pipelined and large answers arrive whole, and that its port cannot be shared.
 * Well-formed requests go through the fixture's HTTP client, while SendRaw passes exact bytes
 * through the openssl tool, for requests that a proper client would not send.
 */
#include <fmt/format.h>

#include "support/ServerTest.h"

namespace rz::server {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

class HostTest : public ServerTest {
protected:
    // Speaks TLS to the server, with none of an HTTP client's manners. Returns all that it answers.
    std::string SendRaw(const std::string& bytes) {
        const TemporaryFolder folder;
        Files::Write(folder / "in", bytes);
        const std::string url = server->Url();
        const std::string command = fmt::format("openssl s_client -quiet -connect {0} <{1}/in >{1}/out 2>/dev/null",
                                                url.substr(8, url.size() - 9), folder.Location().string());
        [[maybe_unused]] const int status = std::system(command.c_str());
        return Files::Read(folder / "out");
    }
};

TEST_F(HostTest, ServesTheNewestBundlesAndNothingOutsideTheirFolder) {
    EXPECT_EQ(StatusOf(nobody, "GetBundlesLink"), 404);
    // Versions compare as numbers: as text, "9" would beat "10", and "notes" both. Each manifest
    // holds its version's name, so a body tells which one was served.
    for (const char* version : {"9", "10", "notes"})
        Files::Write(bundleFolder / version / "Android/manifest.dat", version);
    // Version 11 has no manifest.dat, so it must not be offered although its number is the
    // highest.
    Files::Write(bundleFolder / "11/Android/half_1", "not published yet");
    std::filesystem::create_directory_symlink(serverFolder.Location(), bundleFolder / "link");
    EXPECT_EQ(Send("GetBundlesLink", {}).body, "10");
    EXPECT_EQ(Send("/bundles/10/Android/manifest.dat", {}).body, "10");

    const std::string key = (serverFolder / "key.pem").string();
    const std::string sibling = "%2F" + serverFolder.Location().filename().string() + "%2Fkey.pem";
    // In turn: an absolute path, an encoded "../" to the server's own folder, a symbolic link
    // leading there, a folder in place of a file, and an encoded zero byte.
    for (const std::string& path :
         std::vector<std::string>{key, "%2e%2e" + sibling, "link/key.pem", "10/Android", "10%00"}) {
        EXPECT_EQ(Send("/bundles/" + path, {}).status, 404) << path;
    }
}

TEST_F(HostTest, RefusesWhatIsNotHttpOrHasNoEndAndStaysUp) {
    const std::string post = "POST /ruziruza_test/GetBan.php HTTP/1.1\r\n";
    const std::string ban = R"({"DeviceID":"phone"})";
    // The body is exactly 20 bytes long. With lengths of 20 and 2, one reader would take all of it
    // and another would see 18 bytes of a next request. The case with \0 needs its s suffix, or
    // the string would end at that byte.
    const std::pair<std::string, const char*> cases[] = {
        {"\x01\x02 rubbish\r\n\r\n", "400"},
        {post + "X: " + std::string(100'000, 'x'), "400"},
        {post + "Content-Length: -1\r\n\r\n", "400"},
        {post + "Content-Length: 99999999999\r\n\r\n", "413"},
        {post + "Transfer-Encoding: chunked\r\n\r\nffffffff\r\n", "411"},
        // Heads that two readers could take for different requests, each of which one would answer with 200.
        {post + "Content-Length: 20\r\nContent-Length: 2\r\n\r\n" + ban, "400"},
        {post + "X-Fine: yes\r\nno colon\r\nContent-Length: 20\r\n\r\n" + ban, "400"},
        {post + "X-Name: a\0b\r\nContent-Length: 20\r\n\r\n"s + ban, "400"},
        {post + "X-Folded: a\r\n b\r\nContent-Length: 20\r\n\r\n" + ban, "400"},
        {post + "X-Bare: a\nContent-Length: 20\r\n\r\n" + ban, "400"},
        {"DELETE /bundles/1 HTTP/1.1\r\n\r\n", "405"},
    };
    for (const auto& [bytes, status] : cases) {
        EXPECT_THAT(SendRaw(bytes), HasSubstr(std::string("HTTP/1.1 ") + status)) << bytes.substr(0, 70);
    }
    EXPECT_EQ(StatusOf(ana, "GetNickAndClub"), 200);
}

// Each answer of a pipeline comes in its turn, and a large one is sent in pieces from where it lies: a save from the
// database, a bundle from its file.
TEST_F(HostTest, AnswersComeInTurnAndWholeWhateverTheirSize) {
    const std::string ask =
        "POST /ruziruza_test/GetBan.php HTTP/1.1\r\nContent-Length: 20\r\n\r\n{\"DeviceID\":\"phone\"}";
    std::string asks;
    // More than a head's limit in one write.
    for (int i = 0; i < 1000; ++i) asks += ask;
    // The last request differs on purpose: its 404 shows that the answers kept their order, and
    // its "Connection: close" lets SendRaw return.
    const std::string answers = SendRaw(asks + "GET /bundles/9/x HTTP/1.1\r\nConnection: close\r\n\r\n");
    size_t answered = 0;
    for (size_t at = answers.find("HTTP/1.1 200"); at != answers.npos; at = answers.find("HTTP/1.1 200", at + 1))
        ++answered;
    EXPECT_EQ(answered, 1000);
    EXPECT_THAT(answers.substr(answers.rfind("HTTP/1.1 ")), HasSubstr("HTTP/1.1 404"));

    std::string filler(3 << 20, 'x');
    // A changing letter every 997 bytes, 'a', 'j', 's', 'b' and so on, makes a lost, repeated or
    // swapped piece show up in the comparison.
    for (size_t i = 0; i < filler.size(); i += 997) filler[i] = static_cast<char>('a' + i % 26);
    const Json set = Json::Object{{"GOLD", "7"}, {"FILLER", filler}};
    EXPECT_EQ(Send("UploadUserData", ana.Headers(), set.Write()).status, 200);
    EXPECT_EQ(Send("DownloadUserDataTest", ana.Headers()).body, set.Write());
    Files::Write(bundleFolder / "9/Android/large.bundle", filler);
    EXPECT_EQ(Send("/bundles/9/Android/large.bundle", {}).body, filler);
}

TEST_F(HostTest, ASecondServerCannotTakeThePort) {
    const TemporaryFolder other;
    // The last colon precedes the port, and stoi stops at the slash after it.
    const int port = std::stoi(server->Url().substr(server->Url().rfind(':') + 1));
    // The second server gets a folder of its own, so that the port is all the two contend for.
    EXPECT_THAT(FailureOf([&] { Server({.folder = other.Location(), .port = port}); }), HasSubstr("Cannot listen"));
}

} // namespace
} // namespace rz::server
