/*
 * Registers the credits window, which has no behaviour of its own.
 */
#include "app/menu/CreditsDialog.h"

#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(CreditsDialog);

} // namespace rz
