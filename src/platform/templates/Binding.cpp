/*
 * Turns the names written in a template into reflected members, scene objects and bound
 * operations. Members are looked for on an object's components in order, objects outwards from the
 * element that names them, one ancestor at a time up to the root. Link and BindField pair a handle
 * with an object and leave it to Point to set it. Such values wait for the finished tree, because
 * a name may refer to an object that is built later.
 */
#include "platform/templates/Binding.h"

#include "platform/core/Text.h"
#include "platform/reflect/TypeOf.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Operations.h"

namespace rz::Binding {
namespace {

using Kind = TypeInfo::Kind;

template <class T>
T Parsed(std::string_view text) {
    T value{};
    ParseValue(ValueOf(value), text);
    return value;
}

std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

// "Store.products" on a Store looks up products; on a component of another class it looks for a
// member Store that has products. A class name wins over a member of the same name.
ValueRef MemberOf(Component& component, std::string_view path) {
    const auto [className, rest] = SplitAt(path, '.');
    const ValueRef value = Reflect(component);
    return value ? FindMember(value, !rest.empty() && value.type->IsA(className) ? rest : path) : ValueRef();
}

SceneObject* Above(SceneObject& object, const SceneObject& root) {
    if (&object == &root) return nullptr;
    // Parent() hides a scene, which may be the root.
    return object.Parent() ? object.Parent().Get() : const_cast<SceneObject*>(&root);
}

// "#" is the object itself, "#Wheel" the nearest of that name, and "#Front/Wheel" a Wheel anywhere under that Front.
SceneObject& FindObject(std::string_view reference, SceneObject& from, SceneObject& root) {
    if (!reference.starts_with('#')) throw Error("\"{}\" is not a reference; write #name", reference);
    if (reference.size() == 1) return from;
    const auto names = Text::Split(reference.substr(1), '/');
    // Each scope has to answer the whole path. If the Front found here has no Wheel, the search
    // goes on one level up, not to another Front in this scope.
    for (SceneObject* scope = &from; scope; scope = Above(*scope, root)) {
        Ref<SceneObject> found = scope->FindDeep(names.front());
        // Objects below come first; the scope itself counts only when none of them has the name.
        if (!found && scope->name == names.front()) found = scope;
        for (size_t i = 1; found && i < names.size(); ++i) found = found->FindDeep(names[i]);
        if (found) return *found;
    }
    throw Error("no object is named {}", reference);
}

// Tries the object itself, then its components in order; the first that the handle's type accepts
// is taken.
void Point(ValueRef handle, SceneObject& target) {
    // A list grows by one empty handle, which then takes the target, so that a call adds one
    // entry.
    if (handle.type->kind == Kind::List) handle = {&handle.type->element(), handle.type->add(handle.address, {})};
    if (handle.type->setTarget(handle.address, &target)) return;
    for (const auto& component : target.Components()) {
        if (handle.type->setTarget(handle.address, component.get())) return;
    }
    throw Error("{} has nothing that fits a {}", target.name, handle.type->Name());
}

Operations::Call FindOperation(SceneObject& object, std::string_view className, std::string_view name) {
    for (const auto& component : object.Components()) {
        const ValueRef value = Reflect(*component);
        if (!value || (!className.empty() && !value.type->IsA(className))) continue;
        if (const Method* method = value.type->FindMethod(name)) return {component.get(), method};
    }
    return {};
}

// Operation, Class.Operation or #object.Operation, each with optional (arguments).
Operations::Call BindCall(std::string_view text, SceneObject& from, SceneObject& root) {
    // The '(' is split off first, so a dot in the arguments does not count: "Door.Open(0.5)" gives
    // Door, Open and "0.5)".
    const auto [head, tail] = SplitAt(text, '(');
    auto [qualifier, name] = SplitAt(head, '.');
    if (name.empty()) std::swap(qualifier, name);

    Operations::Call call{};
    if (qualifier.starts_with('#')) {
        call = FindOperation(FindObject(qualifier, from, root), {}, name);
    } else {
        // This search goes on above the template, so that a list's row can call its window.
        for (SceneObject* object = &from; object && !call.method; object = object->Parent().Get()) {
            call = FindOperation(*object, qualifier, name);
        }
    }
    if (!call.method) throw Error("unknown operation {}", head);
    if (!call.method->call) throw Error("{} takes something that a template cannot give", head);

    if (head != text) {
        if (!tail.ends_with(')')) throw Error("\"{}\" lacks its ')'", text);
        const std::string_view list = tail.substr(0, tail.size() - 1);
        // A method with one parameter gets the whole text, commas included, so "(1,2,3)" stays one
        // argument. With more parameters the commas divide it, and "()" gives none.
        for (const auto argument : call.method->arity > 1 ? Text::Split(list, ',') : std::vector{list}) {
            if (!list.empty()) call.arguments.emplace_back(Text::Trim(argument));
        }
    }
    // A full set of arguments is tried at once, with no object. One fewer is let through too,
    // untried: a method of two takes "(a, b)" or "(a)", while "()" throws.
    if (call.arguments.size() == call.method->arity) {
        call.method->call(nullptr, call.arguments);
    } else if (call.arguments.size() + 1 != call.method->arity) {
        throw Error("{} takes {} arguments", head, call.method->arity);
    }
    return call;
}

} // namespace

ValueRef FindMember(ValueRef record, std::string_view path) {
    // Only an optional that the path goes into is opened; one at its end is returned as it is.
    if (record.type->kind == Kind::Optional) record = {&record.type->element(), record.type->add(record.address, {})};
    const auto [name, rest] = SplitAt(path, '.');
    const Field* field = record.type->FindField(name);
    // Empty, not an error, so that the search can go on to the next component. Once the first name
    // has matched, a wrong later name throws.
    if (!field) return {};
    if (rest.empty()) return field->In(record.address);
    const ValueRef inner = FindMember(field->In(record.address), rest);
    if (!inner) throw Error("{} has no member {}", name, rest);
    return inner;
}

ValueRef FindMember(SceneObject& object, std::string_view path) {
    for (const auto& component : object.Components()) {
        if (const ValueRef member = MemberOf(*component, path)) return member;
    }
    return {};
}

bool SetObjectAttribute(SceneObject& object, std::string_view name, std::string_view text) {
    if (name == "name") {
        object.name = text;
    } else if (name == "tag") {
        object.tag = text;
    } else if (name == "layer") {
        object.SetLayerRecursively(Layer(text));
    } else if (name == "active") {
        object.SetActive(Parsed<bool>(text));
    } else if (name == "static") {
        object.isStatic = Parsed<bool>(text);
    } else if (name == "position") {
        object.SetLocalPosition(Parsed<Vector3>(text));
    } else if (name == "rotation") {
        object.SetLocalEuler(Parsed<Vector3>(text));
    } else if (name == "scale") {
        object.SetLocalScale(Parsed<Vector3>(text));
    } else {
        return false;
    }
    return true;
}

bool NeedsTree(const TypeInfo& type) {
    return type.kind == Kind::Handle || type.kind == Kind::Operations ||
           (type.kind == Kind::List && type.element().kind == Kind::Handle);
}

void Link(ValueRef value, std::string_view text, SceneObject& from, SceneObject& root) {
    if (value.type->kind == Kind::Operations) {
        auto& calls = value.As<Operations>().calls;
        // The result of an earlier Link is dropped, here and for lists below, so the last text
        // holds.
        calls.clear();
        for (const auto call : ListItems(text, false)) calls.push_back(BindCall(call, from, root));
    } else if (value.type->kind == Kind::List) {
        value.type->clear(value.address);
        for (const auto reference : ListItems(text, true)) Point(value, FindObject(reference, from, root));
    } else if (text.empty()) {
        value.type->setTarget(value.address, nullptr);
    } else {
        Point(value, FindObject(text, from, root));
    }
}

void BindField(std::string_view member, SceneObject& object, SceneObject& root) {
    // Starts at the object itself, so a handle on its own component wins over one further up. A
    // list gathers the objects that name it, in the order of the calls.
    for (SceneObject* holder = &object; holder; holder = Above(*holder, root)) {
        for (const auto& component : holder->Components()) {
            const ValueRef value = MemberOf(*component, member);
            // A label's own `text` is not what field="text" means.
            if (value && NeedsTree(*value.type) && value.type->kind != Kind::Operations) return Point(value, object);
        }
    }
    throw Error("no component at or above {} has a handle named {}", object.name, member);
}

} // namespace rz::Binding
