#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace rz {

class Tracked;
struct TypeInfo;

// Types are reached through a function so that a record can hold a list of itself.
using TypeGetter = const TypeInfo& (*)();

// A value of a type known at run time only. It does not own the value.
struct ValueRef {
    const TypeInfo* type = nullptr;
    void* address = nullptr;

    explicit operator bool() const { return type != nullptr; }

    template <class T>
    T& As() const {
        return *static_cast<T*>(address);
    }
};

struct Field {
    std::string_view name;
    TypeGetter type;
    void* (*locate)(void* record);

    ValueRef In(void* record) const { return {&type(), locate(record)}; }
};

struct Method {
    std::string_view name;
    size_t arity;
    // Parses the arguments and calls; with no object it only parses. Null if a parameter has no text form.
    void (*call)(void* object, std::span<const std::string> arguments);
};

// What JSON, templates, cloning and scripts know of a C++ type. TypeOf<T>() makes one; each function below is
// set for the kinds that its comment names.
struct TypeInfo {
    enum class Kind {
        Bool,
        Integer,
        Enum,
        Float,
        Double,
        Text,
        Vector, // 2 to 4 floats
        Color,
        Time,
        Json,
        Record,
        List,
        Map,
        Optional,   // std::optional, or a std::shared_ptr to a record
        Handle,     // Ref<T>
        Parsed,     // a type with `static T FromText(std::string_view)`, or a shared asset with `T::Load`
        Operations, // what a widget calls
    };
    struct Enumerator {
        std::string_view name;
        std::int64_t value;
    };

    Kind kind;
    const std::type_info* id;

    // Record
    std::vector<const std::type_info*> bases;
    std::vector<Field> fields;
    std::vector<Method> methods;
    // A default record, for one whose type has `static constexpr bool readForgivingly = true`: it would rather lose a
    // member than itself, so a member that cannot be read takes this one's value.
    const void* defaults = nullptr;
    // Enum
    std::vector<Enumerator> enumerators;
    // Vector
    int dimensions = 0;
    // List, Map, Optional
    TypeGetter element = nullptr;
    void (*clear)(void*) = nullptr;
    void (*forEach)(void*, const std::function<void(std::string_view key, void* element)>&) = nullptr;
    // Appends to a list, inserts into a map, or gives an optional its value if it has none.
    void* (*add)(void*, std::string_view key) = nullptr;
    // Integer, Enum; setting returns false for a number that does not fit.
    std::int64_t (*getInteger)(const void*) = nullptr;
    bool (*setInteger)(void*, std::int64_t) = nullptr;
    // Handle; setting returns false for a target of another class.
    Tracked* (*getTarget)(const void*) = nullptr;
    bool (*setTarget)(void*, Tracked*) = nullptr;
    // Parsed
    void (*parse)(void*, std::string_view) = nullptr;
    // Every kind that holds no other value
    void (*copy)(void* to, const void* from) = nullptr;

    std::string Name() const;
    bool IsA(std::string_view className) const;
    // A private member's leading underscore may be left out.
    const Field* FindField(std::string_view name) const;
    const Method* FindMethod(std::string_view name) const;
};

} // namespace rz
