/*
 * Chains the two steps each way: value to Json tree to text, and text to tree to value.
 */
#include "data/serialization/JsonTextSerializer.h"

#include "platform/json/JsonMapping.h"

namespace rz {

std::string JsonTextSerializer::Write(ValueRef value) const {
    return WriteJson(value).Write();
}

void JsonTextSerializer::Read(std::string_view text, ValueRef value) const {
    ReadJson(Json::Parse(text), value);
}

} // namespace rz
