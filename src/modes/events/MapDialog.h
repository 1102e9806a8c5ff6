#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

struct LocationData;

// Opens over the window of the chosen mode, and chooses its location. Closed without a choice, it leaves the first.
class MapDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;
    void OnDialogClose() override;

    // Does nothing for a location that is not open.
    void PlayLocation(const LocationData& locationData, bool isOpened);

    // Gives the garage its camera and its top panel back, as `dialog` closes.
    static void HandBackToGarage(BaseDialog& dialog);

private:
    std::string prefabLocationItem;
    Ref<SceneObject> locationsContent;

    BOOST_DESCRIBE_CLASS(MapDialog, (BasePopUpDialog), (), (), (prefabLocationItem, locationsContent))
};

} // namespace rz
