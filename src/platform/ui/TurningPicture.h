#pragma once

#include "platform/ui/UiComponent.h"

namespace rz {

class Texture;

// On an Image: shows a model turning in place of the Image's still picture, once the model has been painted. The
// still picture stays while it is not, or while every cell of TurningModels is taken. At no cost while not drawn.
class TurningPicture : public UiComponent {
public:
    // An empty address keeps the still picture.
    void Show(std::string_view address);

    void OnEnable() override;
    void OnDisable() override;
    void AffectDrawing(UiState& state) override;

    // It shows the model.
    bool turning = false;

private:
    void Let();

    std::string _address;
    int _cell = -1;
    std::shared_ptr<Texture> _still;
    Rect _stillRegion;

    BOOST_DESCRIBE_CLASS(TurningPicture, (UiComponent), (turning), (), ())
};

} // namespace rz
