/*
 * Pins down the JSON form of cars and decals, and what the reader makes of text that deviates from
 * it. Most tests compare exact text or whole records, so a renamed, reordered or added member, or
 * a changed default, shows up here. Reading is forgiving inside a car's tuning, where a bad member
 * takes its default, but strict about broken JSON and about SimpleCarData.
 */
#include <gmock/gmock.h>

#include "car/records/CarData.h"
#include "car/records/SimpleCarData.h"
#include "data/serialization/SerializeFactory.h"
#include "platform/core/Error.h"
#include "platform/json/Json.h"

namespace rz {

TEST(Serialization, ANewCarHasItsStoredForm) {
    const CarData car{"Coupe", CarTuningData(), "Coupe_1"};
    const std::string text = Serializer::Serialize(car);
    // The order of members is part of the expected text, and whole floats keep their .0 while
    // integers have none.
    EXPECT_EQ(text, R"({"carID":"Coupe","tuning":{"paintParams":null,"TyreType":0,"specialTuning":-1,"decals":[],)"
                    R"("acesor":[],"customRims":{"uID":null,"parts":[]},"rimsID":0,"CoolerAir":-1,"Visor":-1,)"
                    R"("wheelArch":false,"curbFeelers":false,"bed":true,"inter":true,"soundEngine":"0",)"
                    R"("rimsSize":0.0,"rimsSizeB":0.0,"rimsWidthFront":0.0,"rimsWidthBack":0.0,"cambBack":0.0,)"
                    R"("cambFront":0.0,"lftFrontUp":0.0,"lftFrontDown":0.0,"lftBackUp":0.0,"lftBackDown":0.0,)"
                    R"("wbBack":0.0,"wbFront":0.0,"beamsLenght":0.0,"drift":false,"power":1500,"steerAng":22,)"
                    R"("fSusSpd":6.0,"bSusSpd":1.27,"srngStfns":2000.0,"driveW":0,"isHidden":false,"minPrice":0,)"
                    R"("creator":""},"GarageID":"Coupe_1"})");
    EXPECT_EQ(Serializer::Deserialize<CarData>(text), car);
}

TEST(Serialization, ColoursVectorsAndEnumerationsHaveTheirForms) {
    DecalData decal = DecalData::New("0", 12, DecalSide::CH_LEFT);
    decal.color = {1, 0.5f, 0, 1};
    decal.position = {0.1f, -2, 1e-7f};
    const std::string text = Serializer::Serialize(decal);
    // Alpha comes first in a colour, though it is last in the initializer above. Floats are
    // written with the few digits that identify them, so 0.1f is 0.1.
    EXPECT_THAT(text, testing::StartsWith(R"({"uID":"0","color":{"a":1.0,"r":1.0,"g":0.5,"b":0.0},"spriteID":12,)"
                                          R"("position":{"x":0.1,"y":-2.0,"z":1e-07},)"));
    // Enumerations are written as their numbers.
    EXPECT_THAT(text, testing::HasSubstr(R"("decalSide":11,)"));
    EXPECT_EQ(Serializer::Deserialize<DecalData>(text), decal);
}

TEST(Serialization, ReadingKeepsDefaultsSkipsStrangersAndIgnoresCase) {
    const auto car = Serializer::Deserialize<CarData>(
        R"({"CARID":"Coupe","new":[{}],"tuning":{"power":900,"customRims":null,"decals":[{"spriteID":3}]}})");
    // Member names match regardless of case, the unknown member is skipped, and a null or absent
    // member keeps its default.
    EXPECT_EQ(car, (CarData{"Coupe", CarTuningData{.decals = {{.spriteID = 3}}, .power = 900}}));
    // A car read without tuning cannot hand one out: the whole expression must end in an Error.
    EXPECT_THROW(Serializer::Deserialize<CarData>("{}")->Tuning(), Error);
    for (const char* nothing : {"", "null"}) EXPECT_FALSE(Serializer::Deserialize<CarData>(nothing));
    using Texts = OrderedMap<std::string>;
    // A number read into a string keeps its text, and the map keeps the order of the file.
    EXPECT_EQ(Serializer::Deserialize<Texts>(R"({"z":12,"a":"b"})"), (Texts{{"z", "12"}, {"a", "b"}}));
}

TEST(Serialization, WhatDoesNotFitIsRefused) {
    // Covers text that breaks off, a root of the wrong kind, and text after the end. The 100,000
    // open brackets must end in an Error too, rather than exhaust the stack.
    for (const std::string& text :
         {std::string(R"({"carID":)"), std::string("[]"), std::string("{} x"), std::string(100000, '[')}) {
        EXPECT_THROW(Serializer::Deserialize<CarData>(text), Error) << text.substr(0, 40);
    }
    // A record that does not read forgivingly refuses a member of the wrong kind.
    for (const char* text : {R"({"id":[1]})", R"({"GarageID":{}})"}) {
        EXPECT_THROW(Serializer::Deserialize<SimpleCarData>(text), Error) << text;
    }
}

// A car of another player or an older game stays whole: only the member that cannot be read takes its default.
TEST(Serialization, ACarMemberThatCannotBeReadTakesItsDefault) {
    // Pairs a tuning object with what must be read from it. A power of 4294967296, which is 2 to
    // the 32nd, must give the default and not wrap round to 0. Damage stays as deep as it can: a
    // decal with a bad colour and scale keeps its spriteID, but a list with an element that is no
    // object is dropped whole.
    const struct {
        const char* tuning;
        CarTuningData read;
    } cases[] = {
        {R"({"power":"fast","rimsID":4})", {.rimsID = 4}},
        {R"({"power":1.5,"steerAng":30})", {.steerAng = 30}},
        {R"({"power":4294967296})", {}},
        {R"({"power":null,"wbBack":"x","drift":"yes"})", {}},
        {R"({"decals":{},"Visor":2})", {.Visor = 2}},
        {R"({"decals":[{"spriteID":3,"color":"red","scale":[1]}]})", {.decals = {{.spriteID = 3}}}},
        {R"({"acesor":[{"id":"ball","uID":"a"},7]})", {}},
        {R"({"customRims":{"uID":"r","parts":[{"id":[],"spin":true}]}})",
         {.customRims = {.uID = "r", .parts = {{.spin = true}}}}},
        {R"({"paintParams":[{"partType":1,"color":{"r":"x","g":1}}]})",
         {.paintParams = std::vector<CarPaintParam>{{.partType = CarPartType::BODY}}}},
    };
    for (const auto& [tuning, read] : cases) {
        const std::string text = fmt::format(R"({{"carID":"Coupe","tuning":{},"GarageID":"Coupe_1"}})", tuning);
        // GarageID follows the tuning, so this also shows that the reader passes over a bad value
        // completely and goes on after it.
        EXPECT_EQ(Serializer::Deserialize<CarData>(text), (CarData{"Coupe", read, "Coupe_1"})) << tuning;
    }
    // Here the tuning itself is of the wrong kind, and the car reads as one made from its ID
    // alone.
    for (const char* build : {R"("fast")", "[]"}) {
        const std::string text = fmt::format(R"({{"carID":"Coupe","tuning":{}}})", build);
        EXPECT_EQ(Serializer::Deserialize<CarData>(text), (CarData{"Coupe"})) << build;
    }
}

TEST(Serialization, TheTwoEncodersDifferOnlyBeyondAscii) {
    const Json body = Json::Object{{"Name", "é😀\x7f"}, {"Text", "\"\\/\n\x01"}, {"Club", nullptr}};
    // The default encoding keeps é, the emoji and the 0x7f character as they are, and escapes
    // quotes, backslashes and control characters below 0x20. The slash stays bare in both
    // encodings.
    EXPECT_EQ(body.Write(),
              "{\"Name\":\"é😀\x7f\","
              R"("Text":"\"\\/\n\u0001","Club":null})");
    // The emoji lies beyond U+FFFF, so it takes two escapes, a surrogate pair, which the parser
    // must join again below.
    EXPECT_EQ(body.Write(Json::Encoding::Escaped),
              R"({"Name":"\u00e9\ud83d\ude00\u007f","Text":"\"\\/\n\u0001","Club":null})");
    EXPECT_EQ(Json::Parse(body.Write(Json::Encoding::Escaped)), body);
}

} // namespace rz
