#pragma once

#include "data/serialization/ISerializer.h"

namespace rz {

// The one encoding of everything that is stored or sent; platform/json/JsonMapping.h has its rules.
class JsonTextSerializer final : public ISerializer {
public:
    std::string Write(ValueRef value) const override;
    void Read(std::string_view text, ValueRef value) const override;
};

} // namespace rz
