/*
 * Gives the bundle update one call for each state the player can see, and each call replaces the
 * panel of the one before. One number outlives a call: the size of the update, which ShowProgress
 * stores for the error window and ShowChecking clears.
 */
#pragma once

#include "platform/scene/Component.h"

namespace rz {

class CheckDiskspace;
class Label;
class ProgressBar;

// What the player sees of the bundle update: a backdrop with one panel on it at a time.
class DownloadScreen : public Component {
public:
    // The empty reference equals no panel, so the screen is on with its panels off.
    void ShowBackdrop() { ShowOnly({}); }
    void ShowWaitingForNetwork() { ShowOnly(waitingInternetConnection); }
    void ShowChecking();
    // `value` is the share that is done, on the scale of the phrase thresholds, where 0.5 is half.
    void ShowProgress(float value, float completedMegabytes, float totalMegabytes, float megabytesPerSecond);
    // With `hasPreviousUpdates` the player may go on offline.
    void ShowStartNoInternetErrorWindow(bool hasPreviousUpdates);
    // The network flag outranks the disk check, and `error` is shown only if neither explains the
    // failure.
    void ShowDownloadingErrorWindow(bool IsInternetConnectionProblem, const std::string& error,
                                    bool hasPreviousUpdates);

private:
    // Chooses the image in the error window; Storage and Other share one, and Storage adds its
    // panel.
    enum class Cause { Network, Storage, Other };

    void ShowOnly(Ref<SceneObject> panel);
    void ShowErrorWindow(Cause cause, bool canContinue);
    void ShowPrazes(float progress);

    Ref<SceneObject> waitingInternetConnection;
    Ref<SceneObject> CheckingUpdatesPanel;
    Ref<SceneObject> progressPanel;
    Ref<ProgressBar> progressBar;
    Ref<Label> liadingSizeText;
    Ref<Label> loadingLabelText;
    Ref<SceneObject> downloadingErrorWindow;
    Ref<Label> downloadingErrorText;
    Ref<SceneObject> internetConnectionProblemImage;
    Ref<SceneObject> otherProblemImage;
    Ref<SceneObject> storagePanel;
    Ref<SceneObject> continueOfflineButton;
    Ref<CheckDiskspace> checkDiskspace;
    // The total of the last ShowProgress, or 0 after ShowChecking.
    float updateSizeMegabytes = 0;

    BOOST_DESCRIBE_CLASS(DownloadScreen, (Component), (), (),
                         (waitingInternetConnection, CheckingUpdatesPanel, progressPanel, progressBar, liadingSizeText,
                          loadingLabelText, downloadingErrorWindow, downloadingErrorText,
                          internetConnectionProblemImage, otherProblemImage, storagePanel, continueOfflineButton,
                          checkDiskspace))
};

} // namespace rz
