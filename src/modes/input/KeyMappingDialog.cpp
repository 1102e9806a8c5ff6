/*
 * Builds one row per gamepad action and lets the player rebind it. A tap on a row starts
 * listening, OnFrame waits for a fresh chord and writes it into the edited copy, and ShowBindings
 * redraws the rows. Nothing reaches the hub's own map until Save stores the copy and has the hub
 * load it.
 */
#include "modes/input/KeyMappingDialog.h"

#include "modes/input/AlternativeInputManager.h"
#include "platform/input/Gamepad.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"
#include "platform/templates/Theme.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"

namespace rz {
namespace {

Label& LabelOf(SceneObject& object, std::string_view name) {
    return *object.FindDeep(name)->GetComponent<Label>();
}

} // namespace

RZ_COMPONENT(KeyMappingDialog);

void KeyMappingDialog::OnOpen(const Params&) {
    _edited = AlternativeInputManager::ins->player;
    AlternativeInputManager::ins->player.enabled = false;
    Ref<SceneObject> grid;
    for (size_t i = 0; i < _edited.bindings.size(); ++i) {
        const ActionBinding& binding = _edited.bindings[i];
        // A binding with a heading starts a new group, and those after it without one join its
        // grid. The first binding gets a group in any case, so grid is set before a row needs it.
        if (!grid || !binding.heading.empty()) {
            SceneObject& group = Instantiate("Prefabs/Views/KeyMappingGroup", _list);
            LabelOf(group, "Heading").SetTranslated(binding.heading);
            grid = group.Find("Grid");
        }
        SceneObject& row = Instantiate("Prefabs/Views/KeyMappingRow", grid);
        LabelOf(row, "Action").SetTranslated(binding.title);
        // The index serves both _edited.bindings and _rows, so rows must be added in the order of
        // the bindings, with none left out.
        row.GetComponent<Button>()->clicked.Subscribe(this, [this, i] { Listen(i); });
        _rows.emplace_back(row);
    }
    ShowBindings();
}

void KeyMappingDialog::OnDialogClose() {
    AlternativeInputManager::ins->player.enabled = true;
}

void KeyMappingDialog::BackButtonActions() {
    // While a row listens, back only cancels that; the next back closes the dialog.
    _listening ? Listen({}) : Close();
}

void KeyMappingDialog::OnFrame() {
    _status->SetTranslated(!Gamepad::IsConnected() ? "No gamepad is connected"
                           : _listening            ? "Press a button or move a stick. LB and RB can be held with it."
                                                   : "Tap an action to change its button.");
    if (!_listening) return;
    const std::optional<std::string> chord = ActionMap::HeldChord();
    // If A is held when listening starts, it is ignored until a frame without a chord has passed.
    // The next chord is then taken.
    if (chord && _padWasAtRest) {
        _edited.Rebind(*_listening, *chord);
        Listen({});
    }
    _padWasAtRest = !chord;
}

void KeyMappingDialog::Listen(std::optional<size_t> binding) {
    _listening = binding;
    _padWasAtRest = false;
    ShowBindings();
}

void KeyMappingDialog::ShowBindings() {
    for (size_t i = 0; i < _rows.size(); ++i) {
        // An empty _listening equals no index, so every row is then unselected.
        ApplyStyle(*_rows[i], i == _listening ? "selected" : "unselected");
        const std::string chord = i == _listening ? "" : _edited.ChordOf(i);
        LabelOf(*_rows[i], "Chord").SetText(chord.empty() ? "?" : ActionMap::Caption(chord));
        SceneObject& arrow = *_rows[i]->FindDeep("Arrow");
        arrow.SetActive(!ActionMap::Arrow(chord).empty());
        arrow.GetComponent<Icon>()->SetIcon(ActionMap::Arrow(chord));
    }
}

void KeyMappingDialog::RestoreDefaults() {
    _edited.RestoreDefaults();
    Listen({});
}

void KeyMappingDialog::Save() {
    _edited.SaveBindings();
    // The hub reads the stored bindings, so the copy must be saved first.
    AlternativeInputManager::ins->player.LoadBindings();
    Close();
}

} // namespace rz
