#pragma once

#include "app/dialogs/BaseDialog.h"
#include "garage/decals/DecalSide.h"
#include "garage/decals/lists/CategoryButtonView.h"

namespace rz {

class Grid;
class ScrollView;
class Template;
struct ShopDecalData;

// The decal catalogue. Parameter 0: the DecalSide that the chosen decal goes on.
class AddNewDecalDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;
    void OnDialogClose() override;

    void SelectCategory(const CategoryButtonView& view);
    // From 1, the largest tiles, to 4. As many as fit stand in a row.
    void ChangeRowsGrid(int count);
    void AddNewDecal(const ShopDecalData& entry);

private:
    void SpawnCategories();
    void FillContent(DecalCategory category);

    std::vector<CategoryButtonData> categoriesForSpawn;
    std::shared_ptr<Template> CategoryViewPrefab;
    Ref<SceneObject> contentCategories;
    std::vector<Ref<CategoryButtonView>> categoryButtons;
    std::shared_ptr<Template> _buttonPrefab;
    Ref<SceneObject> content;
    Ref<Grid> gridDecals;
    Ref<ScrollView> _scroll;
    std::vector<float> _cellSizes;
    DecalSide side = DecalSide::LEFT;

    BOOST_DESCRIBE_CLASS(AddNewDecalDialog, (BasePopUpDialog), (ChangeRowsGrid), (),
                         (categoriesForSpawn, CategoryViewPrefab, contentCategories, categoryButtons, _buttonPrefab,
                          content, gridDecals, _scroll, _cellSizes, side))
};

} // namespace rz
