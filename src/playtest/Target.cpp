#include "playtest/Target.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "platform/core/Text.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "platform/ui/VirtualButton.h"
#include "playtest/Inspection.h"
#include "playtest/Script.h"

namespace rz::playtest {
namespace {

using Kind = TypeInfo::Kind;
using Objects = std::set<const SceneObject*>;

std::vector<Operations::Call> BoundCalls(const SceneObject& object) {
    std::vector<Operations::Call> calls;
    for (const auto& component : object.Components()) {
        const ValueRef value = Reflect(*component);
        if (!value) continue;
        for (const Field& field : value.type->fields) {
            if (field.type().kind != Kind::Operations) continue;
            std::ranges::copy_if(field.In(value.address).As<Operations>().calls, std::back_inserter(calls),
                                 [](const Operations::Call& call) { return bool(call.target); });
        }
    }
    return calls;
}

std::string Arguments(const Operations::Call& call) {
    return call.arguments.empty() ? "" : fmt::format("({})", fmt::join(call.arguments, ","));
}

bool IsBoundTo(const SceneObject& object, std::string_view className, std::string_view operation) {
    const auto bare = [](std::string_view text) {
        return Text::Lower(Text::Replace(Text::Replace(text, " ", ""), "\"", ""));
    };
    const std::string_view name = operation.substr(0, operation.find('('));
    return std::ranges::any_of(BoundCalls(object), [&](const Operations::Call& call) {
        return call.method->name == name && Reflect(*call.target).type->IsA(className) &&
               (name == operation || bare(Arguments(call)) == bare(operation.substr(name.size())));
    });
}

void AddPointedAt(ValueRef value, Objects& objects) {
    if (!value) return;
    if (value.type->kind == Kind::List) {
        value.type->forEach(value.address,
                            [&](auto, void* item) { AddPointedAt({&value.type->element(), item}, objects); });
    } else if (value.type->kind == Kind::Handle) {
        const Tracked* target = value.type->getTarget(value.address);
        const auto* component = dynamic_cast<const Component*>(target);
        objects.insert(component ? &component->Object() : dynamic_cast<const SceneObject*>(target));
    }
}

// A caption stands for the control that it is part of.
const SceneObject* ControlOf(const SceneObject* object) {
    for (const SceneObject* each = object; each; each = each->Parent().Get()) {
        if (each->GetComponent<Control>()) return each;
    }
    return object;
}

Objects Named(std::string_view target, const std::vector<Ref<Widget>>& shown) {
    Objects objects;
    if (target.starts_with('"')) {
        const std::string text = Unquoted(target);
        for (const Ref<Widget>& widget : shown) {
            if (Text::EqualsIgnoringCase(Text::Trim(Ui::TextOf(*widget)), text))
                objects.insert(ControlOf(&widget->Object()));
        }
    } else if (target.starts_with("button:")) {
        const std::string name = Unquoted(target.substr(target.find(':') + 1));
        for (const Ref<Widget>& widget : shown) {
            const auto button = widget->GetComponent<VirtualButton>();
            if (button && button->ButtonName() == name) objects.insert(&widget->Object());
        }
    } else if (const size_t dot = target.find('.'); dot == std::string_view::npos) {
        for (const Ref<Component>& component : LiveComponents(target)) objects.insert(&component->Object());
    } else {
        const std::string_view className = target.substr(0, dot);
        const std::string_view member = target.substr(dot + 1);
        for (const Ref<Widget>& widget : shown) {
            if (IsBoundTo(widget->Object(), className, member)) objects.insert(&widget->Object());
        }
        for (const Ref<Component>& component : LiveComponents(className)) {
            const ValueRef value = Reflect(*component);
            if (value.type->FindField(member.substr(0, member.find('.')))) AddPointedAt(Follow(value, member), objects);
        }
    }
    return objects;
}

void AddMemberNames(SceneObject& object, std::vector<std::string>& names) {
    for (Ref<SceneObject> holder = object.Parent(); holder; holder = holder->Parent()) {
        for (const auto& component : holder->Components()) {
            const ValueRef value = Reflect(*component);
            if (!value) continue;
            for (const Field& field : value.type->fields) {
                Objects pointedAt;
                AddPointedAt(field.In(value.address), pointedAt);
                if (pointedAt.contains(&object)) names.push_back(fmt::format("{}.{}", value.type->Name(), field.name));
            }
        }
    }
}

std::vector<std::string> NamesOf(SceneObject& object) {
    std::vector<std::string> names;
    for (const Operations::Call& call : BoundCalls(object)) {
        names.push_back(fmt::format("{}.{}{}", Reflect(*call.target).type->Name(), call.method->name, Arguments(call)));
    }
    AddMemberNames(object, names);
    const auto button = object.GetComponent<VirtualButton>();
    if (button && !button->ButtonName().empty()) names.push_back("button:" + button->ButtonName());
    for (const Ref<Widget>& inner : object.GetComponentsInChildren<Widget>()) {
        const std::string text = Ui::TextOf(*inner);
        if (!text.empty() && Ui::IsShown(*inner)) names.push_back(fmt::format("{:?}", text));
    }
    if (!names.empty()) return names;
    for (const auto& component : object.Components()) {
        const ValueRef value = Reflect(*component);
        if (value && dynamic_cast<const PointerHandler*>(component.get())) names.push_back(value.type->Name());
    }
    return names;
}

} // namespace

std::vector<Ref<Widget>> FindTargets(std::string_view target) {
    const auto [name, ordinal] = SplitOrdinal(target);
    std::vector<Ref<Widget>> widgets = Ui::ShownWidgets();
    const Objects objects = Named(name, widgets);
    std::erase_if(widgets, [&](const Ref<Widget>& widget) { return !objects.contains(&widget->Object()); });
    if (!ordinal) return widgets;
    if (ordinal > widgets.size()) return {};
    return {widgets[ordinal - 1]};
}

std::vector<Ref<Widget>> TappableWidgets() {
    std::vector<Ref<Widget>> widgets = Ui::VisibleWidgets();
    std::erase_if(widgets, [](const Ref<Widget>& widget) {
        const bool isControl = std::ranges::any_of(widget->Object().Components(), [](const auto& component) {
            return dynamic_cast<const PointerHandler*>(component.get()) != nullptr;
        });
        return !isControl || !Ui::TakesTap(*widget);
    });
    return widgets;
}

std::string DescribeTarget(Widget& widget) {
    return fmt::to_string(fmt::join(NamesOf(widget.Object()), "  "));
}

std::vector<std::string> DescribeTappableTargets() {
    std::vector<std::string> lines;
    for (const Ref<Widget>& widget : TappableWidgets()) lines.push_back(DescribeTarget(*widget));
    return lines;
}

} // namespace rz::playtest
