/*
 * Runs the whole game against a scripted host and checks which bundles it fetches, keeps and
 * refuses. Publish sets what the host serves, Launch runs one game until it is updated or shows an
 * error, and Installed and Fetched then read the disk and the host's requests. The data folder
 * lasts for the whole test, so a launch starts from what the one before it left.
 */
#include <set>

#include "app/Game.h"
#include "app/bundles/BundlesBootstraper.h"
#include "platform/bundles/BundleManifest.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/Encoding.h"
#include "platform/scene/WorkerPool.h"
#include "platform/ui/Ui.h"
#include "platform/ui/Widget.h"
#include "support/EngineTest.h"
#include "support/ScriptedHost.h"

namespace rz {
namespace {

using server::Reply;
using server::Request;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using Bundles = std::map<std::string, std::string>;

// The real first scene, against a host that serves what each test publishes.
class BundleUpdateTest : public LoggingTest {
protected:
    BundleUpdateTest() {
        Files::Write(folder / "cert.pem", host.CertificatePem());
        // Looks in served at the time of the request, so a test can change an answer between
        // launches; a path that is not there gets 404.
        host.AnswerWith([this](const Request& request) {
            const auto file = served.find(request.path);
            Reply reply = Reply::Raw(file == served.end() ? "" : file->second);
            if (file == served.end()) reply.status = 404;
            return reply;
        });
    }

    void Publish(const std::string& version, const Bundles& bundles) {
        // Replaces everything served before, so files of an earlier version, and faults a test has
        // put in, are gone.
        served = {{versionPath, version}};
        base = "/bundles/" + version + "/Android/";
        BundleManifest manifest{version};
        for (const auto& [filename, bytes] : bundles) {
            // Hash and size come from the true bytes. A test that overwrites a served bundle
            // afterwards thus makes it disagree with its manifest.
            manifest.bundles.push_back({filename, Crypto::ToHex(Crypto::Sha256(bytes)), std::ssize(bytes), filename});
            served[base + filename] = bytes;
        }
        served[base + "manifest.dat"] = manifest.Write();
    }

    // Starts the game. The texts of the error window, or "updated".
    std::string Launch() {
        // Drops earlier requests, so that Fetched tells of this launch alone.
        host.TakeRequests();
        Game game({{folder / "data"}, host.Url(), folder / "cert.pem"});
        // A hundred frames of 0.1 seconds give the game ten seconds of its own time; after that
        // the test fails with "stuck" instead of hanging.
        for (int frame = 0; frame < 100; ++frame) {
            Service<WorkerPool>().WaitUntilIdle(10);
            game.GetEngine().RunFrame(0.1);
            if (BundlesBootstraper::ins && BundlesBootstraper::ins->IsUpdatesChecked()) return "updated";
            std::string texts;
            for (const Ref<Widget>& widget : Ui::VisibleWidgets()) texts += Ui::TextOf(*widget) + " ";
            if (texts.find("Retry") != std::string::npos) return texts;
        }
        return "stuck";
    }

    Bundles Installed() const {
        Bundles found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / "data/bundles")) {
            const std::string name = entry.path().lexically_relative(folder / "data/bundles");
            // The prefix leaves out the manifest and its .bak copy, so the result can be compared
            // with what was published.
            if (entry.is_regular_file() && !name.starts_with("manifest.dat")) found[name] = Files::Read(entry);
        }
        return found;
    }

    // Takes the requests away, so a second call finds none. Names are relative to the last
    // published version, come out sorted and keep repeats.
    std::multiset<std::string> Fetched() {
        std::multiset<std::string> names;
        for (const Request& request : host.TakeRequests()) {
            if (request.path.starts_with(base)) names.insert(request.path.substr(base.size()));
        }
        return names;
    }

    const std::string versionPath = "/ruziruza_test/GetBundlesLink.php";
    const Bundles first{
        {"car_1", "car"}, {"sidecar_1", "sidecar"}, {"places/city_1", "city"}, {"old_1", "old"}, {"z_1", "z"}};
    TemporaryFolder folder;
    std::string base;
    std::map<std::string, std::string> served;
    // Declared after served, so it is destroyed first and its handler cannot outlive the map it
    // reads.
    ScriptedHost host;
};

TEST_F(BundleUpdateTest, FetchesOnlyWhatIsNewOrDamagedAndKeepsOnlyWhatIsListed) {
    Publish("4", first);
    ASSERT_EQ(Launch(), "updated");
    EXPECT_EQ(Installed(), first);
    ASSERT_EQ(Launch(), "updated");
    EXPECT_THAT(Fetched(), ElementsAre("manifest.dat"));

    const Bundles second{{"car_2", "new car"}, {"sidecar_1", "sidecar"}, {"places/city_1", "city"}, {"z_1", "Z"}};
    Publish("5", second);
    Files::Write(folder / "data/bundles/places/city_1", "ci");
    ASSERT_EQ(Launch(), "updated");
    // car_2 is new, places/city_1 was cut short on disk, and z_1 went from "z" to "Z", the same
    // size with another hash. The unchanged sidecar_1 is not fetched again.
    EXPECT_THAT(Fetched(), ElementsAre("car_2", "manifest.dat", "places/city_1", "z_1"));
    EXPECT_EQ(Installed(), second);
    EXPECT_EQ(BundleManifest::Load(folder / "data/bundles/manifest.dat.bak").version, "4");
}

TEST_F(BundleUpdateTest, ABrokenServerShowsTheErrorAndLeavesTheGamePlayable) {
    // Nothing is installed yet, so there is no game to continue with offline.
    EXPECT_THAT(Launch(), AllOf(HasSubstr("DOWNLOADING ERROR : 404"), Not(HasSubstr("Continue offline"))));
    Publish("4", first);
    ASSERT_EQ(Launch(), "updated");

    const std::string manifest = "/bundles/5/Android/manifest.dat", car = "/bundles/5/Android/car_2";
    // One answer is spoilt at a time. For the seven bytes of "new car", the bundle faults are
    // three bytes, seven different bytes and sixteen bytes, so both size and hash matter.
    const std::pair<std::string, std::string> faults[] = {
        {versionPath, "../../etc"},
        {versionPath, "<html>"},
        {car, "new"},
        {car, "NEW CAR"},
        {car, "new car and more"},
        {manifest, R"({"bundles":[{"filename":"../escaped","fileSize":1}]})"},
        {manifest, "rubbish"},
    };
    for (const auto& [path, answer] : faults) {
        SCOPED_TRACE(answer);
        Publish("5", {{"car_2", "new car"}});
        served[path] = answer;
        EXPECT_THAT(Launch(), AllOf(HasSubstr("DOWNLOADING ERROR : "), HasSubstr("Continue offline")));
        // A failed update must leave the installed version whole, whichever answer was bad.
        EXPECT_EQ(Installed(), first);
    }
    // The last fault is an unreadable manifest, and that single launch asked for it three times.
    EXPECT_EQ(Fetched().count("manifest.dat"), 3u);
}

} // namespace
} // namespace rz
