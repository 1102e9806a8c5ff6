#pragma once

#include "platform/render/TurningModels.h"
#include "platform/ui/UiComponent.h"

namespace rz {

class Texture;

// On an Image: shows a model turning in place of the Image's still picture, once the model has been painted. It asks
// for a cell when it is first in sight, and keeps the still picture while it has none: while every cell of
// TurningModels is in sight, or after its cell has gone to another model. At no cost while not drawn.
class TurningPicture : public UiComponent {
public:
    // An empty address keeps the still picture.
    void Show(std::string_view address);

    void OnDisable() override;
    void AffectDrawing(UiState& state) override;

    // It shows the model.
    bool turning = false;

private:
    // Gives the cell back, and the Image its still picture.
    void Let();
    void ShowStill();

    std::string _address;
    TurningModels::Ticket _ticket;
    // The model could not be built, and is not asked for again.
    bool _failed = false;
    std::shared_ptr<Texture> _still;
    Rect _stillRegion;

    BOOST_DESCRIBE_CLASS(TurningPicture, (UiComponent), (turning), (), ())
};

} // namespace rz
