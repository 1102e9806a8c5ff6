/*
 * Fills the gold shop with one cell for each product of the store, and puts a single product to
 * the player as a question to confirm. A cell's Purchase hands its product id to the store; when
 * the store wants confirmation, GoldMarket opens StorePurchaseDialog, which passes the answer back
 * through Finish. The store is reached through GoldMarket::ins, so that has to exist before either
 * dialog opens.
 */
#include "economy/market/GetCurrencyMarketDialog.h"

#include "app/utilities/Digits.h"
#include "economy/market/GoldMarket.h"
#include "modes/cameras/MainCameraController.h"
#include "platform/assets/Resources.h"
#include "platform/gl/Texture.h"
#include "platform/scene/Clone.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/store/Store.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rz {
namespace {

// Looks up the title, not the product id: "gold_pack_3" becomes "JUDGE PACK", and a title outside
// the table comes back unchanged.
std::string ShownName(const std::string& title) {
    constexpr std::pair<std::string_view, const char*> names[] = {
        {"gold_pack_1", "ENTERING PACK"},  {"gold_pack_2", "STARTER PACK"}, {"gold_pack_3", "JUDGE PACK"},
        {"gold_pack_4", "RESPECTED PACK"}, {"gold_pack_5", "GOLD WAGON"},   {"gold_pack_6", "GOLD RESERVE"},
    };
    for (const auto& [key, name] : names) {
        if (key == title) return name;
    }
    return title;
}

Store& TheStore() {
    return *GoldMarket::ins->store;
}

} // namespace

RZ_COMPONENT(GoldPackView);
RZ_COMPONENT(GetCurrencyMarketDialog);
RZ_COMPONENT(StorePurchaseDialog);

void GoldPackView::Init(const StoreProduct& product) {
    _productID = product.id;
    _title->SetTranslated(ShownName(product.title));
    _picture->SetTexture(GetCurrencyMarketDialog::GetProductIcon(product.id));
    if (_price) _price->SetText(product.price);
    for (const StoreReward& reward : product.rewards) {
        // Rewards with another id are not shown; if two were gold, the later amount would replace
        // the earlier one.
        if (reward.id == "gold") _goldAmount->SetText(Digits::Grouped(reward.amount));
    }
}

void GoldPackView::Purchase() {
    TheStore().Purchase(_productID);
}

void GetCurrencyMarketDialog::OnOpen(const Params&) {
    for (const StoreProduct& product : TheStore().products) Clone(_itemPrefab, _items).Init(product);
    if (MainCameraController::ins) MainCameraController::ins->DisableCamera(this);
}

void GetCurrencyMarketDialog::OnDialogClose() {
    if (MainCameraController::ins) MainCameraController::ins->EnableCamera(this);
}

std::shared_ptr<Texture> GetCurrencyMarketDialog::GetProductIcon(const std::string& productID) {
    const std::string address = fmt::format("ProductsSprites/{}.png", productID);
    return Resources::Exists(address) ? Texture::Load(address) : nullptr;
}

void StorePurchaseDialog::OnOpen(const Params& param) {
    // An id that the store does not know leaves the item as it was.
    if (const StoreProduct* product = TheStore().Find(param.GetText(0))) _item->Init(*product);
}

void StorePurchaseDialog::Confirm() {
    // Set before Close, because OnDialogClose reads it to tell the store yes or no.
    _confirmed = true;
    Close();
}

void StorePurchaseDialog::OnDialogClose() {
    TheStore().Finish(_confirmed);
}

} // namespace rz
