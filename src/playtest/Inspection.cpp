/*
 * Finds live components by class name and reads their members through reflection, as text for
 * conditions, traces and the dump of a failure. ReadValue splits a path into class, ordinal and
 * members, picks the component from LiveComponents, and lets Follow step from one ValueRef to the
 * next with Member. Spellings then turns the last one into text. A ValueRef is only a type and an
 * address, so whatever it points into has to outlive the walk. One shared ObjectView stands in for
 * the properties of scene objects, and it is overwritten each time a path asks for one.
 */
#include "playtest/Inspection.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Text.h"
#include "platform/reflect/TypeOf.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Ui.h"
#include "platform/ui/Widget.h"
#include "playtest/Target.h"

namespace rz::playtest {
namespace {

using Kind = TypeInfo::Kind;

// What a script can ask of a scene object.
struct ObjectView {
    // These names are what a path spells, through the description below: a member added here has
    // to be added there and in View, in the same order.
    std::string name;
    bool active = false;
    int children = 0;
    Vector3 position, localPosition, localRotation, localScale, up;
    // Of its widget, as laid out; zero without one.
    Vector2 size;
};
BOOST_DESCRIBE_STRUCT(ObjectView, (),
                      (name, active, children, position, localPosition, localRotation, localScale, up, size))

// Holds until the next call.
ValueRef View(const SceneObject& object) {
    // The view is one shared object, so a second call changes what an earlier ValueRef shows. A
    // single path is not affected: no member of the view is a handle, so nothing after it leads to
    // another view.
    const Ref<Widget> widget = object.GetComponent<Widget>();
    return ValueOf(Service<ObjectView>() = {object.name, object.ActiveInHierarchy(), object.ChildCount(),
                                            object.Position(), object.LocalPosition(), object.LocalEuler(),
                                            object.LocalScale(), object.Up(), widget ? widget->Size() : Vector2()});
}

ValueRef Element(ValueRef container, std::string_view wanted) {
    ValueRef found;
    int index = 0;
    container.type->forEach(container.address, [&](std::string_view key, void* item) {
        // The index counts up only for containers other than maps, whose keys are compared
        // instead. An index past the end or an unknown key matches nothing and leaves the result
        // empty.
        if (wanted == (container.type->kind == Kind::Map ? std::string(key) : std::to_string(index++))) {
            found = {&container.type->element(), item};
        }
    });
    return found;
}

ValueRef Member(ValueRef value, std::string_view name) {
    const TypeInfo& type = *value.type;
    // An optional is stepped through without a name of its own: what it holds is its element 0,
    // and an empty one ends the path as absent.
    if (type.kind == Kind::Optional) {
        const ValueRef held = Element(value, "0");
        return held ? Member(held, name) : held;
    }
    if (type.kind == Kind::Handle) {
        Tracked* target = type.getTarget(value.address);
        if (const auto* object = dynamic_cast<SceneObject*>(target)) return Member(View(*object), name);
        auto* component = dynamic_cast<Component*>(target);
        if (!component) return {};
        // A component's own field wins over the object's property of the same name, and what it
        // lacks is looked up in the view. So `Class.position` reads the object's position unless
        // the class has a `position` itself.
        const ValueRef members = Reflect(*component);
        return Member(members && members.type->FindField(name) ? members : View(component->Object()), name);
    }
    if (type.element) return Element(value, name);
    if (const Field* field = type.FindField(name)) return field->In(value.address);
    // The size check matters because `find` would also accept an empty name or a run such as `xy`.
    // `z` gives axis 2, which is below 3 dimensions but not below 2, and there it ends in the
    // error.
    const size_t axis = name.size() == 1 ? std::string_view("xyzw").find(name) : std::string_view::npos;
    if (axis < static_cast<size_t>(type.dimensions)) return ValueOf((&value.As<float>())[axis]);
    throw Error("{} has no member {}", type.Name(), name);
}

bool IsClosed(Component& component) {
    const ValueRef value = Reflect(component);
    // A class without a bool of this name counts as not closed.
    const Field* closed = value.type->FindField("isClosed");
    return closed && closed->type().kind == Kind::Bool && closed->In(value.address).As<bool>();
}

std::vector<std::string> Spellings(ValueRef value) {
    // Unwrapping comes before the null check, so an empty optional reads as `null`, which a script
    // can compare with. That differs from a component that is not there, for which ReadValue gives
    // no spelling at all.
    if (value && value.type->kind == Kind::Optional) return Spellings(Element(value, "0"));
    if (!value) return {"null"};
    if (value.type->kind == Kind::Enum)
        return {FormatValue(value), std::to_string(value.type->getInteger(value.address))};
    if (value.type->kind == Kind::Bool) return {FormatValue(value), value.As<bool>() ? "1" : "0"};
    if (value.type->kind == Kind::Handle) {
        Tracked* target = value.type->getTarget(value.address);
        // A handle to a label or a text field reads as the text in it, so a path can end at the
        // control.
        if (auto* label = dynamic_cast<Label*>(target)) return {label->PlainText()};
        if (const auto* field = dynamic_cast<TextField*>(target)) return {field->Text()};
    }
    return {FormatValue(value)};
}

} // namespace

std::pair<std::string_view, size_t> SplitOrdinal(std::string_view word) {
    // `Slot#2` gives `Slot` and 2, while `Slot#x` stays whole with 0, because what follows the
    // mark is no number. `Slot#0` throws. The returned name points into `word`, which must outlive
    // it.
    const size_t mark = word.rfind('#');
    const auto number = mark == std::string_view::npos ? std::nullopt : Text::ToNumber<size_t>(word.substr(mark + 1));
    if (number == 0u) throw Error("{}: matches are counted from 1", word);
    return number ? std::pair(word.substr(0, mark), *number) : std::pair(word, size_t{0});
}

std::vector<Ref<Component>> LiveComponents(std::string_view className) {
    std::vector<Ref<Component>> found;
    std::map<const TypeInfo*, bool> matches;
    for (SceneObject* root : Scenes::Roots()) {
        for (const Ref<Component>& component : root->GetComponentsInChildren<Component>()) {
            const ComponentType* type = FindComponentType(*component);
            if (!type) continue;
            // IsA runs once for each type, however many components share it.
            const auto [match, isNew] = matches.try_emplace(&type->type());
            if (isNew) match->second = match->first->IsA(className);
            if (match->second && !component->Object().IsDoomed() && !IsClosed(*component)) found.push_back(component);
        }
    }
    // The partition has to be stable: `#N` counts in this order, which within the active and the
    // inactive ones is that of the hierarchy.
    std::ranges::stable_partition(found, [](auto& component) { return component->Object().ActiveInHierarchy(); });
    return found;
}

std::vector<std::string> OpenDialogs() {
    std::vector<std::string> names;
    for (const Ref<Component>& dialog : LiveComponents("BaseDialog")) {
        // LiveComponents also returns inactive windows, which are not open.
        if (dialog->Object().ActiveInHierarchy()) names.push_back(Reflect(*dialog).type->Name());
    }
    return names;
}

ValueRef Follow(ValueRef value, std::string_view path) {
    for (const std::string_view name : Text::Split(path, '.')) {
        // Once a step is empty, the remaining names are skipped and not checked.
        if (value) value = Member(value, name);
    }
    return value;
}

std::vector<std::string> ReadValue(std::string_view path) {
    const size_t dot = path.find('.');
    if (dot == std::string_view::npos) throw Error("{} is not Class.member", path);
    const auto [className, ordinal] = SplitOrdinal(path.substr(0, dot));
    const auto components = LiveComponents(className);
    // Without a number the first match is meant, the same one as `#1`.
    const size_t index = ordinal ? ordinal - 1 : 0;
    if (index >= components.size()) return {};
    // The walk starts from the address of this handle, so it needs a variable that lives until
    // Spellings has made its text.
    Ref<Component> component = components[index];
    return Spellings(Follow(ValueOf(component), path.substr(dot + 1)));
}

std::string Dump() {
    std::vector<std::string> texts;
    for (const Ref<Widget>& widget : Ui::VisibleWidgets()) {
        // The `?` format quotes and escapes, so a text with a line break stays on one line.
        if (const std::string text = Ui::TextOf(*widget); !text.empty()) texts.push_back(fmt::format("{:?}", text));
    }
    return fmt::format("scenes: {}\ndialogs: {}\ntexts: {}\ntargets:\n  {}\n", fmt::join(Scenes::LoadedNames(), ", "),
                       fmt::join(OpenDialogs(), ", "), fmt::join(texts, " "),
                       fmt::join(DescribeTappableTargets(), "\n  "));
}

} // namespace rz::playtest
