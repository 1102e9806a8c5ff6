#include "platform/rooms/StateStream.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/quaternion_geometric.hpp>

#include "platform/net/Packet.h"

namespace rz {
namespace {

constexpr int clockMilliseconds = static_cast<int>(StateStream::ClockPeriod * 1000);
// After the clock come groups: a byte that says which of eight numbers are not zero, and those numbers.
constexpr size_t groupSize = 8;
constexpr StateStream::Range turnRange{1 / 8000.0f, 1};

} // namespace

StateStream::StateStream(double seconds)
    : _writing(true), _milliseconds(static_cast<int>(std::llround(seconds * 1000) % clockMilliseconds)) {}

StateStream::StateStream(std::string_view bytes) : _writing(false) {
    PacketReader packet(bytes);
    _milliseconds = packet.Number(0, clockMilliseconds - 1);
    while (!packet.AtEnd()) {
        const auto present = static_cast<std::uint8_t>(packet.Take(1)[0]);
        for (size_t bit = 0; bit < groupSize; ++bit) _numbers.push_back(present >> bit & 1 ? packet.Number() : 0);
    }
}

double StateStream::Seconds() const {
    return _milliseconds / 1000.0;
}

void StateStream::Serialize(bool& flag) {
    float number = flag;
    Serialize(number, {1, 1});
    flag = number != 0;
}

void StateStream::Serialize(float& number, Range range) {
    if (_writing) {
        const float sound = std::isfinite(number) ? std::clamp(number, -range.limit, range.limit) : 0;
        _numbers.push_back(static_cast<int>(std::lround(sound / range.step)));
        return;
    }
    if (_next == _numbers.size()) throw MalformedPacket();
    number = static_cast<float>(_numbers[_next++]) * range.step;
    if (std::abs(number) > range.limit + range.step) throw MalformedPacket();
}

void StateStream::Serialize(Vector3& vector, Range range, Vector3 rest) {
    Vector3 offset = vector - rest;
    for (int axis = 0; axis < 3; ++axis) Serialize(offset[axis], range);
    if (!_writing) vector = rest + offset;
}

// As the axis times the tangent of a quarter of the angle: three numbers, of which any make a rotation, and which are
// about as fine at a half turn as at none.
void StateStream::Serialize(Quaternion& rotation, Quaternion rest) {
    Quaternion turn = Inverse(rest) * rotation;
    if (turn.w < 0) turn = -turn;
    Vector3 projected = Vector3(turn.x, turn.y, turn.z) / (1 + turn.w);
    Serialize(projected, turnRange);
    if (_writing) return;
    const float squared = glm::dot(projected, projected);
    rotation = rest * glm::normalize(Quaternion(1 - squared, 2.0f * projected));
}

std::string StateStream::Bytes() const {
    if (_numbers.empty()) return {};
    PacketWriter packet;
    packet << _milliseconds;
    size_t group = 0;
    for (size_t i = 0; i < _numbers.size(); ++i) {
        if (i % groupSize == 0) {
            group = packet.bytes.size();
            packet.bytes += '\0';
        }
        if (_numbers[i] == 0) continue;
        packet.bytes[group] = static_cast<char>(packet.bytes[group] | 1 << i % groupSize);
        packet << _numbers[i];
    }
    return std::move(packet.bytes);
}

} // namespace rz
