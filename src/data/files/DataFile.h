#pragma once

#include <functional>
#include <string>

#include "platform/core/Files.h"

namespace rz {

// The two copies of one game-data file: the encrypted cache in the data folder, and the built-in resource. The
// built-in one may be plain JSON, so that it still reads when the cipher's settings are changed.
class DataFile {
public:
    explicit DataFile(const std::string& fileName);

    static std::string Encrypt(std::string_view json);

    // Hands `decode` the JSON of the cached copy, or that of the built-in one if there is none or it throws.
    void Read(const std::function<void(const std::string& json)>& decode) const;
    // False when the file holds this already.
    bool Write(const std::string& encrypted) const;

private:
    std::string Cached() const;
    std::string BuiltIn() const;

    std::string _address;
    Path _file;
};

} // namespace rz
