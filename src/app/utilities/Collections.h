#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace rz {

namespace ListExtensions {

// Shifts what lies between by one place. An index out of range changes nothing.
template <class T>
void Move(std::vector<T>& list, int oldIndex, int newIndex) {
    if (std::min(oldIndex, newIndex) < 0 || std::max(oldIndex, newIndex) >= std::ssize(list)) return;
    T moved = std::move(list[oldIndex]);
    list.erase(list.begin() + oldIndex);
    list.insert(list.begin() + newIndex, std::move(moved));
}

} // namespace ListExtensions

namespace DictionaryEx {

// Replaces what the new key held. False when the old key is absent.
template <class Map>
bool ChangeKey(Map& map, const typename Map::key_type& oldKey, const typename Map::key_type& newKey) {
    auto entry = map.extract(oldKey);
    if (entry) map.insert_or_assign(newKey, std::move(entry.mapped()));
    return !entry.empty();
}

template <class Map>
void RenameKey(Map& map, const typename Map::key_type& fromKey, const typename Map::key_type& toKey) {
    if (!ChangeKey(map, fromKey, toKey)) throw std::out_of_range("The key to rename is absent");
}

} // namespace DictionaryEx
} // namespace rz
