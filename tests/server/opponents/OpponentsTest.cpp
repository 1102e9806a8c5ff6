/*
 * Checks through server requests which recording a player is given to race against: someone
 * else's, made in a car that the other garage still holds, and for the car asked for.
 */
#include "support/ServerTest.h"

namespace rz {
namespace {

using OpponentsTest = ServerTest;

TEST_F(OpponentsTest, OffersOnlyAnotherPlayersRecordingInACarThatTheyOwnAndShow) {
    constexpr const char* action = "Hopping/FixGetOpponent";
    const Json anyCar = Json::Object{{"CarID", "Random"}};
    const Json::Object recorded{{"LAST_HOPPING", R"({"CarGarageID":"Car_1","HoppingSeconds1":[19.5]})"}};

    UploadGarage(ana, {CarRecordJson("Car_1")}, recorded);
    // Only Ana's own recording exists so far, and it isn't offered to her.
    EXPECT_EQ(StatusOf(ana, action, anyCar), 404);
    // Bob's recording names Car_1, so a garage with only Car_2 can't supply its car data.
    for (const Json& car : {CarRecordJson("Car_2"), CarRecordJson("Car_1", 0, true)}) {
        UploadGarage(bob, {car}, recorded);
        EXPECT_EQ(StatusOf(ana, action, anyCar), 404);
    }

    const Json car = CarRecordJson("Car_1");
    UploadGarage(bob, {CarRecordJson("Car_2"), car}, recorded);
    const Json opponent = Ask(ana, action, Json::Object{{"CarID", car["carID"]}});
    EXPECT_EQ(opponent["Username"].Text(), "Bob");
    EXPECT_EQ(opponent["fbid"].Text(), bob.id);
    EXPECT_EQ(opponent["GarageCarData"], car);
    EXPECT_EQ(opponent["lastHoppingData"]["HoppingSeconds1"].Write(), "[19.5]");
    EXPECT_EQ(StatusOf(ana, action, Json::Object{{"CarID", "Another"}}), 404);
}

} // namespace
} // namespace rz
