#pragma once

#include "car/records/CarData.h"
#include "car/records/SimpleCarData.h"
#include "platform/scene/Component.h"

namespace rz {

class CarsLoaderView;
class Image;
class Label;

// One car of another player's garage.
class CarViewPanel : public Component {
public:
    std::optional<CarData> carData;
    std::optional<SimpleCarData> carSimpleData;

    void Init(const SimpleCarData& entry, CarsLoaderView& viewer);
    void Select();
    void ShowSelected(bool selected);

private:
    Ref<CarsLoaderView> view;
    Ref<SceneObject> selectionFrame;
    Ref<Label> carName;
    Ref<Image> carImage;

    BOOST_DESCRIBE_CLASS(CarViewPanel, (Component), (Select), (), (selectionFrame, carName, carImage))
};

// Another player's garage, of which one car at a time stands in the showroom.
class CarsLoaderView : public Component {
public:
    // Without "Player".
    std::string selectedPlayerID;
    std::optional<CarData> selectedCardata;
    // Once the garage is read.
    Event<> Loaded;

    void OnCreate() override;
    void OnDestroy() override;
    void LoadCars(const std::string& playerID);
    void SelectCar(CarViewPanel& tile);
    bool IsEmpty() const { return panels.empty(); }

private:
    void ShowError(int status);

    std::vector<Ref<CarViewPanel>> panels;
    Ref<SceneObject> content;
    Ref<Label> hiddenCarsText;
    Ref<SceneObject> buyOfferButton;
    Ref<CarViewPanel> tileTemplate;
    // Counts the selections, so that a late reply does not show an earlier car.
    int _selection = 0;
    bool _showedCar = false;

    BOOST_DESCRIBE_CLASS(CarsLoaderView, (Component), (selectedPlayerID), (),
                         (content, hiddenCarsText, buyOfferButton, tileTemplate))
};

} // namespace rz
