#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class Label;
class Template;
class TextField;
struct AccessoryInfo;

// The models of the seven folders, by folder, by tag or by a search for an id or a letter. Parameter 0, true at first:
// the pick goes to the accessory editor; false, it becomes a part of the rim being edited.
class AddAccessoriesDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;
    void OnDialogClose() override;

    void FillContent(const std::string& category);
    // Of Folders, for the folder tabs.
    void ShowFolder(int index);
    static constexpr const char* Folders[] = {"Geometry", "Lines",      "Parts", "Symbols",
                                              "Parts2",   "Rims Parts", "Parts3"};
    void FillContentByTag(const std::string& tag);
    void FindByID();
    void SelectAccesories(const std::string& id);

    bool isAccessories = true;

private:
    void SpawnAccessory(const AccessoryInfo& model);
    void SpawnTagsButtons();
    void ShowFound(int count);

    std::shared_ptr<Template> accesoriesPrefab, buttonTagAccessoriesPrefab;
    Ref<SceneObject> content, tagsContent, _emptyNote, _folders;
    Ref<TextField> inputFieldFindByID;
    bool onSelectedAcc = false;
    // A rim's part.
    std::optional<int> _picked;

    BOOST_DESCRIBE_CLASS(AddAccessoriesDialog, (BasePopUpDialog), (ShowFolder, FindByID), (),
                         (accesoriesPrefab, buttonTagAccessoriesPrefab, content, tagsContent, _emptyNote, _folders,
                          inputFieldFindByID))
};

} // namespace rz
