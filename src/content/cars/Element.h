#pragma once

#include <set>

#include "content/modelling/Curves.h"
#include "platform/core/Color.h"
#include "platform/templates/Markup.h"

namespace rz::content {

// Reads the attributes of one element of a description, which must outlive it. Faults name the file and line.
class Element {
public:
    explicit Element(const Markup& markup) : _markup(markup) {}

    const std::string& Tag() const { return _markup.tag; }
    bool Has(std::string_view name) const { return _markup.Find(name); }
    Error Fault(std::string_view reason) const { return _markup.origin.Fault(reason); }

    // T is bool, int, float, std::string, Color, Vector2, Vector3, std::vector<float> or Graph.
    template <class T>
    T Get(std::string_view name) const;
    template <class T>
    T Get(std::string_view name, T otherwise) const {
        return Has(name) ? Get<T>(name) : otherwise;
    }
    // "x y; x y !; x y", where '!' marks a corner.
    template <class Point>
    std::vector<Knot<Point>> Knots(std::string_view name) const;

    // Reads each child, and then fails on any attribute of it that was not asked for.
    template <class Read>
    void ForEachChild(Read read) const {
        for (const Markup& markup : _markup.children) {
            const Element child(markup);
            read(child);
            child.RejectUnread();
        }
    }

private:
    void RejectUnread() const;
    template <class T>
    T Parse(std::string_view text) const;
    const std::string& Text(std::string_view name) const;

    const Markup& _markup;
    mutable std::set<std::string> _read;
};

} // namespace rz::content
