/*
 * Checks the basic rules that other code builds on: the handedness of rotations, text conversion,
 * stored dates and the limits of resource addresses. Most checks convert a value and read it back.
 */
#include <cstdlib>
#include <ctime>

#include "platform/assets/Resources.h"
#include "platform/core/Text.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

TEST(Math, RotationsAreLeftHandedAndEulerAnglesReadBack) {
    EXPECT_LT(glm::distance(Euler(0, 90, 0) * Axis::Forward, Axis::Right), 1e-6f);
    EXPECT_LT(glm::distance(Euler(90, 90, 0) * Axis::Forward, -Axis::Up), 1e-6f);
    // Angles read back between 0 and 360, so -20 returns as 340.
    EXPECT_LT(glm::distance(EulerAngles(Euler(-20, 200, 35)), Vector3(340, 200, 35)), 1e-3f);
    // At a pitch of 90 or -90 yaw and roll turn about the same axis, and many triples mean one
    // rotation. So the rotations are compared, not the angles.
    for (const Vector3& angles :
         {Vector3(90, 30, 10), Vector3(-90, 30, 10), Vector3(120, 5, 270), Vector3(0, 180, 180)}) {
        EXPECT_LT(Angle(Euler(EulerAngles(Euler(angles))), Euler(angles)), 0.05f);
    }
    // Up and straight back are the edge cases: one is parallel to the usual up vector, the other
    // leaves the turning axis open.
    for (const Vector3& direction : {Vector3(1, 2, 3), Axis::Up, -Axis::Forward}) {
        EXPECT_LT(Angle(LookRotation(direction) * Axis::Forward, direction), 0.01f);
        EXPECT_LT(Angle(FromToRotation(Axis::Forward, direction) * Axis::Forward, direction), 0.01f);
    }
}

TEST(Text, UnicodeRoundTripsAndBadBytesAreReplaced) {
    const std::string text = "aЯ€😀";
    EXPECT_EQ(Text::ToUtf16(text), u"aЯ€😀");
    EXPECT_EQ(Text::FromUtf16(u"aЯ€😀"), text);
    // An overlong form, a lone surrogate and a cut-off sequence each become one replacement
    // character.
    EXPECT_EQ(Text::Decode("\xE0\x80\xAF|\xED\xA0\x80|\xF0\x9F"), U"\uFFFD|\uFFFD|\uFFFD");
}

TEST(DateTime, StoredFormsKeepTheMomentAndTheKind) {
    // POSIX counts offsets westward, so "TEST-2" lies two hours ahead of UTC, and 02:00 local is
    // midnight UTC.
    setenv("TZ", "TEST-2", 1);
    tzset();
    const DateTime local = DateTime::FromFields({2020, 1, 1, 2, 0, 0}, DateTime::Kind::Local).AddSeconds(0.25);
    EXPECT_EQ(local.ToIso(), "2020-01-01T02:00:00.25+02:00");
    // A tick is 100 ns, so the quarter second is the final 2,500,000.
    EXPECT_EQ(local.ToUtc().ticks, 637'134'336'002'500'000);
    for (const DateTime time : {local, local.ToUtc(), DateTime()}) {
        for (const auto back : {DateTime::FromBinary(time.ToBinary()), DateTime::FromIso(time.ToIso())}) {
            EXPECT_TRUE(back && *back == time && back->kind == time.kind) << time.ToIso();
        }
    }
    EXPECT_FALSE(DateTime::FromBinary(0x3FFF'FFFF'FFFF'FFFF));
    unsetenv("TZ");
    tzset();
}

using ResourcesTest = EngineTest;

TEST_F(ResourcesTest, NoAddressLeavesItsFolder) {
    AddResource("Cars/Car 1.txt", "inside");
    Files::Write(dataFolder / "secret", "outside");
    EXPECT_EQ(Resources::Read("Cars/Car 1.txt"), "inside");
    // Even addresses that lead back inside are refused. The length of 16 keeps the zero byte and
    // the "x" after it, where a C string would end at the existing file's name.
    const std::string escapes[] = {dataFolder / "secret", "../" + dataFolder.Location().filename().string() + "/secret",
                                   "Cars/../Cars/Car 1.txt", "Cars//Car 1.txt", std::string("Cars/Car 1.txt\0x", 16)};
    for (const std::string& address : escapes) EXPECT_FALSE(Resources::Exists(address)) << address;
}

} // namespace
} // namespace rz
