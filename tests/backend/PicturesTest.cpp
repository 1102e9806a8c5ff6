/*
 * Loads pictures from a scripted host and checks which are shown, in what order, and which reach
 * the data folder. Pictures are told apart by width: the callback notes each one, and Shown runs
 * three frames, then returns the notes and empties them. A picture three pixels wide is served
 * until a test calls Serve again.
 */
#include "backend/pictures/WWWTextureLoader.h"
#include "platform/gl/Texture.h"
#include "platform/web/Web.h"
#include "support/EngineTest.h"
#include "support/ScriptedHost.h"

namespace rz {
namespace {

class PicturesTest : public EngineTest {
protected:
    PicturesTest() {
        Web::SetHome({host.Url(), "scripted", host.CertificatePem()});
        Serve(Bitmap(3, 3, Colors::White).EncodePng());
    }

    void Serve(const std::string& bytes) {
        // The bytes are captured by copy because the handler is used after this call has returned.
        host.AnswerWith([bytes](const server::Request&) { return server::Reply::Raw(bytes); });
    }

    // The widths of the pictures that were handed over.
    std::vector<int> Shown() {
        RunFrames(3);
        return std::exchange(_widths, {});
    }

    ScriptedHost host;
    Tracked owner;
    const WWWTextureLoader::Callback show = [this](auto texture) { _widths.push_back(texture->Width()); };

private:
    std::vector<int> _widths;
};

TEST_F(PicturesTest, AnAvatarShowsFromTheCacheAndThenAfresh) {
    Files::Write(dataFolder / "123.jpg", "not a picture");
    WWWTextureLoader::ShowAvatar(&owner, "123", show);
    // The broken cached file shows nothing, so the downloaded picture comes alone.
    EXPECT_EQ(Shown(), std::vector{3});
    EXPECT_EQ(host.TakeRequests().at(0).path, "/social/123/picture");

    Serve(Bitmap(5, 5).EncodePng());
    WWWTextureLoader::ShowAvatar(&owner, "123", show);
    // First the cached picture, then the fresh one.
    EXPECT_EQ(Shown(), (std::vector{3, 5}));

    Serve("rubbish");
    WWWTextureLoader::ShowAvatar(&owner, "123", show);
    // A reply that is no picture neither shows nor replaces the cached one.
    EXPECT_EQ(Shown(), std::vector{5});
    EXPECT_EQ(WWWTextureLoader::LoadLocalTextureByFBID("123")->Width(), 5);
}

TEST_F(PicturesTest, OnlyAPicturesNameBecomesAFile) {
    Files::Write(dataFolder / "login.json", "kept");
    for (const std::string& url : {host.Url() + "a/icon.png", host.Url() + "login.json", host.Url() + "b/icon.png"}) {
        WWWTextureLoader::LoadImageByUrl(&owner, url, show, ImageFormat::JPG);
        EXPECT_EQ(Shown(), std::vector{3}) << url;
    }
    EXPECT_EQ(Files::Read(dataFolder / "login.json"), "kept");

    WWWTextureLoader::LoadImageByUrl(&owner, "file://" + (dataFolder / "icon.png").string(), show, ImageFormat::JPG);
    WWWTextureLoader::ShowAvatar(&owner, "../123", show);
    EXPECT_TRUE(Shown().empty());
    // Two requests for three pictures: both icon.png addresses share one file name, so the third
    // came from the first's file. The local address and the name with ../ sent nothing.
    EXPECT_EQ(host.TakeRequests().size(), 2u);
}

} // namespace
} // namespace rz
