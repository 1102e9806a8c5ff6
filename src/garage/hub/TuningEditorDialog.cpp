/*
 * Closes itself, then opens the tuning hub; editors derived from it inherit this.
 */
#include "garage/hub/TuningEditorDialog.h"

#include "app/dialogs/IDialogManager.h"
#include "garage/hub/TuningDialog.h"

namespace rz {

void TuningEditorDialog::BackButtonActions() {
    Close();
    Dialogs().Open<TuningDialog>();
}

} // namespace rz
