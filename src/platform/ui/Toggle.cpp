/*
 * Keeps an on/off state and shows it through a drawn mark, styles and shown objects. Clicks and
 * setters meet in Toggle::Set, which turns off the rest of the group, starts the mark's glide,
 * refreshes the look and then raises events. ToggleMark is a child that reads the glide's position
 * at each drawing. A group stores no selection, but finds its toggles and the chosen one when
 * asked.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Theme.h"
#include "platform/ui/Painter.h"

namespace rz {

// Draws the switch, tick box or radio dot of the toggle above it.
class ToggleMark : public UiComponent {
public:
    void Draw(Painter& painter) override {
        // Dereferenced unchecked: the mark has to live under a Toggle, as OnBuild arranges.
        const Toggle& toggle = *Object().GetComponentInParent<Toggle>();
        const Rect box = GetWidget().Box();
        const float on = toggle.Position();
        const float side = box.size.y;
        const float radius = toggle.Look() == ToggleLook::Check ? side / 4 : side;
        painter.Draw({box, Lerp(_offColor, _onColor, on), radius});
        // The rim fades out as the toggle comes on, and is gone at 1.
        painter.Draw({.rect = box, .color = _rimColor.WithAlpha(_rimColor.a * (1 - on)), .radius = radius, .rim = 2});
        if (toggle.Look() == ToggleLook::Switch) {
            // A switch that is on leans towards the end of the line, which a mirror puts at the left.
            const float lean = GetWidget().Mirrored() ? 1 - on : on;
            // The knob's square travels the width left over. In a box of 60 by 32, fully on puts
            // its left side at 28, before the inset of 4.
            painter.Draw({Expanded({{(box.size.x - side) * lean, 0}, {side, side}}, -side / 8), _knobColor, side});
        } else if (toggle.Look() == ToggleLook::Radio) {
            painter.Draw({Expanded(box, -side * 0.3f), _knobColor.WithAlpha(on), side});
        } else {
            DrawIcon(painter, _icon, box.Center(), side * 0.9f, _knobColor.WithAlpha(on));
        }
    }

private:
    Color _offColor;
    Color _onColor;
    Color _rimColor;
    Color _knobColor;
    IconName _icon;

    BOOST_DESCRIBE_CLASS(ToggleMark, (UiComponent), (), (), (_offColor, _onColor, _rimColor, _knobColor, _icon))
};

RZ_COMPONENT(ToggleMark);
RZ_COMPONENT(Toggle);
RZ_COMPONENT(ToggleGroup);

void Toggle::OnBuild() {
    Button::OnBuild();
    if (_mark == ToggleLook::None) return;
    SceneObject& mark = SceneObject::Create("Mark", Object());
    mark.AddComponent<ToggleMark>();
    ApplyStyle(mark, _mark == ToggleLook::Switch ? "switchMark" : "checkMark");
    if (_mark != ToggleLook::Switch) mark.SetAsFirstSibling();
}

void Toggle::OnCreate() {
    // Jumps, so that a toggle which starts on does not glide there at first sight.
    _position.Jump(_isOn);
    ShowState();
}

void Toggle::OnClicked() {
    const Ref<ToggleGroup> group = Object().GetComponentInParent<ToggleGroup>();
    // In a group that must keep a choice, clicking the chosen toggle does nothing.
    if (!_isOn || !group || group->allowNone) SetOn(!_isOn);
}

void Toggle::Set(bool on, bool notify) {
    // The state changes before anything else is told, and an unchanged one stops here, which also
    // ends the calls between toggles.
    if (std::exchange(_isOn, on) == on) return;
    if (const Ref<ToggleGroup> group = Object().GetComponentInParent<ToggleGroup>(); group && on) {
        for (const Ref<Toggle>& other : group->Toggles()) {
            // The others raise their off events before this one raises its on events. Turning off
            // never reaches back into the group.
            if (other != this) other->Set(false, notify);
        }
    }
    _position.To(on);
    ShowState();
    if (!notify) return;
    onChange.Raise(on);
    if (on) onSelect.Raise();
    changed.Raise(on);
}

void Toggle::ShowState() {
    // With an empty style name, the look stays as it is.
    if (const std::string& style = _isOn ? _onStyle : _offStyle; !style.empty()) ApplyStyle(Object(), style);
    for (const Ref<SceneObject>& object : _shows) {
        if (object) object->SetActive(_isOn);
    }
}

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
    auto toggles = Object().GetComponentsInChildren<Toggle>();
    std::erase_if(toggles, [this](const Ref<Toggle>& toggle) {
        // Leaves out toggles that are about to go, and those whose nearest group is another one
        // nested inside this.
        return toggle->Object().IsDoomed() || toggle->Object().GetComponentInParent<ToggleGroup>() != this;
    });
    return toggles;
}

// Counts among Toggles(), so the index shifts when toggles come or go.
int ToggleGroup::SelectedIndex() const {
    const auto toggles = Toggles();
    const auto on = std::ranges::find_if(toggles, [](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
    return on == toggles.end() ? -1 : static_cast<int>(on - toggles.begin());
}

} // namespace rz
