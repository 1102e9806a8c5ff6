#include "app/menu/SequrityTermsDialog.h"

#include "data/settings/ISettingsAssistant.h"
#include "platform/scene/Engine.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(SequrityTermsDialog);

void SequrityTermsDialog::Accept() {
    Settings().isAcceptedTerms.Set(true);
    Close();
}

void SequrityTermsDialog::Quit() {
    Engine::Current().Quit();
}

} // namespace rz
