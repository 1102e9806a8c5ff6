#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/SceneObject.h"

// How the names in a template find their members, objects and operations. Each throws an Error for a name that
// finds nothing.
namespace rz::Binding {

// "a.b.c" in a record, giving optionals on the way their value. Empty when the record has no member `a`.
ValueRef FindMember(ValueRef record, std::string_view path);
// The same on the object's components, the first that has it; "Class.a.b" picks the component.
ValueRef FindMember(SceneObject& object, std::string_view path);

// False when `name` is not one of the object's own attributes, such as position.
bool SetObjectAttribute(SceneObject& object, std::string_view name, std::string_view text);

// Whether a value of this type can be set only once the whole tree stands.
bool NeedsTree(const TypeInfo& type);

// Sets a handle, a list of handles or operations. Names are looked for under `from`, then under each of its
// ancestors up to `root`.
void Link(ValueRef value, std::string_view text, SceneObject& from, SceneObject& root);
// Gives `object` to the nearest component, from itself up to `root`, that has this member.
void BindField(std::string_view member, SceneObject& object, SceneObject& root);

} // namespace rz::Binding
