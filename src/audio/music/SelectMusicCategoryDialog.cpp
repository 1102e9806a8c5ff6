/*
 * Each choice sets MusicManager's category and then opens the next window. The order matters,
 * because those windows read the category as they open. The automatic choice starts no search
 * itself: it leads to the player's list, where the search button is.
 */
#include "audio/music/SelectMusicCategoryDialog.h"

#include "app/dialogs/IDialogManager.h"
#include "audio/music/MusicManager.h"
#include "audio/music/MusicPlayerDialog.h"
#include "audio/music/SelectMusicManuallyDialog.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(SelectMusicCategoryDialog);

void SelectMusicCategoryDialog::SelectGameMusic() {
    MusicManager::ins->currentCategory = MusicPlayerCategory::GAME_MUSIC;
    Dialogs().Open<MusicPlayerDialog>();
}

void SelectMusicCategoryDialog::SelectMusicManual() {
    MusicManager::ins->currentCategory = MusicPlayerCategory::USER_MUSIC;
    Dialogs().Open<SelectMusicManuallyDialog>();
}

void SelectMusicCategoryDialog::AutomaticSearchMusic() {
    MusicManager::ins->currentCategory = MusicPlayerCategory::USER_MUSIC;
    Dialogs().Open<MusicPlayerDialog>();
}

} // namespace rz
