/*
 * Walks a value by its type description, either to build a Json from it or to fill it from one.
 * WriteJson and ReadJson switch on the kind and call themselves for fields and elements, which
 * they reach through addresses that the description supplies. Reading tries ReadNull first and
 * hands records to ReadRecord, which matches keys to fields and decides what an error in a member
 * leads to. Errors travel as exceptions from the place that does not fit up to the nearest record
 * with defaults, or to the caller.
 */
#include "platform/json/JsonMapping.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace rz {
namespace {

using Kind = TypeInfo::Kind;

constexpr const char* axisNames[] = {"x", "y", "z", "w"};

// Unwraps an optional or a pointer, or throws. The result refers to what `held` holds, so a
// temporary optional must be used up within the same expression.
template <class Held>
auto Required(const Held& held, std::string_view what) -> decltype(*held) {
    if (!held) throw Error("expected {}", what);
    return *held;
}

float ReadFloat(const Json& json) {
    const double number = Required(json.Number(), "a number");
    // Casting a double beyond the range of float is undefined, so it becomes an infinity of the
    // same sign first: 1e39 reads as infinity, -1e39 as minus infinity. NaN fails the comparison
    // and passes through.
    return static_cast<float>(std::abs(number) > FLT_MAX ? std::copysign(HUGE_VAL, number) : number);
}

// A key that the object lacks leaves the channel as it was: {"x": 1} sets x and keeps y.
void ReadChannel(const Json& json, std::string_view key, float& channel) {
    if (const Json* member = Required(json.Members(), "an object").Find(key)) channel = ReadFloat(*member);
}

// An exact match goes first, so two fields that differ only in case are still told apart. The
// result points into `record.fields`.
const Field* FindMember(const TypeInfo& record, std::string_view key) {
    auto found = std::ranges::find(record.fields, key, &Field::name);
    if (found == record.fields.end()) {
        found = std::ranges::find_if(record.fields, [&](auto& f) { return Text::EqualsIgnoringCase(f.name, key); });
    }
    return found == record.fields.end() ? nullptr : &*found;
}

// Copies deeply: records field by field, containers by adding each element anew, the rest with the
// type's own copy. Both sides must have the same type, as only that of `to` is looked at, and must
// be different objects, since a container is cleared before `from` is walked.
void Assign(ValueRef to, ValueRef from) {
    const TypeInfo& type = *to.type;
    if (type.kind == Kind::Record) {
        for (const Field& field : type.fields) Assign(field.In(to.address), field.In(from.address));
    } else if (type.element) {
        type.clear(to.address);
        type.forEach(from.address, [&](std::string_view key, void* item) {
            Assign({&type.element(), type.add(to.address, key)}, {&type.element(), item});
        });
    } else {
        type.copy(to.address, from.address);
    }
}

void ReadRecord(const Json& json, ValueRef record) {
    const void* defaults = record.type->defaults;
    for (const auto& [key, member] : Required(json.Members(), "an object")) {
        const Field* field = FindMember(*record.type, key);
        if (!field) continue;
        try {
            ReadJson(member, field->In(record.address));
        } catch (const Error& error) {
            // Each record on the way out puts its field's name in front, so an error deep inside
            // reads like a path: "Outer: Inner: expected a number". A record with defaults ends
            // that path here.
            if (!defaults) throw Error("{}: {}", field->name, error.what());
            // It may have been read halfway.
            Assign(field->In(record.address), field->In(const_cast<void*>(defaults)));
        }
    }
}

// Null fits whatever could be absent; a member that cannot say so becomes empty or keeps its default.
bool ReadNull(ValueRef value) {
    switch (value.type->kind) {
        case Kind::Text: value.As<std::string>().clear(); return true;
        case Kind::List:
        case Kind::Map:
        case Kind::Optional: value.type->clear(value.address); return true;
        case Kind::Record: return true;
        // The null then goes on to the kind's own case in ReadJson: a number or a flag throws
        // there, while a Json member stores it.
        default: return false;
    }
}

} // namespace

