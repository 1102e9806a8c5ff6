/*
 * Declares the list of the car's accessories and the state behind its selection. The rows belong
 * to the scene and are held here by reference; selectedAccessories is a subset of itemViewsAcc,
 * and both are rebuilt together by FillContent.
 */
#pragma once

#include "garage/hub/TuningEditorDialog.h"

namespace rz {

class CarAccesoriesItemView;
class Label;
class Template;

// The car's accessories, in the order of the record: select some (they blink on the car), give them a group, and go
// on to the catalogue, the editor of one or the editor of several.
class AccessoriesDialog : public TuningEditorDialog {
public:
    void OnOpen(const Params& param) override;
    void OnDialogClose() override;

    // Discards the selection, so rows taken from Selection before this call are out of date after
    // it.
    void FillContent();
    // Has to follow each change of the selection, as the buttons shown depend on its size.
    void UpdatePanels();
    // Expects a row that is not selected yet.
    void SelectAcc(CarAccesoriesItemView& row);
    void DeselectAcc(CarAccesoriesItemView& row);
    void DeselectAll();
    // Writes to the working copy and the car at once, then closes the panel of numbers; the
    // selection stays.
    void SetGroupForSelectedAccessories(int group);
    void SelectAccessorByGroup(int group);
    void GroupPanelShow(bool active);
    void ShowHideGroups() { GroupPanelShow(!isShowedGroupSelectPanel); }
    void SelectGroup();
    void OpenAddAcessoriesDialog();
    void OpenAddAcessoriesGroupsDialog();
    void OpenEditAccessoriesDialog();
    void OpenEditSelectedDialog();

    // A live view in the order of selecting; copy it before a loop that selects or deselects.
    const std::vector<Ref<CarAccesoriesItemView>>& Selection() const { return selectedAccessories; }

private:
    void SpawnGroupNumberButtons();
    void FindUsedGroups();
    void ShowSelectByGroup(bool active);

    std::shared_ptr<Template> accesoriesPrefab, addAccesoriesPrefab, addGroupPrefab, groupViewPrefab;
    Ref<SceneObject> content, _emptyNote;
    Ref<Label> countText;
    Ref<SceneObject> groupsScrollPanel, groupNumbersContent, selectGroupsScrollPanel, selectGroupNumbersContent;
    Ref<SceneObject> editCordinatesPanel, editSelectedButton, editAccessoriesButton, _dock;
    // These two flags mirror the visibility of the panels and are never both true once a method
    // has finished.
    bool isShowedGroupSelectPanel = false;
    bool isShowedSelectGroupByPanel = false;
    std::vector<Ref<CarAccesoriesItemView>> itemViewsAcc, selectedAccessories;
    // The row that the single editor opens; when a deselection leaves one row, it becomes that
    // row.
    Ref<CarAccesoriesItemView> lastSelectedAcc;

    BOOST_DESCRIBE_CLASS(AccessoriesDialog, (TuningEditorDialog),
                         (DeselectAll, SetGroupForSelectedAccessories, SelectAccessorByGroup, ShowHideGroups,
                          SelectGroup, OpenAddAcessoriesDialog, OpenAddAcessoriesGroupsDialog,
                          OpenEditAccessoriesDialog, OpenEditSelectedDialog),
                         (),
                         (accesoriesPrefab, addAccesoriesPrefab, addGroupPrefab, groupViewPrefab, content, _emptyNote,
                          countText, groupsScrollPanel, groupNumbersContent, selectGroupsScrollPanel,
                          selectGroupNumbersContent, editCordinatesPanel, editSelectedButton, editAccessoriesButton,
                          _dock, isShowedGroupSelectPanel, isShowedSelectGroupByPanel, itemViewsAcc,
                          selectedAccessories, lastSelectedAcc))
};

} // namespace rz
