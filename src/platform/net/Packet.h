#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Math.h"

namespace rz {

// What reading throws when the bytes are not what they should be.
class MalformedPacket : public Error {
public:
    MalformedPacket() : Error("A packet is malformed") {}
};

using PacketValue = std::variant<bool, int, std::string, Vector3>;

// Values as bytes. A whole number takes as few as it needs.
class PacketWriter {
public:
    PacketWriter& operator<<(int number);
    PacketWriter& operator<<(std::string_view text);
    PacketWriter& operator<<(Vector3 vector);
    PacketWriter& operator<<(std::same_as<PacketValue> auto const& value) {
        *this << static_cast<int>(value.index());
        return std::visit([this](const auto& held) -> PacketWriter& { return *this << held; }, value);
    }

    template <class T>
    PacketWriter& operator<<(const std::vector<T>& items) {
        *this << static_cast<int>(items.size());
        for (const T& item : items) *this << item;
        return *this;
    }

    template <class T>
    PacketWriter& operator<<(const std::map<std::string, T>& entries) {
        *this << static_cast<int>(entries.size());
        for (const auto& [key, value] : entries) *this << key << value;
        return *this;
    }

    std::string bytes;
};

// Reads what a PacketWriter wrote, from bytes that outlive it. It never trusts a length, and gives only finite vectors.
class PacketReader {
public:
    explicit PacketReader(std::string_view bytes) : _rest(bytes) {}

    bool AtEnd() const { return _rest.empty(); }
    std::string_view Take(size_t count);
    std::string_view TakeRest() { return Take(_rest.size()); }

    int Number();
    int Number(int least, int most);
    std::string Text(size_t longest = std::string::npos);
    Vector3 Vector();
    PacketValue Value();
    std::vector<PacketValue> Values();
    std::map<std::string, PacketValue> NamedValues();

private:
    std::string_view _rest;
};

} // namespace rz
