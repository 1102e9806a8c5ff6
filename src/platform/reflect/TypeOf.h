/*
 * Turns a C++ type into a run-time description that generic code can read and write through
 * untyped addresses. TypeOf builds it once for each type by calling Describe, which picks one of
 * the Describe helpers from the type's shape. The helpers fill in captureless lambdas that cast
 * the address back to T, so an address must point to exactly the type described. Records refer to
 * their members' types through TypeOf functions that run only when asked, which lets types refer
 * to each other in a circle.
 */
#pragma once

#include <boost/describe/bases.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include "platform/core/Color.h"
#include "platform/core/DateTime.h"
#include "platform/core/Math.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/reflect/Describe.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/ValueText.h"

// Builds a TypeInfo from a Boost.Describe member list. Heavy: include it in source files, not in headers.
namespace rz {

// The comparisons below need only the names. A source file that asks for TypeOf of one of these
// must include its full definition, for typeid and the copy function.
class Json;
class Operations;

template <class T>
const TypeInfo& TypeOf();

// ValueRef has no const form, so constness is dropped here. A reference made from an object that
// was defined const may only be read through.
template <class T>
ValueRef ValueOf(T& value) {
    return {&TypeOf<std::remove_const_t<T>>(), const_cast<std::remove_const_t<T>*>(&value)};
}

namespace detail {

namespace describe = boost::describe;
using ElementVisitor = std::function<void(std::string_view, void*)>;

template <class T, template <class...> class Family>
inline constexpr bool isA = false;
template <template <class...> class Family, class... Args>
inline constexpr bool isA<Family<Args...>, Family> = true;

// Separates the two uses of std::shared_ptr: one whose element has a Load taking a text is read
// from an address, and another is treated as an optional value.
template <class T>
concept SharedAsset =
    isA<T, std::shared_ptr> && requires(T asset) { asset = T::element_type::Load(std::string_view()); };
template <class T>
concept SelfParsing = requires(T value) { value = T::FromText(std::string_view()); };
template <class T>
concept FloatVector = std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Vector4>;
// The types that a method parameter may have if the method is to be called with texts. References
// and const are stripped before this test, so const std::string& qualifies.
template <class T>
concept TextArgument = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string> ||
                       std::same_as<T, Color> || FloatVector<T>;

template <class T>
T& Cast(void* address) {
    return *static_cast<T*>(address);
}

// The method is a template argument, not a captured value, because a lambda that captures could
// not become the plain function pointer in Method::call.
template <class T, auto method, class... Parameters>
Method MakeMethodWith(std::string_view name) {
    Method result{name, sizeof...(Parameters), nullptr};
    if constexpr ((TextArgument<std::remove_cvref_t<Parameters>> && ...)) {
        result.call = [](void* object, [[maybe_unused]] std::span<const std::string> texts) {
            // The parsed values live in this tuple for the whole call, so parameters taken by
            // reference have something to bind to.
            std::tuple<std::remove_cvref_t<Parameters>...> arguments;
            std::apply(
                [&](auto&... values) {
                    // The comma fold runs from left to right, so for (int, bool) the texts "2" and
                    // "true" go to the first and second value. There must be at least as many
                    // texts as the arity, since the index is not compared with the span.
                    // Everything is parsed before the call, so a bad text throws without the
                    // method having run.
                    [[maybe_unused]] size_t next = 0;
                    (ParseValue(ValueOf(values), texts[next++]), ...);
                    if (object) (void)(Cast<T>(object).*method)(values...);
                },
                arguments);
        };
    }
    return result;
}

// Exists to deduce the parameter list from the method pointer. Base may be a base class of T for
// an inherited method, but the object is still cast to T.
template <class T, auto method, class Result, class Base, class... Parameters>
Method MakeMethod(std::string_view name, Result (Base::*)(Parameters...)) {
    return MakeMethodWith<T, method, Parameters...>(name);
}

template <class T, auto method, class Result, class Base, class... Parameters>
Method MakeMethod(std::string_view name, Result (Base::*)(Parameters...) const) {
    return MakeMethodWith<T, method, Parameters...>(name);
}

// Flattens the whole ancestry, each base followed by its own bases, so that IsA also finds
// indirect ones without recursion.
template <class T>
void AddBases(TypeInfo& info) {
    boost::mp11::mp_for_each<describe::describe_bases<T, describe::mod_any_access>>([&]<class Base>(Base) {
        info.bases.push_back(&typeid(typename Base::type));
        AddBases<typename Base::type>(info);
    });
}

template <class T>
void DescribeRecord(TypeInfo& info) {
    static_assert(describe::has_describe_members<T>::value, "List this type's members with BOOST_DESCRIBE_*");
    constexpr unsigned all = describe::mod_any_access | describe::mod_inherited;
    info.kind = TypeInfo::Kind::Record;
    AddBases<T>(info);
    // Private and inherited members are included. TypeOf<Value> is stored and not called: calling
    // it for a record with a vector of itself would enter TypeOf of that record again while its
    // static is still being initialised.
    boost::mp11::mp_for_each<describe::describe_members<T, all>>([&]<class Member>(Member) {
        using Value = std::remove_reference_t<decltype(std::declval<T&>().*Member::pointer)>;
        info.fields.push_back(
            {Member::name, TypeOf<Value>, [](void* record) -> void* { return &(Cast<T>(record).*Member::pointer); }});
    });
    boost::mp11::mp_for_each<describe::describe_members<T, all | describe::mod_function>>([&]<class Member>(Member) {
        info.methods.push_back(MakeMethod<T, Member::pointer>(Member::name, Member::pointer));
    });
    // Holds only if the member exists and is true. The default record is static because the
    // TypeInfo keeps its address for the rest of the run.
    if constexpr (requires { requires T::readForgivingly; }) {
        static const T defaults{};
        info.defaults = &defaults;
    }
}

// Serves integers and enumerations alike. An enumeration without described enumerators still
// works, but by number only.
template <class T>
void DescribeInteger(TypeInfo& info) {
    using Number = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    info.kind = std::is_enum_v<T> ? TypeInfo::Kind::Enum : TypeInfo::Kind::Integer;
    info.getInteger = [](const void* value) { return static_cast<std::int64_t>(*static_cast<const T*>(value)); };
    info.setInteger = [](void* value, std::int64_t number) {
        // The range is that of the underlying type, so 300 for a std::uint8_t returns false and
        // leaves the value as it was. A number that fits is accepted for an enumeration even if no
        // enumerator has it.
        if (!std::in_range<Number>(number)) return false;
        Cast<T>(value) = static_cast<T>(number);
        return true;
    };
    if constexpr (describe::has_describe_enumerators<T>::value) {
        boost::mp11::mp_for_each<describe::describe_enumerators<T>>(
            [&](auto entry) { info.enumerators.push_back({entry.name, static_cast<std::int64_t>(entry.value)}); });
    }
}

template <class T>
void DescribeList(TypeInfo& info) {
    info.kind = TypeInfo::Kind::List;
    info.element = TypeOf<typename T::value_type>;
    info.clear = [](void* list) { Cast<T>(list).clear(); };
    // Adding to a vector may move its items, so an address returned here must be used before the
    // next add.
    info.add = [](void* list, std::string_view) -> void* { return &Cast<T>(list).emplace_back(); };
    info.forEach = [](void* list, const ElementVisitor& visit) {
        for (auto& item : Cast<T>(list)) visit({}, &item);
    };
}

template <class T>
void DescribeMap(TypeInfo& info) {
    info.kind = TypeInfo::Kind::Map;
    info.element = TypeOf<decltype(std::declval<T&>().begin()->second)>;
    info.clear = [](void* map) { Cast<T>(map).clear(); };
    // For a key that std::map already holds, this gives the existing item, so a repeated key
    // overwrites instead of adding.
    info.add = [](void* map, std::string_view key) -> void* { return &Cast<T>(map)[std::string(key)]; };
    info.forEach = [](void* map, const ElementVisitor& visit) {
        for (auto& [key, item] : Cast<T>(map)) visit(key, &item);
    };
}

template <class T>
void DescribeOptional(TypeInfo& info) {
    using Held = std::remove_reference_t<decltype(*std::declval<T&>())>;
    info.kind = TypeInfo::Kind::Optional;
    info.element = TypeOf<Held>;
    info.clear = [](void* optional) { Cast<T>(optional).reset(); };
    // A value that is already there is returned as it is, not reset. With a std::shared_ptr,
    // writing to it therefore changes the record for its other owners too.
    info.add = [](void* address, std::string_view) -> void* {
        T& optional = Cast<T>(address);
        if constexpr (isA<T, std::optional>) {
            if (!optional) optional = Held();
        } else {
            if (!optional) optional = std::make_shared<Held>();
        }
        return &*optional;
    };
    info.forEach = [](void* optional, const ElementVisitor& visit) {
        if (Cast<T>(optional)) visit({}, &*Cast<T>(optional));
    };
}

template <class Target>
void DescribeHandle(TypeInfo& info, std::type_identity<Ref<Target>>) {
    info.kind = TypeInfo::Kind::Handle;
    info.getTarget = [](const void* handle) -> Tracked* { return static_cast<const Ref<Target>*>(handle)->Get(); };
    info.setTarget = [](void* handle, Tracked* candidate) {
        auto* target = dynamic_cast<Target*>(candidate);
        // A null candidate empties the handle and counts as success. One of another class also
        // casts to null, but then the handle keeps its old target and false is returned.
        if (target || !candidate) Cast<Ref<Target>>(handle) = target;
        return target || !candidate;
    };
}

template <class T>
void DescribeLeaf(TypeInfo& info) {
    using Kind = TypeInfo::Kind;
    // Must come before the integral test, which bool would pass as well.
    if constexpr (std::same_as<T, bool>) {
        info.kind = Kind::Bool;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        DescribeInteger<T>(info);
    } else if constexpr (std::is_floating_point_v<T>) {
        info.kind = std::same_as<T, float> ? Kind::Float : Kind::Double;
    } else if constexpr (std::same_as<T, std::string>) {
        info.kind = Kind::Text;
    } else if constexpr (FloatVector<T>) {
        info.kind = Kind::Vector;
        info.dimensions = T::length();
    } else if constexpr (std::same_as<T, Color>) {
        info.kind = Kind::Color;
    } else if constexpr (std::same_as<T, DateTime>) {
        info.kind = Kind::Time;
    } else if constexpr (std::same_as<T, Json>) {
        info.kind = Kind::Json;
    } else if constexpr (std::same_as<T, Operations>) {
        info.kind = Kind::Operations;
    } else if constexpr (isA<T, Ref>) {
        DescribeHandle(info, std::type_identity<T>());
    } else if constexpr (SharedAsset<T>) {
        info.kind = Kind::Parsed;
        info.parse = [](void* asset, std::string_view address) {
            // An empty address gives a null pointer without calling Load.
            Cast<T>(asset) = address.empty() ? nullptr : T::element_type::Load(address);
        };
    } else {
        info.kind = Kind::Parsed;
        info.parse = [](void* value, std::string_view text) { Cast<T>(value) = T::FromText(text); };
    }
    // Set for every leaf kind, while records and containers have none and must be copied through
    // their parts. For a shared asset it copies the pointer, so both sides share one asset.
    info.copy = [](void* to, const void* from) { Cast<T>(to) = *static_cast<const T*>(from); };
}

template <class T>
concept Leaf = TextArgument<T> || std::same_as<T, DateTime> || std::same_as<T, Json> || std::same_as<T, Operations> ||
               isA<T, Ref> || SharedAsset<T> || SelfParsing<T>;

template <class T>
TypeInfo Describe() {
    TypeInfo info{.id = &typeid(T)};
    // Leaves are tested first, so a std::shared_ptr to an asset does not end up as an optional,
    // and a type with FromText is parsed even if its members are described. What matches nothing
    // must be a described record, or the build stops at the assertion.
    if constexpr (Leaf<T>) {
        DescribeLeaf<T>(info);
    } else if constexpr (isA<T, std::vector>) {
        DescribeList<T>(info);
    } else if constexpr (isA<T, OrderedMap> || isA<T, std::map>) {
        DescribeMap<T>(info);
    } else if constexpr (isA<T, std::optional> || isA<T, std::shared_ptr>) {
        DescribeOptional<T>(info);
    } else {
        DescribeRecord<T>(info);
    }
    return info;
}

} // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    // Initialised on the first call, safely across threads, and never moved, so references and
    // pointers to it stay valid.
    static const TypeInfo info = detail::Describe<T>();
    return info;
}

} // namespace rz
