#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace rz {

// One state of a networked object. The same calls write it on the owner's device and read it on the others. Values
// are rounded to a step, and a zero costs one bit, so send what seldom moves as its distance from rest.
class StateStream {
public:
    // The unit of a value, and its largest size. Writing clamps; reading throws MalformedPacket.
    struct Range {
        float step;
        float limit;
    };

    // For writing, at that time of the owner's.
    explicit StateStream(double seconds);
    // For reading. Throws MalformedPacket.
    explicit StateStream(std::string_view bytes);

    bool IsWriting() const { return _writing; }
    // The owner's clock, which starts again after ClockPeriod.
    double Seconds() const;
    static constexpr double ClockPeriod = 8;

    void Serialize(bool& flag);
    void Serialize(float& number, Range range);
    void Serialize(Vector3& vector, Range range, Vector3 rest = {});
    void Serialize(Quaternion& rotation, Quaternion rest = {});

    // Empty if nothing was written.
    std::string Bytes() const;

private:
    bool _writing;
    int _milliseconds;
    std::vector<int> _numbers;
    size_t _next = 0;
};

} // namespace rz
