/*
 * Runs one car at a time through engine frames and measures it against the hub positions recorded
 * before it moved. Spawn or Watch must come before Lift and Air, which read the current car.
 * Button changes are queued and take effect inside a frame, not at the call.
 */
#include "support/ChassisTest.h"

#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "platform/assets/Resources.h"
#include "platform/input/VirtualInput.h"
#include "platform/templates/Template.h"
#include "platform/vehicle/WheelCollider.h"

namespace rz {

ChassisTest::ChassisTest() {
    // The box is 2 high and centred at y = -1, so its top lies at y = 0, the level from which Air
    // measures.
    SceneObject& ground = Build(R"(<BoxCollider size="2000 2 2000" center="0 -1 0" static="true"/>)");
    engine.At(Phase::DispatchInput).Subscribe(ground, [this] {
        // The queue is emptied before the changes run, so each is applied once.
        for (const Action& change : std::exchange(_pendingInput, {})) change();
    });
    AddResource("Rigs/Usual.xml", "<CarRig/>");
    AddResource("Rigs/Short.xml", R"(<CarRig wheelbase="2.8" track="1.5"/>)");
    AddResource("Rigs/Long.xml", R"(<CarRig wheelbase="3.3" track="1.7"/>)");
    AddResource("Rigs/Big.xml", R"(<CarRig tireRadius="0.43" stockRadius="0.6" lift="0.22" clearance="0.3"/>)");
}

std::vector<std::string> ChassisTest::EveryCar() {
    std::vector<std::string> addresses = Resources::List("Rigs");
    for (const std::string& address : Resources::List("Bundles/Cars")) {
        // Two slashes means directly in the folder, as in "Bundles/Cars/CherryPie.xml"; files in
        // deeper folders are skipped.
        if (address.ends_with(".xml") && std::ranges::count(address, '/') == 2) addresses.push_back(address);
    }
    return addresses;
}

void ChassisTest::Spawn(const std::string& address) {
    if (car) Destroy(car->Object());
    // Gives the old car a frame to go before the new one is built in its place.
    RunFrames(1);
    Watch(Instantiate(address).GetComponent<BaseCarController>());
    if (const auto model = car->GetComponent<CarSettings>()) {
        CarManager::ins->LoadAndApplyCarData(*model, model->carData, false, true, false);
    }
    Run(1.2);
}

void ChassisTest::Watch(Ref<BaseCarController> newCar) {
    car = newCar;
    vehicle = car->vController;
    for (size_t i = 0; i < 4; ++i) _restingHubs[i] = vehicle->wheels[i].wheelCollider->Object().Position();
}

void ChassisTest::Run(double seconds, const Action& eachFrame) {
    for (long frame = std::lround(seconds * frameRate); frame > 0; --frame) {
        if (eachFrame) eachFrame();
        engine.RunFrame(1.0 / frameRate);
    }
}

void ChassisTest::Hold(const std::string& button, double seconds, const Action& eachFrame) {
    _pendingInput.push_back([button] { VirtualInput::Press(button); });
    Run(seconds, eachFrame);
    // Only queued here: the button stays down until the next frame runs, so a caller who wants to
    // see the release must run on.
    _pendingInput.push_back([button] { VirtualInput::Release(button); });
}

ChassisTest::Corners ChassisTest::Lift() const {
    Corners lift;
    // The stored world position is reused as a point local to the car, which holds only if the car
    // stood unturned at the origin when Watch ran. A body raised by 0.1 then gives 0.1 at each
    // corner.
    for (size_t i = 0; i < 4; ++i) lift[i] = car->Object().PointToWorld(_restingHubs[i]).y - _restingHubs[i].y;
    return lift;
}

ChassisTest::Corners ChassisTest::Air() const {
    Corners air;
    for (size_t i = 0; i < 4; ++i) {
        const VehicleWheel& wheel = vehicle->wheels[i];
        air[i] = wheel.wheelTransform->Position().y - wheel.wheelCollider->RadiusInMetres();
    }
    return air;
}

} // namespace rz
