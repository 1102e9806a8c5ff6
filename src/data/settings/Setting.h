#pragma once

#include <string_view>

namespace rz {

class ISettingsManager;

// A stored number, flag, text or time. Set is on the disk when it returns.
template <class T>
class Setting {
public:
    Setting(ISettingsManager& store, std::string_view key, T fallback = {}, void (*written)() = nullptr)
        : _store(store), _key(key), _fallback(fallback), _written(written) {}
    // For a default that is worked out at each read.
    Setting(ISettingsManager& store, std::string_view key, T (*makeFallback)())
        : _store(store), _key(key), _makeFallback(makeFallback) {}

    T Get() const;
    void Set(const T& value);
    std::string_view Key() const { return _key; }

private:
    ISettingsManager& _store;
    std::string_view _key;
    T _fallback{};
    T (*_makeFallback)() = nullptr;
    void (*_written)() = nullptr;
};

// A stored record or list, which is a new one by default. Get gives a copy: a change lasts once it is Set.
// A further type needs a line in Setting.cpp.
template <class T>
class RecordSetting {
public:
    RecordSetting(ISettingsManager& store, std::string_view key) : _store(store), _key(key) {}

    T Get() const;
    void Set(const T& value);
    // Stores null, which reads as the default.
    void Clear();
    std::string_view Key() const { return _key; }

private:
    ISettingsManager& _store;
    std::string_view _key;
};

} // namespace rz
