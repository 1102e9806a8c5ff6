#pragma once

#include "app/dialogs/BaseDialog.h"
#include "car/records/SimpleCarData.h"

namespace rz {

class Image;
class Label;
class MyCarsDialog;
class Texture;

// One car's photo card.
class MyCarListItemView : public Component {
public:
    void Init(const SimpleCarData& entry, std::shared_ptr<Texture> carSprite, MyCarsDialog& list);
    void OnStart() override;
    void SelectCar();

private:
    Ref<Image> carImage;
    Ref<Label> carNameText;
    Ref<SceneObject> photocard;
    Ref<MyCarsDialog> dialog;
    SimpleCarData carData;

    BOOST_DESCRIBE_CLASS(MyCarListItemView, (Component), (SelectCar), (), (carImage, carNameText, photocard))
};

// Every car of the garage, to jump to.
class MyCarsDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;
    void SelectCar(const SimpleCarData& carData);

    // The icon that was made of this garage car; null when there is none.
    static std::shared_ptr<Texture> GetDefaultCarSprite(const std::string& garageID);
    // That, or else the picture of its model.
    static std::shared_ptr<Texture> PictureOf(const SimpleCarData& carData);

private:
    Ref<MyCarListItemView> carListItemPrefab;
    Ref<SceneObject> content;

    BOOST_DESCRIBE_CLASS(MyCarsDialog, (BasePopUpDialog), (), (), (carListItemPrefab, content))
};

} // namespace rz
