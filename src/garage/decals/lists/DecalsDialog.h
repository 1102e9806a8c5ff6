/*
 * Lets the player look through a car's decals and go on to add, edit or remove them. The side
 * buttons all go through ChangeSide, and FillContent builds the tiles both on opening and after a
 * removal of all decals.
 */
#pragma once

#include "garage/decals/DecalSide.h"
#include "garage/hub/TuningEditorDialog.h"

namespace rz {

class Label;
class Template;

// Lists the working copy's decals in drawing order, and chooses the side that a new one goes on.
class DecalsDialog : public TuningEditorDialog {
public:
    void OnOpen(const Params& param) override;
    void BackButtonActions() override;

    void Left() { ChangeSide(DecalSide::LEFT); }
    void Right() { ChangeSide(DecalSide::RIGHT); }
    void Top();
    void Front() { ChangeSide(DecalSide::FRONT); }
    void Back() { ChangeSide(DecalSide::BACK); }

    // Called by a clicked DecalsDialogItem. A uID that is not in the working copy does nothing,
    // and the window stays open.
    void SelectAndEditDecal(const std::string& uID);
    void OpenAddDialog();
    void MultiEditDecals();
    void RemoveAllDecals();

private:
    void ChangeSide(DecalSide side);
    void FillContent();
    // Runs from the confirmation that RemoveAllDecals opens.
    void RemoveAllDecalsAction();

    std::shared_ptr<Template> buttonAddDecalPrefab;
    std::shared_ptr<Template> decalsDialogItemPrefab;
    // Holds nothing but tiles, since FillContent clears it before each rebuild.
    Ref<SceneObject> content;
    Ref<SceneObject> _emptyNote;
    Ref<Label> decalsCount;
    Ref<SceneObject> checkMarkLeft, checkMarkRight, checkMarkTop, checkMarkFront, checkMarkBack;

    BOOST_DESCRIBE_CLASS(DecalsDialog, (TuningEditorDialog),
                         (Left, Right, Top, Front, Back, OpenAddDialog, MultiEditDecals, RemoveAllDecals), (),
                         (buttonAddDecalPrefab, decalsDialogItemPrefab, content, _emptyNote, decalsCount, checkMarkLeft,
                          checkMarkRight, checkMarkTop, checkMarkFront, checkMarkBack))
};

} // namespace rz
