/*
 * Turns picture addresses and user ids into textures, with files in the data folder as a cache.
 * CacheFile decides where a picture may be kept, and Download fetches, decodes, saves and delivers
 * it. The avatar functions use the cached file as a stopgap and download anew, while
 * LoadImageByUrl downloads only when the cache has nothing.
 */
#include "backend/pictures/WWWTextureLoader.h"

#include "platform/account/SocialNetwork.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/device/Device.h"
#include "platform/gl/Texture.h"
#include "platform/scene/Background.h"
#include "platform/web/Web.h"

namespace rz::WWWTextureLoader {
namespace {

constexpr std::uint64_t largestDownload = 8 << 20;

// Empty for a name that is not a plain one of a picture: the save and the login lie in the same folder.
Path CacheFile(const std::string& name) {
    // Lowered for the comparison only, so "A.JPG" is accepted and keeps its spelling as a file
    // name.
    const std::string extension = Text::Lower(Path(name).extension().string());
    const bool picture = extension == ".png" || extension == ".jpg" || extension == ".jpeg";
    return picture && Text::IsPlainName(name) ? Device::DataFolder() / name : Path();
}

// A failed write costs only the cached copy: the error ends here, and Download still delivers the
// texture.
void SaveImageToPath(const Path& path, const Bitmap& image, ImageFormat imgFormat) {
    try {
        Files::Write(path, imgFormat == ImageFormat::PNG ? image.EncodePng() : image.EncodeJpeg());
    } catch (const Error&) {
        Log::Info("Image not saved");
    }
}

void Download(Owner owner, const std::string& url, const Path& savePath, ImageFormat format, Callback callback) {
    Web::Send(owner, {.url = url, .maxBytes = largestDownload}, [=](HttpResponse response) {
        if (!response.Ok()) return;
        const auto decode = [=, bytes = std::move(response.body)] {
            Bitmap image = Bitmap::Decode(bytes, url);
            // Without a cache path the picture is delivered but not stored, so it is fetched again
            // next time.
            if (!savePath.empty()) SaveImageToPath(savePath, image, format);
            return std::make_shared<Texture>(std::move(image));
        };
        const auto deliver = [callback](std::shared_ptr<Texture> texture) {
            if (callback) callback(std::move(texture));
        };
        // Bytes that do not decode throw inside `decode` and end in the empty error handler, so
        // the callback does not run.
        RunInBackground(owner, decode, deliver, [](const std::string&) {});
    });
}

} // namespace

std::shared_ptr<Texture> LoadTextureFromPath(const Path& path) {
    try {
        return std::make_shared<Texture>(Bitmap::Decode(Files::Read(path), path.string()));
    } catch (const Error&) {
        return nullptr;
    }
}

std::shared_ptr<Texture> LoadLocalTextureByFBID(const std::string& facebookID) {
    return LoadTextureFromPath(CacheFile(facebookID + ".jpg"));
}

std::string GetFacebookAvatarUrl(const std::string& userid) {
    return SocialNetwork::PictureUrl(userid) + "large";
}

void LoadFacebookAvatar(Owner owner, const std::string& facebookID, Callback onSucces) {
    const Path file = CacheFile(facebookID + ".jpg");
    // An id that cannot be a plain file name gives an empty path, and then nothing is requested at
    // all.
    if (!file.empty()) Download(owner, GetFacebookAvatarUrl(facebookID), file, ImageFormat::PNG, std::move(onSucces));
}

void ShowAvatar(Owner owner, const std::string& facebookID, const Callback& show) {
    // Here `show` is called without a test, so it must hold a function. It can run twice, hence it
    // is not moved from.
    if (auto cached = LoadLocalTextureByFBID(facebookID)) show(std::move(cached));
    LoadFacebookAvatar(owner, facebookID, show);
}

std::string NameFileByUrl(const std::string& url) {
    // Without a slash, rfind gives npos, which plus 1 wraps to 0 and keeps the whole text. A query
    // stays in the name: "logo.png?v=2" has no picture extension for CacheFile, so it is not
    // cached.
    return url.substr(url.rfind('/') + 1);
}

void LoadImageByUrl(Owner owner, const std::string& url, Callback callbackTexture, ImageFormat imgFormat) {
    if (!IsWebAddress(url)) return;
    const Path file = CacheFile(NameFileByUrl(url));
    if (auto cached = LoadTextureFromPath(file)) return callbackTexture(std::move(cached));
    Download(owner, url, file, imgFormat, std::move(callbackTexture));
}

} // namespace rz::WWWTextureLoader
