/*
 * Fills a scene object from expanded markup in two passes. The first walks the elements from the
 * top: each adds its components, parses its values, runs OnBuild and then goes on to its child
 * objects. Values whose type needs the whole tree are queued as links, and the second pass runs
 * that queue in order. The links refer into the markup and the objects, so both must stay in place
 * until it ends. Restyling a live object uses neither the queue nor OnBuild.
 */
#include "platform/templates/TreeBuilder.h"

#include "platform/core/Text.h"
#include "platform/reflect/ValueText.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/templates/Binding.h"
#include "platform/templates/Theme.h"

namespace rz {
namespace {

using Kind = TypeInfo::Kind;
// Finds a value anew each time, because a list may move its items while it is being filled.
using Locator = std::function<ValueRef()>;

// Turns a standard exception into a fault that carries the place in the markup, so the helpers
// below can throw without knowing where their input came from.
template <class Work>
void At(const Origin& origin, const Work& work) {
    try {
        work();
    } catch (const std::exception& exception) {
        throw origin.Fault(exception.what());
    }
}

ValueRef Known(ValueRef member, std::string_view name) {
    if (!member) throw Error("unknown member {}", name);
    return member;
}

const ComponentType& KnownType(std::string_view name) {
    const ComponentType* type = FindComponentType(name);
    if (!type) throw Error("unknown component {}", name);
    return *type;
}

// Types are compared by address, so a type that is named twice, as by the tag and by a component
// attribute, is added once.
void EnsureComponent(SceneObject& object, std::string_view name) {
    const ComponentType& type = KnownType(name);
    for (const auto& component : object.Components()) {
        if (FindComponentType(*component) == &type) return;
    }
    type.addTo(object);
}

// Walks the list up to the index. If the list has become too short, say 2 items for index 2,
// nothing is found and it throws.
ValueRef ItemAt(ValueRef list, size_t index) {
    ValueRef found;
    size_t at = 0;
    list.type->forEach(list.address, [&](auto, void* item) {
        if (at++ == index) found = {&list.type->element(), item};
    });
    if (!found) throw Error("the list was replaced");
    return found;
}

class TreeBuilder {
public:
    explicit TreeBuilder(SceneObject& root) : _root(root) {}

    void Build(const Markup& element, SceneObject& object) {
        // Marks where the new components start: if a Node element reaches an object that has 2,
        // OnBuild runs from index 2 on and the old ones are not built again.
        const size_t alreadyBuilt = object.Components().size();
        AddComponents(element, object);
        for (const auto& attribute : element.attributes) At(attribute.origin, [&] { SetAttribute(attribute, object); });
        for (const Markup& child : element.children) {
            if (child.tag == "With") AddWith(child, object);
            if (child.tag == "Set")
                FillMember(child, [&object](auto& path) { return Binding::FindMember(object, path); }, object);
        }
        // OnBuild finds the parsed values and the With components in place, but no links yet, nor
        // the child objects that this element creates. The size is read on each turn, so a
        // component that an OnBuild appends gets its call too.
        for (size_t i = alreadyBuilt; i < object.Components().size(); ++i) {
            At(element.origin, [&] { object.Components()[i]->OnBuild(); });
        }
        for (const Markup& child : element.children) {
            if (child.tag == "Node") {
                const Ref<SceneObject> node = object.FindDeep(child.Require("find"));
                if (!node) throw child.origin.Fault("no object is named " + child.Require("find"));
                Build(child, *node);
            } else if (child.tag != "With" && child.tag != "Set") {
                Build(child, SceneObject::Create(child.tag, object));
            }
        }
    }

    void LinkAll() {
        for (const auto& [origin, link] : _links) At(origin, link);
    }

private:
    // The tag's component comes first, so an attribute that two components have goes to that one.
    static void AddComponents(const Markup& element, SceneObject& object) {
        if (element.tag != "Object" && element.tag != "Node" && element.tag != "Scene") {
            At(element.origin, [&] { EnsureComponent(object, element.tag); });
        }
        for (const auto& [name, value, origin] : element.attributes) {
            if (name != "component") continue;
            for (const auto type : Text::Words(value)) At(origin, [&] { EnsureComponent(object, type); });
        }
    }

    // Skips component and find, which AddComponents and the parent's Build use. The object's own
    // attributes are tried before members, so they win over a member of the same name.
    void SetAttribute(const Markup::Attribute& attribute, SceneObject& object) {
        const auto& [name, value, origin] = attribute;
        if (name == "component" || name == "find" || Binding::SetObjectAttribute(object, name, value)) return;
        if (name != "field") return Assign(attribute, [&] { return Binding::FindMember(object, name); }, object);
        for (const auto member : Text::Words(value)) {
            _links.emplace_back(origin, [this, member, &object] { Binding::BindField(member, object, _root); });
        }
    }

