#pragma once

#include "app/dialogs/BaseDialog.h"
#include "car/records/SimpleCarData.h"

namespace rz {

class Template;

// Replaces the working copy's decals and accessories with those that another car of the garage has stored.
class CloneProjectsDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;
    void BackButtonActions() override;

    void CloneDecals() { checkDecals->SetActive(cloneDecals = !cloneDecals); }
    void CloneAccessories() { checkAccessories->SetActive(cloneAccessories = !cloneAccessories); }
    void SelectCar(const SimpleCarData& entry);

private:
    bool cloneDecals = true;
    bool cloneAccessories = true;
    Ref<SceneObject> checkDecals;
    Ref<SceneObject> checkAccessories;
    Ref<SceneObject> content;
    std::shared_ptr<Template> prefabCar;

    BOOST_DESCRIBE_CLASS(CloneProjectsDialog, (BasePopUpDialog), (CloneDecals, CloneAccessories), (),
                         (cloneDecals, cloneAccessories, checkDecals, checkAccessories, content, prefabCar))
};

} // namespace rz
