#pragma once

#include "data/settings/ISettingsManager.h"

namespace rz {

// Keeps flags as the floats 1 and 0, times as the decimal text of their binary form, and records and lists as JSON.
class SettingsManager final : public ISettingsManager {
public:
    static constexpr int version = 22;

    // Wipes a store that an older build wrote.
    SettingsManager();

    bool HasKey(std::string_view key) const override;
    void Clear() override;
    void Transact(const Action& writes) override;

private:
    void Write(std::string_view key, ValueRef value) override;
    bool Read(std::string_view key, ValueRef value) const override;
};

} // namespace rz
