#pragma once

#include "app/dialogs/BaseDialog.h"
#include "garage/accessories/AccessoriesManager.h"

namespace rz {

class Label;
class SharedAccessoriesGroupPrefabItemView;
class Template;
class TextField;

// The player's saved groups and those that everybody published, a page at a time: a group chosen stands beside the
// car, and can be put on it, published or deleted.
class AccessoriesGroupsDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;
    void BackButtonActions() override;

    void EnableMyCategory();
    void EnableComunityCategory();
    void ChangeSortingAndCallDownloading(SearchSorting sort);
    void SortByInstalls() { ChangeSortingAndCallDownloading(SearchSorting::INSTALLS); }
    void SortByNew() { ChangeSortingAndCallDownloading(SearchSorting::NEW); }
    void FindByName() { ChangeSortingAndCallDownloading(SearchSorting::FIND_NAME); }
    void DownloadNext();
    void DownloadPrevious();
    void SelectAccGroup(SharedAccessoriesGroupPrefabItemView& cell, bool isShared);
    void SetupOnCar();
    void RemoveCurrentAcc();
    void PublishToCommunity();
    void HideShowCar();

    int limitCount = 3;

private:
    void SpawnMyListAccGroups();
    void Request();
    void LoadComunityAccGroups(const std::vector<SharedAccessoriesGroup>& page);
    void UpdateSelectors();
    void ShowCar(bool shown);
    void Clear();
    void ShowActions(bool chosen, bool own);

    bool IsMyCategory = true;
    SearchSorting sorting = SearchSorting::INSTALLS;
    int skipCount = 0;
    // The name that the pages are of.
    std::string _searched;
    // Only the answer to the last request is shown.
    int _request = 0;
    bool isCarHidden = false;
    std::shared_ptr<Template> accItemViewPrefab, nextPrevPrefab;
    Ref<SceneObject> content, editPanel, editPanel2, _actions, _emptyNote, _sorting, copyrightInfoPanel;
    Ref<Label> _emptyText, HideShowCarText;
    Ref<TextField> inputSerchNameField;
    std::vector<Ref<SharedAccessoriesGroupPrefabItemView>> itemsViews;

    BOOST_DESCRIBE_CLASS(AccessoriesGroupsDialog, (BasePopUpDialog),
                         (EnableMyCategory, EnableComunityCategory, SortByInstalls, SortByNew, FindByName, DownloadNext,
                          DownloadPrevious, SetupOnCar, RemoveCurrentAcc, PublishToCommunity, HideShowCar, limitCount),
                         (),
                         (IsMyCategory, skipCount, accItemViewPrefab, nextPrevPrefab, content, editPanel, editPanel2,
                          _actions, _emptyNote, _sorting, copyrightInfoPanel, _emptyText, HideShowCarText,
                          inputSerchNameField, itemsViews))
};

} // namespace rz
