/*
 * Registers the dialog as a component; its behaviour comes from its base classes.
 */
#include "app/language/SelectLanguageDialog.h"

#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(SelectLanguageDialog);

} // namespace rz
