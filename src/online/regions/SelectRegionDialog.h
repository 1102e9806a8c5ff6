#pragma once

#include <map>

#include "app/dialogs/BaseDialog.h"

namespace rz {

class LobbyDialog;
class RegionItemView;

// Lists the regions with their live pings, and moves the room client to one. Opened with the lobby.
class SelectRegionDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;
    void OnDialogClose() override;
    void OnPhysicsStep() override;

    void SelectRegion(const std::string& code);
    void SelectBestRegion() { SelectRegion({}); }

private:
    Ref<SceneObject> content;
    Ref<LobbyDialog> lobbyDialog;
    std::map<std::string, Ref<RegionItemView>> itemsViewRegions;
    // Empty for the best.
    std::string selectedRegion;

    BOOST_DESCRIBE_CLASS(SelectRegionDialog, (BasePopUpDialog), (SelectBestRegion), (), (content, selectedRegion))
};

} // namespace rz
