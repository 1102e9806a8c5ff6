/*
 * Shows one cart row and undoes its change on request: RemoveTuning alters the working copy, then
 * the dialog's Init recalculates the cart and builds the rows anew.
 */
#include "economy/checkout/ShopItemView.h"

#include "app/utilities/Digits.h"
#include "economy/checkout/ShopDialog.h"
#include "economy/checkout/ZanShopManager.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Theme.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(ShopItemView);

void ShopItemView::UpdateInfo(const TuningProduct& row, ShopDialog& dialog) {
    product = row;
    shopDialog = dialog;
    NameText->SetTranslated(product.ProductName);
    product.sprite.ShowIn(*img);
    img->SetColor(product.iconColor);
    goldIcon->SetActive(product.GoldCost > 0);
    // A price above 0 ends here; an item at 0 gets the word and the colour below instead of a
    // number.
    if (product.GoldCost > 0) return CosText->SetText(Digits::Grouped(product.GoldCost));
    CosText->SetTranslated("Free");
    CosText->SetColor(Theme::GetColor("white"));
}

void ShopItemView::RemoveTuning() {
    ZanShopManager::ins->RemoveTuning(product);
    shopDialog->Init();
}

} // namespace rz
