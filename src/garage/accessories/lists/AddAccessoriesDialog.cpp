/*
 * Shows catalogue models as tiles, chosen by folder, by tag or by a typed id, and hands the picked
 * one on. The tag buttons are gathered from the models themselves. In accessories mode a pick
 * opens the accessory editor with a new record; otherwise the id is kept and given to the open
 * RimsEditDialog on closing. SelectAccesories therefore sets its state before Close, and
 * OnDialogClose reads it to decide where to go.
 */
#include "garage/accessories/lists/AddAccessoriesDialog.h"

#include <algorithm>

#include "app/UIManager.h"
#include "app/dialogs/IDialogManager.h"
#include "app/utilities/TransformEx.h"
#include "garage/accessories/editor/AccessoriesEditDialog.h"
#include "garage/accessories/lists/AccesoriesScrollItemView.h"
#include "garage/accessories/lists/AccessoriesCatalogue.h"
#include "garage/accessories/lists/AccessoriesDialog.h"
#include "garage/accessories/lists/ButtonTagAccessories.h"
#include "garage/rims/dialogs/RimsEditDialog.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"
#include "platform/translation/Translation.h"
#include "platform/ui/TextField.h"

namespace rz {
namespace {

// A tag of one character names a letter or a digit, for the search; longer ones get a button.
bool IsCharacter(const std::string& tag) {
    // Counts characters in UTF-8, not bytes: "é" takes two bytes and counts as one character,
    // while "12" counts as two and gets a button.
    return std::ranges::count_if(tag, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }) == 1;
}

bool HasTag(const AccessoryInfo& model, const std::string& tag) {
    return std::ranges::find(model.tags, tag) != model.tags.end();
}

} // namespace

RZ_COMPONENT(AddAccessoriesDialog);

void AddAccessoriesDialog::OnOpen(const Params& param) {
    // Without a parameter the dialog opens for accessories.
    isAccessories = param.Get<bool>(0).value_or(true);
    SpawnTagsButtons();
    ShowFolder(0);
}

void AddAccessoriesDialog::SpawnTagsButtons() {
    TransformEx::Clear(tagsContent);
    std::vector<std::string> tags;
    for (const AccessoryInfo& model : AccessoriesCatalogue::All()) {
        for (const std::string& tag : model.tags) {
            if (tag.empty()) Log::Warning("SpawnTagsButtons: lost tag in array");
            // Each tag gets one button, in the order in which the models first mention it.
            if (!tag.empty() && !IsCharacter(tag) && std::ranges::find(tags, tag) == tags.end()) tags.push_back(tag);
        }
    }
    for (const std::string& tag : tags) {
        buttonTagAccessoriesPrefab->Instantiate(tagsContent).GetComponent<ButtonTagAccessories>()->Init(tag);
    }
}

void AddAccessoriesDialog::ShowFolder(int index) {
    // An index outside the folders leaves the present tiles alone.
    if (index >= 0 && index < std::ssize(Folders)) FillContent(Folders[index]);
}

void AddAccessoriesDialog::FillContent(const std::string& category) {
    TransformEx::Clear(content);
    // The closing slash keeps folders apart that begin alike: "Accessories/Lamp/" does not match
    // an address under "Accessories/Lamps/".
    const std::string prefix = fmt::format("Accessories/{}/", category);
    int count = 0;
    for (const AccessoryInfo& model : AccessoriesCatalogue::All()) {
        if (!model.address.starts_with(prefix)) continue;
        SpawnAccessory(model);
        ++count;
    }
    ShowFound(count);
}

void AddAccessoriesDialog::FillContentByTag(const std::string& tag) {
    TransformEx::Clear(content);
    int count = 0;
    for (const AccessoryInfo& model : AccessoriesCatalogue::All()) {
        if (!HasTag(model, tag)) continue;
        SpawnAccessory(model);
        ++count;
    }
    ShowFound(count);
}

void AddAccessoriesDialog::SpawnAccessory(const AccessoryInfo& model) {
    accesoriesPrefab->Instantiate(content).GetComponent<AccesoriesScrollItemView>()->Init(model);
}

void AddAccessoriesDialog::ShowFound(int count) {
    _emptyNote->SetActive(count == 0);
}

// An id shows its model; a letter or digit that is a tag shows the models that carry it, after that model.
void AddAccessoriesDialog::FindByID() {
    const std::string text(Text::Trim(inputFieldFindByID->Text()));
    const std::optional<int> id = Text::ToNumber<int>(text);
    Log::Info("Is numeric : {}  find : {}", id.has_value(), text);
    const auto& all = AccessoriesCatalogue::All();
    // The whole trimmed text has to equal a tag, so part of a tag finds nothing.
    const bool isTag = std::ranges::any_of(all, [&](const AccessoryInfo& model) { return HasTag(model, text); });
    // With "7" typed, model 7 comes first and the models tagged "7" follow it; without a model 7
    // an error is shown, and the tagged ones are still added.
    if (id) {
        if (const AccessoryInfo* model = AccessoriesCatalogue::Find(*id)) {
            TransformEx::Clear(content);
            SpawnAccessory(*model);
        } else {
            // The tiles stay, and the tag's models join them.
            UIManager::ins->ShowErrorMessage(Translate("Accessory ID:{0} not found", text));
            if (!isTag) return;
        }
        for (const AccessoryInfo& model : all) {
            if (HasTag(model, text)) SpawnAccessory(model);
        }
        // Counts the tiles in content rather than the matches, because tiles from before may still
        // be there.
        ShowFound(content->ChildCount());
        return;
    }
    // Text that is neither a number nor a tag changes nothing.
    if (isTag) FillContentByTag(text);
}

void AddAccessoriesDialog::SelectAccesories(const std::string& id) {
    // Set before Close, since OnDialogClose would otherwise take this for a cancelled choice and
    // open the list again.
    onSelectedAcc = true;
    const int model = Text::ToNumber<int>(id).value_or(0);
    if (isAccessories) {
        // A fresh uID tells this accessory from others of the same model on the car.
        AccessoriesData record{.id = model, .uID = NewGuid()};
        Close();
        Dialogs().OpenWith<AccessoriesEditDialog>(record);
        return;
    }
    // Stored before Close, because OnDialogClose passes it to the rims editor.
    _picked = model;
    Close();
}

void AddAccessoriesDialog::OnDialogClose() {
    // Closed without a pick, accessories mode returns to the list it came from.
    if (isAccessories && !onSelectedAcc) Dialogs().Open<AccessoriesDialog>();
    if (isAccessories) return;
    // The rims editor is told on every close in this mode, with or without a pick, provided that
    // it is still open.
    if (const Ref<RimsEditDialog> editor = Dialogs().GetOpenedDialog<RimsEditDialog>())
        editor->ShowAfterAdding(_picked);
}

} // namespace rz
