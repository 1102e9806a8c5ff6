/*
 * Turns a tap on a rim or page tile into a call on the RimsDialog above it in the scene, choosing
 * the call by the kind that Init stored.
 */
#include "garage/rims/dialogs/RimTile.h"

#include "garage/rims/dialogs/RimsDialog.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(RimTile);

void RimTile::Init(int tileKind, int tileIndex, const std::string& title, const std::string& about) {
    kind = tileKind;
    index = tileIndex;
    _title->SetText(title);
    // A template without a second label leaves `_about` unset, so the text is skipped.
    if (_about) _about->SetText(about);
    Mark(false);
}

void RimTile::OnClick() {
    const Ref<RimsDialog> dialog = Object().GetComponentInParent<RimsDialog>();
    if (!dialog) return;
    switch (kind) {
        case 0: return dialog->SelectRims(index);
        case 1: return dialog->SelectSharedRims(index);
        case 2: return dialog->DownloadNextRims();
        default: return dialog->DownloadPreviousRims();
    }
}

} // namespace rz
