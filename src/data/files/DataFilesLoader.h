#pragma once

#include "data/files/DataFile.h"
#include "data/serialization/SerializeFactory.h"
#include "platform/json/CompleteJson.h"

namespace rz {

// Numbers that the backend owns, kept on the device for when it does not answer. Making one reads the file.
template <class T>
class DataFilesLoader {
public:
    explicit DataFilesLoader(const std::string& fileName) : _file(fileName) {
        _file.Read([this](const std::string& json) { _data = FromCompleteJson<T>(Json::Parse(json)); });
    }

    // None when there is neither a cached nor a built-in copy.
    const std::optional<T>& Data() const { return _data; }

    // Rewrites the file if its content changes. None clears Data and leaves the file alone.
    void UpdateData(std::optional<T> data) {
        _data = std::move(data);
        if (_data && _file.Write(SerializeData())) HasUpdate = true;
    }

    std::string SerializeData() const { return DataFile::Encrypt(Serializer::Serialize(_data)); }

    // UpdateData has written a new file.
    bool HasUpdate = false;

private:
    DataFile _file;
    std::optional<T> _data;
};

} // namespace rz
