/*
 * Keeps entries in one vector and finds them by walking it, so a lookup costs time in proportion
 * to the size. Append may leave equal keys side by side, and Find and Erase are written to cope
 * with that. References and iterators into the map last only until an entry is added or erased.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rz {

// A small text-keyed map that keeps the order of insertion.
template <class Value>
class OrderedMap {
public:
    using Entry = std::pair<std::string, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    const Value* Find(std::string_view key) const {
        // Walks from the back so that the latest of equal keys wins: after appending "a" twice,
        // the second value is returned.
        for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
            if (entry->first == key) return &entry->second;
        }
        return nullptr;
    }
    Value* Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    // A missing key is added at the end with a value-initialized Value, so use Find for a pure
    // lookup.
    Value& operator[](std::string_view key) {
        Value* value = Find(key);
        return value ? *value : Append(std::string(key));
    }

    // Skips the search, so that reading a huge object stays linear. Of equal keys, the last one is found.
    Value& Append(std::string key) { return _entries.emplace_back(std::move(key), Value()).second; }

    // Removes every entry with the key; taking just the last would bring an earlier one back into
    // view.
    void Erase(std::string_view key) {
        std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; });
    }

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    // Order counts: the same entries inserted in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    std::vector<Entry> _entries;
};

} // namespace rz
