/*
 * Stores the player's consent in the settings and lets other code wait for it.
 */
#include "app/menu/SequrityTermsDialog.h"

#include "app/dialogs/IDialogManager.h"
#include "data/settings/ISettingsAssistant.h"
#include "platform/scene/Engine.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Routine.h"

namespace rz {

RZ_COMPONENT(SequrityTermsDialog);

void SequrityTermsDialog::Accept() {
    Settings().isAcceptedTerms.Set(true);
    Close();
}

void SequrityTermsDialog::Quit() {
    Engine::Current().Quit();
}

void SequrityTermsDialog::AfterAccepted(Owner owner, Action then) {
    // The lambda itself is passed, not its Routine: a coroutine reads its captures from the
    // closure, which has to live until `then` has run.
    StartRoutine(owner, [then = std::move(then)]() -> Routine {
        // Both conditions count, because Accept sets the flag before it closes the window.
        co_await Until(
            [] { return Settings().isAcceptedTerms.Get() && !Dialogs().DialogIsOpened<SequrityTermsDialog>(); });
        then();
    });
}

} // namespace rz
