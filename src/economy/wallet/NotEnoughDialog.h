#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class Image;
class Label;
class Texture;

// Parameter 0: the id of the currency that is short.
class NotEnoughDialog : public BaseDialog {
public:
    void OnOpen(const Params& param) override;
    // For money it only closes.
    void GoToGoldMarket();

private:
    std::shared_ptr<Texture> goldImg;
    std::shared_ptr<Texture> moneyImg;
    Ref<Image> image;
    Ref<Label> text;
    std::vector<Ref<SceneObject>> _forGold;
    std::vector<Ref<SceneObject>> _forMoney;
    std::string notEnoughID;

    BOOST_DESCRIBE_CLASS(NotEnoughDialog, (BaseDialog), (GoToGoldMarket), (),
                         (goldImg, moneyImg, image, text, _forGold, _forMoney, notEnoughID))
};

} // namespace rz
