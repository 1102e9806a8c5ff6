#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class CloudManagerView;
class Label;

// Shows the progress on the device beside that in the cloud, and lets one replace the other. It is opened after a
// usable download.
class CloudDataDialog : public BasePopUpDialog {
public:
    void OnStart() override;
    void OnOpen(const Params& param) override;
    void OnDialogClose() override;

    void TryUpload();
    void TryDownload();
    // Leaves an unreadable cloud save, and this device's progress, as they are.
    void Keep();

private:
    void LoadDataToInterface();
    void Confirm(const char* question, void (CloudDataDialog::*step)());
    void Upload();
    void Download();
    bool ApplyDownload();
    void SetWaiting(bool waiting);

    Ref<CloudManagerView> localData;
    Ref<CloudManagerView> cloudData;
    Ref<Label> lastSync;
    Ref<SceneObject> _uploadButton;
    Ref<SceneObject> _downloadButton;
    Ref<SceneObject> _keepButton;
    Ref<Label> _advice;
    Ref<CanvasGroup> _choices;
    Ref<SceneObject> _spinner;

    BOOST_DESCRIBE_CLASS(CloudDataDialog, (BasePopUpDialog), (TryUpload, TryDownload, Keep), (),
                         (localData, cloudData, lastSync, _uploadButton, _downloadButton, _keepButton, _advice,
                          _choices, _spinner))
};

} // namespace rz
