#pragma once

#include "data/serialization/SerializeFactory.h"
#include "platform/assets/Resources.h"

// Records as plain JSON files. Files::Read and Files::Write do the same for text.
namespace rz::FileManager {

template <class T>
std::optional<T> Load(const Path& filepath) {
    return Serializer::Deserialize<T>(Files::Read(filepath));
}

template <class T>
std::optional<T> LoadFromResource(std::string_view address) {
    return Serializer::Deserialize<T>(Resources::Read(address));
}

template <class T>
void Save(const Path& filepath, const T& fileContent) {
    Files::Write(filepath, Serializer::Serialize(fileContent));
}

} // namespace rz::FileManager
