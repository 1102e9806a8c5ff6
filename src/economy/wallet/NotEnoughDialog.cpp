/*
 * Tells the player which currency ran out: opening picks the matching objects, picture and text by
 * currency id, and GoToGoldMarket later uses the stored id to decide whether the market opens.
 */
#include "economy/wallet/NotEnoughDialog.h"

#include "app/dialogs/IDialogManager.h"
#include "backend/connectivity/InternetConnection.h"
#include "economy/market/GetCurrencyMarketDialog.h"
#include "economy/wallet/CurrencyItemID.h"
#include "platform/gl/Texture.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(NotEnoughDialog);

void NotEnoughDialog::OnOpen(const Params& param) {
    notEnoughID = param.GetText(0);
    const bool gold = notEnoughID == Currency::Gold;
    for (const Ref<SceneObject>& object : _forGold) object->SetActive(gold);
    for (const Ref<SceneObject>& object : _forMoney) object->SetActive(!gold);
    // Another id gets the money objects but leaves the image and text as they were.
    if (!gold && notEnoughID != Currency::Money) return;
    image->SetTexture(gold ? goldImg : moneyImg);
    text->SetTranslated(gold ? "Not Enough gold coins" : "Not Enough money");
}

void NotEnoughDialog::GoToGoldMarket() {
    Close();
    // The connection is checked for gold alone, after the dialog has closed.
    if (notEnoughID != Currency::Gold || !InternetConnection::CheckInternetStatusWithShowDialog(true)) return;
    Dialogs().Open<GetCurrencyMarketDialog>();
}

} // namespace rz
