/*
 * Fills one tile from either kind of group and passes a click on to the dialog. Both Init
 * overloads store the data, the index and the dialog, then end in Show, which writes the two
 * labels. The click handler changes nothing on the tile itself; the borders follow OnSelect and
 * OnDeselect.
 */
#include "garage/accessories/groups/SharedAccessoriesGroupPrefabItemView.h"

#include "garage/accessories/groups/AccessoriesGroupsDialog.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/translation/Translation.h"
#include "platform/ui/Label.h"
#include "platform/ui/text/RichText.h"

namespace rz {

RZ_COMPONENT(SharedAccessoriesGroupPrefabItemView);

void SharedAccessoriesGroupPrefabItemView::Init(const AccGrpData& own, int index, AccessoriesGroupsDialog& dialog) {
    isShared = false;
    group = own;
    _index = index;
    _dialog = &dialog;
    Show(own, own.name, Translate("{0} accessories", own.parts.size()));
}

// Names that players gave are shown as they are, never read as markup.
void SharedAccessoriesGroupPrefabItemView::Init(const SharedAccessoriesGroup& shared, int index,
                                                AccessoriesGroupsDialog& dialog) {
    isShared = true;
    sharedGroup = shared;
    // The contents are copied out, so that group is filled for both kinds of tile.
    group = shared.data;
    _index = index;
    _dialog = &dialog;
    // The author goes into a line of text that may be read as markup, hence the escape; the name
    // needs none.
    Show(shared.data, shared.name,
         Translate("by {0} · {1} installs", RichText::Escape(shared.author), shared.installs));
}

void SharedAccessoriesGroupPrefabItemView::Show(const AccGrpData&, const std::string& name, const std::string& about) {
    // Its label is literal.
    nameText->SetText(name);
    _about->SetText(about);
    // A newly filled tile starts without its borders.
    OnDeselect();
}

void SharedAccessoriesGroupPrefabItemView::OnSelect() {
    selectedBorders->SetActive(true);
}

void SharedAccessoriesGroupPrefabItemView::OnDeselect() {
    selectedBorders->SetActive(false);
}

void SharedAccessoriesGroupPrefabItemView::OnClick() {
    if (_dialog) _dialog->SelectAccGroup(*this, isShared);
}

} // namespace rz
