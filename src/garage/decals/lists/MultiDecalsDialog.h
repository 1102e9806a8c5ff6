#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class ColorPicker;
class DecalCheckmarkItemView;
class Template;

// Recolours or removes the ticked decals together.
class MultiDecalsDialog : public BaseDialog {
public:
    void OnOpen(const Params& param) override;
    void BackButtonActions() override;

    void SelectAll() { SelectEvery(true); }
    void UnselectAll() { SelectEvery(false); }
    void RemoveAllSelected();
    void OnChangeColor(Color newColor);

private:
    void SpawnDecals();
    void SelectEvery(bool select);

    std::shared_ptr<Template> decalViewItemPrefab;
    Ref<SceneObject> content;
    Ref<SceneObject> _emptyNote;
    Ref<ColorPicker> _picker;
    // One for each of the car's links, in their order.
    std::vector<Ref<DecalCheckmarkItemView>> contentItems;

    BOOST_DESCRIBE_CLASS(MultiDecalsDialog, (BaseDialog), (SelectAll, UnselectAll, RemoveAllSelected), (),
                         (decalViewItemPrefab, content, _emptyNote, _picker, contentItems))
};

} // namespace rz