Json WriteJson(ValueRef value) {
    const TypeInfo& type = *value.type;
    Json::Object members;
    switch (type.kind) {
        case Kind::Bool: return value.As<bool>();
        case Kind::Integer:
        case Kind::Enum: return type.getInteger(value.address);
        case Kind::Float: return value.As<float>();
        case Kind::Double: return value.As<double>();
        case Kind::Text: return value.As<std::string>();
        case Kind::Time: return value.As<DateTime>().ToIso();
        case Kind::Json: return value.As<Json>();
        case Kind::Color: {
            const Color& color = value.As<Color>();
            return Json::Object{{"a", color.a}, {"r", color.r}, {"g", color.g}, {"b", color.b}};
        }
        case Kind::Vector:
            // The components are read as floats that lie one after another from the value's
            // address, and `dimensions` may not exceed the four names in `axisNames`.
            for (int i = 0; i < type.dimensions; ++i) members.Append(axisNames[i]) = (&value.As<float>())[i];
            return members;
        case Kind::Record:
            for (const Field& field : type.fields) {
                members.Append(std::string(field.name)) = WriteJson(field.In(value.address));
            }
            return members;
        case Kind::Map:
            type.forEach(value.address, [&](std::string_view key, void* item) {
                members.Append(std::string(key)) = WriteJson({&type.element(), item});
            });
            return members;
        case Kind::List:
        case Kind::Optional: {
            Json::Array items;
            type.forEach(value.address, [&](auto, void* item) { items.push_back(WriteJson({&type.element(), item})); });
            if (type.kind == Kind::List) return items;
            // An optional is walked like a list of at most one item: that item is the result, or
            // null when there is none.
            return items.empty() ? Json() : std::move(items.front());
        }
        default: throw Error("A {} has no JSON form", type.Name());
    }
}

void ReadJson(const Json& json, ValueRef value) {
    if (json.IsNull() && ReadNull(value)) return;
    const TypeInfo& type = *value.type;
    // Makes the element inside its container first and gives its address, for ReadJson to fill in
    // place. If that throws, the half-read element stays behind, which is why Assign clears a
    // container before copying a default into it.
    const auto added = [&](std::string_view key) { return ValueRef{&type.element(), type.add(value.address, key)}; };
    switch (type.kind) {
        case Kind::Bool: value.As<bool>() = Required(json.Flag(), "true or false"); return;
        case Kind::Integer:
        case Kind::Enum:
            if (!type.setInteger(value.address, Required(json.Integer(), "an integer"))) throw Error("out of range");
            return;
        case Kind::Float: value.As<float>() = ReadFloat(json); return;
        case Kind::Double: value.As<double>() = Required(json.Number(), "a number"); return;
        // Json::Text also turns numbers and flags into text, so 12 fits a text member as "12".
        case Kind::Text:
        case Kind::Time:
        case Kind::Parsed: return ParseValue(value, Required(json.Text(), "a text"));
        case Kind::Json: value.As<Json>() = json; return;
        case Kind::Color:
            ReadChannel(json, "r", value.As<Color>().r);
            ReadChannel(json, "g", value.As<Color>().g);
            ReadChannel(json, "b", value.As<Color>().b);
            ReadChannel(json, "a", value.As<Color>().a);
            return;
        case Kind::Vector:
            for (int i = 0; i < type.dimensions; ++i) ReadChannel(json, axisNames[i], (&value.As<float>())[i]);
            return;
        case Kind::Record: return ReadRecord(json, value);
        // Null has been dealt with above, so there is a value here and the optional gets its
        // element.
        case Kind::Optional: return ReadJson(json, added({}));
        case Kind::List:
            for (const Json& item : Required(json.Items(), "an array")) ReadJson(item, added({}));
            return;
        case Kind::Map:
            for (const auto& [key, item] : Required(json.Members(), "an object")) ReadJson(item, added(key));
            return;
        default: throw Error("A {} has no JSON form", type.Name());
    }
}

} // namespace rz
