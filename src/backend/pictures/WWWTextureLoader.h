#pragma once

#include <functional>
#include <memory>

#include "platform/core/Files.h"
#include "platform/core/Ref.h"

namespace rz {

class Texture;

enum class ImageFormat { PNG, JPG };

// Downloads pictures and keeps them as files in the data folder. A callback runs only with a picture, and only
// while its owner lives; a failure is silent.
namespace WWWTextureLoader {

using Callback = std::function<void(std::shared_ptr<Texture>)>;

// Null when the file is missing or does not decode.
std::shared_ptr<Texture> LoadTextureFromPath(const Path& path);
std::shared_ptr<Texture> LoadLocalTextureByFBID(const std::string& facebookID);

std::string GetFacebookAvatarUrl(const std::string& userid);
// Always downloads, and replaces the cached file.
void LoadFacebookAvatar(Owner owner, const std::string& facebookID, Callback onSucces);
// Calls back at once with the cached picture, if there is one, and again with the fresh one.
void ShowAvatar(Owner owner, const std::string& facebookID, const Callback& show);

std::string NameFileByUrl(const std::string& url);
// A picture that is cached is handed over before this returns, and is not downloaded again.
void LoadImageByUrl(Owner owner, const std::string& url, Callback callbackTexture, ImageFormat imgFormat);

} // namespace WWWTextureLoader
} // namespace rz
