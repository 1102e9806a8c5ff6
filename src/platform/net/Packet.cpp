#include "platform/net/Packet.h"

#include <bit>
#include <climits>
#include <cstring>

namespace rz {
namespace {

static_assert(std::endian::native == std::endian::little, "Vectors travel as they lie in memory");

constexpr int mostValues = 16;

} // namespace

// The sign goes into the lowest bit, and then come seven bits a byte.
PacketWriter& PacketWriter::operator<<(int number) {
    std::uint32_t bits = static_cast<std::uint32_t>(number) << 1 ^ (number < 0 ? ~0u : 0u);
    for (; bits >= 0x80; bits >>= 7) bytes += static_cast<char>(bits | 0x80);
    bytes += static_cast<char>(bits);
    return *this;
}

PacketWriter& PacketWriter::operator<<(std::string_view text) {
    *this << static_cast<int>(text.size());
    bytes += text;
    return *this;
}

PacketWriter& PacketWriter::operator<<(Vector3 vector) {
    bytes.append(reinterpret_cast<const char*>(&vector), sizeof vector);
    return *this;
}

std::string_view PacketReader::Take(size_t count) {
    if (count > _rest.size()) throw MalformedPacket();
    const std::string_view taken = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return taken;
}

int PacketReader::Number() {
    std::uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 7) {
        const auto byte = static_cast<std::uint8_t>(Take(1)[0]);
        bits |= (byte & 0x7Fu) << shift;
        if (byte < 0x80) return static_cast<int>(bits >> 1 ^ (bits & 1 ? ~0u : 0u));
    }
    throw MalformedPacket();
}

int PacketReader::Number(int least, int most) {
    const int number = Number();
    if (number < least || number > most) throw MalformedPacket();
    return number;
}

std::string PacketReader::Text(size_t longest) {
    return std::string(Take(Number(0, static_cast<int>(std::min<size_t>(longest, INT_MAX)))));
}

Vector3 PacketReader::Vector() {
    float axes[3];
    std::memcpy(axes, Take(sizeof axes).data(), sizeof axes);
    const Vector3 vector(axes[0], axes[1], axes[2]);
    if (!IsFinite(vector)) throw MalformedPacket();
    return vector;
}

PacketValue PacketReader::Value() {
    switch (Number()) {
        case 0: return Number() != 0;
        case 1: return Number();
        case 2: return Text();
        case 3: return Vector();
        default: throw MalformedPacket();
    }
}

std::vector<PacketValue> PacketReader::Values() {
    std::vector<PacketValue> values(Number(0, mostValues));
    for (PacketValue& value : values) value = Value();
    return values;
}

std::map<std::string, PacketValue> PacketReader::NamedValues() {
    std::map<std::string, PacketValue> values;
    for (int left = Number(0, mostValues); left > 0; --left) {
        std::string key = Text();
        values[std::move(key)] = Value();
    }
    return values;
}

} // namespace rz
