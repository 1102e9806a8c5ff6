#pragma once

#include <vector>

namespace rz::server {

// Everything of one kind that the features declared. It is filled before main and only read afterwards.
template <class Entry>
std::vector<Entry>& Registered() {
    static std::vector<Entry> entries;
    return entries;
}

// A static object of this kind, in a feature's own source file, is all that it takes to add entries.
template <class Entry>
struct Register {
    Register(std::initializer_list<Entry> entries) { Registered<Entry>().insert(Registered<Entry>().end(), entries); }
};

} // namespace rz::server
