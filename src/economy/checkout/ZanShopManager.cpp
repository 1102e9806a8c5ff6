#include "economy/checkout/ZanShopManager.h"

#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(ZanShopManager);

void ZanShopManager::OnCreate() {
    if (ClaimSingleton(ins)) Object().KeepAcrossScenes();
}

} // namespace rz
