/*
 * Reads a game-data file from its cached copy first and from its built-in one second, and writes
 * the cached copy only. Both copies are located from one relative address, and the password for
 * either comes from the configuration at each use.
 */
#include "data/files/DataFile.h"

#include "data/files/AES.h"
#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/device/Configuration.h"
#include "platform/scene/Engine.h"

namespace rz {
namespace {

constexpr ConfigText password{"dataFiles.password", "h7Yd9FmK1qKr4ZsW2jIh"};

std::string Decrypt(const std::string& text) {
    return AES::Decrypt(text, Configuration().Get(password));
}

bool IsPlainJson(std::string_view text) {
    // The first character is enough, as Base64 contains neither bracket. JSON that starts with a
    // space would be taken for encrypted text.
    return text.starts_with('{') || text.starts_with('[');
}

} // namespace

DataFile::DataFile(const std::string& fileName)
    : _address(fmt::format("GameDataResources/{}.json", fileName)),
      _file(Engine::Current().Options().dataFolder / _address) {
    if (!Text::IsPlainName(fileName)) throw Error("The name of a data file must be a plain name");
}

std::string DataFile::Encrypt(std::string_view json) {
    return AES::Encrypt(json, Configuration().Get(password));
}

void DataFile::Read(const std::function<void(const std::string&)>& decode) const {
    if (const std::string cached = Cached(); !cached.empty()) {
        try {
            // An Error from `decode` lands in the catch as well, so `decode` can run twice in one
            // Read.
            return decode(Decrypt(cached));
        } catch (const Error& error) {
            Log::Warning("{} is damaged: {}", _file.string(), error.what());
        }
    }
    // No catch here: an Error from the last copy reaches the caller.
    if (const std::string text = BuiltIn(); !text.empty()) decode(IsPlainJson(text) ? text : Decrypt(text));
}

bool DataFile::Write(const std::string& encrypted) const {
    const std::string cached = Cached();
    // A cached copy hides the built-in one, even a damaged one, which differs and so is replaced.
    if (encrypted == (cached.empty() ? BuiltIn() : cached)) return false;
    Files::Write(_file, encrypted);
    return true;
}

std::string DataFile::Cached() const {
    return std::filesystem::exists(_file) ? Files::Read(_file) : "";
}

std::string DataFile::BuiltIn() const {
    return Resources::Exists(_address) ? Resources::Read(_address) : "";
}

} // namespace rz
