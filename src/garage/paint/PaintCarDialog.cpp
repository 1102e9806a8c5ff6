/*
 * Edits the paint of one chosen part at a time. Entry finds that part's record in the tuned build,
 * or adds one, and ChangePartState loads it into the picker. A new finish is written to the record
 * and the car reloaded, while a new colour goes through the painter.
 */
#include "garage/paint/PaintCarDialog.h"

#include <algorithm>

#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "economy/checkout/ZanShopManager.h"
#include "garage/colors/ColorPicker.h"
#include "garage/paint/MaterialTypeSelector.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {
namespace {

constexpr Color unpainted{0.5f, 0.5f, 0.5f, 1};

CarPainter& Painter() {
    return CarManager::ins->lastSpawnedCar->painter;
}

} // namespace

RZ_COMPONENT(PaintCarDialog);

void PaintCarDialog::OnOpen(const Params&) {
    ChangePartState(CarPartType::BODY);
    _picker->OnChangeColor.Subscribe(this, &PaintCarDialog::OnChangeColor);
}

CarPaintParam& PaintCarDialog::Entry() const {
    auto& paints = TunedBuild().paintParams;
    if (!paints) paints.emplace();
    const auto entry = std::ranges::find(*paints, paintPartState, &CarPaintParam::partType);
    if (entry != paints->end()) return *entry;
    paints->push_back({paintPartState, ColorType::Chrome, unpainted});
    Painter().ReloadCurrentCar();
    // Looked up again, because the push may have moved the entries. The part is found this time,
    // so the recursion ends after one step.
    return Entry();
}

void PaintCarDialog::ChangePartState(CarPartType part) {
    paintPartState = part;
    _picker->UpdateSliders(Entry().color);
    // Glass is offered a colour but no choice of finish.
    materialTypesView->SetActive(part != CarPartType::GLASSES);
    ShowFinishes();
}

void PaintCarDialog::ChangeMaterialType(ColorType finish) {
    Entry().colorType = finish;
    Painter().ReloadCurrentCar();
}

void PaintCarDialog::OnChangeColor(Color color) {
    Painter().RepaintCar(paintPartState, color);
    Painter().ReplaceTuningSettings();
    ShowFinishes();
}

void PaintCarDialog::ShowFinishes() const {
    const CarPaintParam paint = Entry();
    for (const auto& selector : materialTypes) selector->Show(paint);
}

} // namespace rz