    // The member is looked up at once even if its value must wait, so a wrong name fails in the
    // first pass. The link locates it again when it runs.
    void Assign(const Markup::Attribute& attribute, const Locator& locate, SceneObject& object) {
        const ValueRef value = Known(locate(), attribute.name);
        if (!Binding::NeedsTree(*value.type)) return ParseValue(value, attribute.value);
        _links.emplace_back(attribute.origin, [this, locate, &attribute, &object] {
            Binding::Link(locate(), attribute.value, object, _root);
        });
    }

    // Unlike EnsureComponent, this does not look for an existing component, so two With elements
    // of one type each add and fill their own.
    void AddWith(const Markup& element, SceneObject& object) {
        const std::string& type = element.Require("component");
        ValueRef component;
        At(element.origin, [&] { component = Reflect(KnownType(type).addTo(object)); });
        Fill(element, "component", [component] { return component; }, object);
    }

    // <Set member="path"> under an object, a <With>, an <Item> or another <Set>.
    void FillMember(const Markup& set, const std::function<ValueRef(const std::string&)>& find, SceneObject& object) {
        const std::string& path = set.Require("member");
        // This look-up only checks the path, to report a wrong one at the Set itself; Fill finds
        // the member again for each use.
        At(set.origin, [&] { Known(find(path), path); });
        Fill(set, "member", [find, &path] { return find(path); }, object);
    }

    // Attributes set the members of a record; `is` sets a value that is not one.
    void Fill(const Markup& element, std::string_view ownAttribute, const Locator& locate, SceneObject& object) {
        const auto find = [locate](const std::string& path) { return Binding::FindMember(locate(), path); };
        for (const auto& attribute : element.attributes) {
            if (attribute.name == ownAttribute) continue;
            const Locator member = [find, &attribute] { return find(attribute.name); };
            At(attribute.origin, [&] { Assign(attribute, attribute.name == "is" ? locate : member, object); });
        }
        for (const Markup& child : element.children) {
            if (child.tag == "Set") {
                FillMember(child, find, object);
            } else if (child.tag == "Item") {
                AddItem(child, locate, object);
            } else {
                throw child.origin.Fault("only <Set> and <Item> go here");
            }
        }
    }

    void AddItem(const Markup& item, const Locator& locate, SceneObject& object) {
        const Locator container = [locate] {
            const ValueRef value = locate();
            if (value.type->kind != Kind::Optional) return value;
            return ValueRef{&value.type->element(), value.type->add(value.address, {})};
        };
        const auto [type, address] = container();
        if (type->kind == Kind::Map) {
            const std::string& key = item.Require("key");
            const Locator entry = [container, type, &key] {
                return ValueRef{&type->element(), type->add(container().address, key)};
            };
            // Makes the entry even when the Item has nothing to fill it with.
            entry();
            return Fill(item, "key", entry, object);
        }
        if (type->kind != Kind::List) throw item.origin.Fault("an <Item> goes in a list or a map");
        // Counted before the add, so it is the new item's position: a list of 2 gives index 2, the
        // third item.
        size_t index = 0;
        type->forEach(address, [&](auto, void*) { ++index; });
        type->add(address, {});
        Fill(item, {}, [container, index] { return ItemAt(container(), index); }, object);
    }

    SceneObject& _root;
    std::vector<std::pair<Origin, Action>> _links;
};

} // namespace

void BuildTree(const Markup& expanded, SceneObject& root) {
    TreeBuilder builder(root);
    builder.Build(expanded, root);
    builder.LinkAll();
}

// Attributes are set in the theme's order, so where two styles set one member the later one stays.
// Components that a style adds get OnRestyled along with the old ones. A fault leaves the earlier
// attributes in force and skips OnRestyled.
void ApplyStyle(SceneObject& object, std::string_view names) {
    for (const auto& [name, value, origin] : Theme::Current()->Styles(names)) {
        At(origin, [&] {
            if (name == "component") {
                for (const auto type : Text::Words(value)) EnsureComponent(object, type);
                return;
            }
            if (Binding::SetObjectAttribute(object, name, value)) return;
            ParseValue(Known(Binding::FindMember(object, name), name), value);
        });
    }
    for (const auto& component : object.GetComponents<Component>()) component->OnRestyled();
}

} // namespace rz
