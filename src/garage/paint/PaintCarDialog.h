#pragma once

#include "car/records/CarPaintParam.h"
#include "garage/hub/TuningEditorDialog.h"

namespace rz {

class ColorPicker;
class MaterialTypeSelector;

// Paints the car part by part, in the working copy and on the shown car at once.
class PaintCarDialog : public TuningEditorDialog {
public:
    void OnOpen(const Params& param) override;

    void ChangePartState(CarPartType part);
    void ChangeMaterialType(ColorType finish);
    void OnChangeColor(Color color);

private:
    // The working copy's entry for the chosen part, which is added if there is none.
    CarPaintParam& Entry() const;
    void ShowFinishes() const;

    CarPartType paintPartState = CarPartType::NONE;
    std::vector<Ref<MaterialTypeSelector>> materialTypes;
    Ref<SceneObject> materialTypesView;
    Ref<ColorPicker> _picker;

    BOOST_DESCRIBE_CLASS(PaintCarDialog, (TuningEditorDialog), (ChangePartState, ChangeMaterialType), (),
                         (paintPartState, materialTypes, materialTypesView, _picker))
};

} // namespace rz
