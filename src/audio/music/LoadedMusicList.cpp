/*
 * Shows tracks as rows that mark themselves by comparing their own index with the manager's. A tap
 * asks the manager to play, and its change signal makes the other enabled rows redraw their marks
 * too.
 */
#include "audio/music/LoadedMusicList.h"

#include "audio/music/MusicManager.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"
#include "platform/templates/Theme.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace rz {

RZ_COMPONENT(LoadedMusicList);
RZ_COMPONENT(MusicPlayerListElement);

void MusicPlayerListElement::Setup(int placement, const std::vector<std::string>& list) {
    index = placement;
    // An index outside the list makes at() throw.
    musicName->SetText(MusicManager::NormalizePatchText(list.at(placement)));
    ShowSelection();
}

void MusicPlayerListElement::OnEnable() {
    MusicManager::ins->AnyChanged.Subscribe(this, &MusicPlayerListElement::ShowSelection);
}

void MusicPlayerListElement::OnDisable() {
    // The manager may be gone before the row, and then there is nothing to leave.
    if (MusicManager::ins) MusicManager::ins->AnyChanged.Unsubscribe(this);
}

void MusicPlayerListElement::ShowSelection() {
    const bool playing = index == MusicManager::ins->playedTrackIndex;
    selectedButonPanel->SetActive(playing);
    idleIcon->SetActive(!playing);
    ApplyStyle(Object(), playing ? "selected" : "unselected");
}

void MusicPlayerListElement::Click() {
    MusicManager::ins->PlayMusic(index);
    ShowSelection();
}

} // namespace rz
