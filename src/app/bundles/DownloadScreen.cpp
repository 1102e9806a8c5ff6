/*
 * Switches the update screen between its panels and fills in the one that shows. All public calls
 * go through ShowOnly, which turns on the screen itself and at most one panel. ShowProgress also
 * remembers the size of the update; ShowDownloadingErrorWindow compares it with a new disk
 * measurement to tell a lack of space from other faults. ShowChecking sets that size back to 0 for
 * the next attempt.
 */
#include "app/bundles/DownloadScreen.h"

#include "app/bundles/CheckDiskspace.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"

namespace rz {
namespace {

// Each lasts until the next begins.
struct PhrasesWhenDownloading {
    const char* phrase;
    float from;
};

// Must stay sorted by `from`, because ShowPrazes keeps the last entry that matches.
constexpr PhrasesWhenDownloading downloadingPhrazes[] = {
    {"Downloading Cars", 0},
    {"Downloading Buildings", 0.2f},
    {"Downloading Props", 0.5f},
    {"Downloading Accessories", 0.8f},
};

} // namespace

RZ_COMPONENT(DownloadScreen);

void DownloadScreen::ShowOnly(Ref<SceneObject> panel) {
    Object().SetActive(true);
    // A new panel has to join this list, or it stays on beside the others. An empty `panel`
    // matches none of them and leaves just the backdrop.
    for (const auto& each : {waitingInternetConnection, CheckingUpdatesPanel, progressPanel, downloadingErrorWindow}) {
        each->SetActive(each == panel);
    }
}

void DownloadScreen::ShowChecking() {
    // Forgets the size from an earlier attempt, so that an error before any progress is not put
    // down to storage.
    updateSizeMegabytes = 0;
    ShowOnly(CheckingUpdatesPanel);
}

void DownloadScreen::ShowProgress(float value, float completedMegabytes, float totalMegabytes,
                                  float megabytesPerSecond) {
    ShowOnly(progressPanel);
    progressBar->SetValue(value);
    ShowPrazes(value);
    liadingSizeText->SetTranslated("{0}MB/{1}MB  <color=#0052A1> Speed {2}MB/S </color>",
                                   fmt::format("{:.2f}", completedMegabytes), fmt::format("{:.2f}", totalMegabytes),
                                   fmt::format("{:.3f}", megabytesPerSecond));
    updateSizeMegabytes = totalMegabytes;
}

void DownloadScreen::ShowPrazes(float progress) {
    for (const auto& [phrase, from] : downloadingPhrazes) {
        // There is no break, so later matches overwrite earlier ones: 0.6 passes 0, 0.2 and 0.5
        // and ends on the props phrase.
        if (progress >= from) loadingLabelText->SetTranslated(phrase);
    }
}

void DownloadScreen::ShowErrorWindow(Cause cause, bool canContinue) {
    ShowOnly(downloadingErrorWindow);
    internetConnectionProblemImage->SetActive(cause == Cause::Network);
    // A storage fault shows this image too, and the storage panel with it.
    otherProblemImage->SetActive(cause != Cause::Network);
    storagePanel->SetActive(cause == Cause::Storage);
    continueOfflineButton->SetActive(canContinue);
}

void DownloadScreen::ShowStartNoInternetErrorWindow(bool hasPreviousUpdates) {
    ShowErrorWindow(Cause::Network, hasPreviousUpdates);
    downloadingErrorText->SetTranslated(
        "CANNOT CHECK UPDATES: NO INTERNET CONNECTION - TURN ON THE INTERNET AND TRY AGAIN.");
}

void DownloadScreen::ShowDownloadingErrorWindow(bool IsInternetConnectionProblem, const std::string& error,
                                                bool hasPreviousUpdates) {
    // Comes first because CanBeDownloadedBundle reads the last measurement, and the free space may
    // have changed since then.
    checkDiskspace->PrintStorageStats();
    // The network is asked about first, so a lost connection is reported as such even when the
    // disk is also too full.
    if (IsInternetConnectionProblem) {
        ShowErrorWindow(Cause::Network, hasPreviousUpdates);
        downloadingErrorText->SetTranslated(
            "DOWNLOADING ERROR: NO INTERNET CONNECTION - TURN ON THE INTERNET AND TRY AGAIN.");
    } else if (checkDiskspace->CanBeDownloadedBundle(static_cast<std::int64_t>(updateSizeMegabytes))) {
        ShowErrorWindow(Cause::Other, hasPreviousUpdates);
        downloadingErrorText->SetTranslated("DOWNLOADING ERROR : {0}", error);
    } else {
        // Reached when less is free than the update takes, such as 120 MB for an update of 200 MB.
        ShowErrorWindow(Cause::Storage, hasPreviousUpdates);
        downloadingErrorText->SetTranslated(
            "CANNOT DOWNLOAD UPDATE: THERE IS NOT ENOUGH AVAILABLE STORAGE TO DOWNLOAD UPDATE - FREE UP STORAGE SPACE "
            "AND TRY AGAIN.");
    }
}

} // namespace rz
