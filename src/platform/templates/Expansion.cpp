/*
 * Expands a parsed template by walking it depth first and writing a new tree. Each included file
 * or fragment gets a Scope of its own, with its parameters and the children of the element that
 * uses it. Those children are expanded first, in the scope they were written in. Then the file's
 * body is expanded, its slots take their share, and the attributes and children left over go to
 * its root.
 */
#include "platform/templates/Expansion.h"

#include <algorithm>
#include <map>

#include "platform/assets/AssetCache.h"
#include "platform/assets/Resources.h"
#include "platform/core/Text.h"
#include "platform/templates/Theme.h"

namespace rz {
namespace {

// The template itself is depth 0, so 24 includes may nest inside it; the next one throws, which
// ends a file that includes itself.
constexpr int maxIncludeDepth = 24;

// What an including element hands to the file that it includes.
struct Scope {
    std::map<std::string, std::string, std::less<>> parameters;
    // The including element's children, already expanded; a <Slot> takes its share.
    std::vector<Markup> content;
    int depth = 0;
};

// Wraps the pointer, so that the cache has an object to keep for a tag without a file.
struct FragmentFile {
    std::shared_ptr<const Markup> markup;
};

std::shared_ptr<const Markup> ReadFile(const std::string& address) {
    return AssetCache::Get<Markup>(
        address, [&] { return std::make_shared<Markup>(Markup::Parse(Resources::Read(address), address)); });
}

// Null for a tag that is no fragment; that answer is cached too.
std::shared_ptr<const Markup> FindFragment(const std::string& tag) {
    const auto load = [&] {
        const std::string address = "Fragments/" + tag + ".xml";
        return std::make_shared<FragmentFile>(Resources::Exists(address) ? ReadFile(address) : nullptr);
    };
    return AssetCache::Get<FragmentFile>(tag, load)->markup;
}

// Puts the place in front of an Error that comes out of `work`. One that already names a place
// then names both, the outer one first.
template <class Work>
auto At(const Origin& origin, Work work) {
    try {
        return work();
    } catch (const Error& error) {
        throw origin.Fault(error.what());
    }
}

// Anything but empty text and "false" counts as true, "0" as well.
bool Holds(std::string_view condition) {
    return !condition.empty() && condition != "false";
}

class Expander {
public:
    void Expand(const Markup& source, Scope& scope, std::vector<Markup>& out) {
        if (!Text::Trim(source.text).empty()) throw source.origin.Fault("stray text; use an attribute");
        Markup element{.tag = source.tag, .origin = source.origin};
        for (const auto& [name, written, origin] : source.attributes) {
            std::string value = At(origin, [&] { return Substitute(written, scope); });
            if (name == "if" || name == "unless") {
                // A failed condition drops the element before its children or its file are looked
                // at, so a fragment may use itself under a condition that ends.
                if (Holds(value) != (name == "if")) return;
            } else if (!value.empty() || written.empty()) {
                // An attribute that is only an empty parameter is left out, so the member keeps its default.
                element.attributes.push_back({name, std::move(value), origin});
            }
        }
        if (element.tag == "Slot") return FillSlot(element, scope, out);

        // Expanded in the current scope, so {names} in these children are the parameters of the
        // file they stand in, not of the one they are handed to.
        for (const Markup& child : source.children) Expand(child, scope, element.children);
        if (element.tag == "Include") {
            const std::string address = element.Require("src") + ".xml";
            std::erase_if(element.attributes, [](auto& attribute) { return attribute.name == "src"; });
            const auto file = At(element.origin, [&] { return ReadFile(address); });
            out.push_back(Include(*file, std::move(element), scope.depth));
        } else if (const auto fragment = FindFragment(element.tag)) {
            out.push_back(Include(*fragment, std::move(element), scope.depth));
        } else {
            ResolveStyles(element);
            out.push_back(std::move(element));
        }
    }

    Markup Include(const Markup& file, Markup use, int depth) {
        if (depth > maxIncludeDepth) throw use.origin.Fault("includes itself");
        // Done before parameters are matched, so that a style can set them too.
        ResolveStyles(use);
        Scope scope{.content = std::move(use.children), .depth = depth + 1};
        const Markup* body = &file;
        if (file.tag == "Fragment") {
            if (file.children.size() != 1) throw file.origin.Fault("a <Fragment> holds one element");
            body = &file.children.front();
            for (const auto& parameter : file.attributes) {
                scope.parameters[parameter.name] =
                    At(parameter.origin, [&] { return _theme->Substitute(parameter.value); });
            }
        }
        // An attribute that names a parameter sets it, and the last one wins, so the element's own
        // value beats a style's. The others are left for the root.
        std::erase_if(use.attributes, [&](const Markup::Attribute& attribute) {
            const auto parameter = scope.parameters.find(attribute.name);
            if (parameter != scope.parameters.end()) parameter->second = attribute.value;
            return parameter != scope.parameters.end();
        });

        std::vector<Markup> expanded;
        Expand(*body, scope, expanded);
        if (expanded.size() != 1) throw body->origin.Fault("the root must be one object");
        Markup& root = expanded.front();
        // Behind the root's own attributes, because the last one holds.
        std::ranges::move(use.attributes, std::back_inserter(root.attributes));
        // Children that no slot took go under the root. One that still has its slot attribute
        // named a slot that the file lacks.
        for (Markup& child : scope.content) {
            if (const std::string* slot = child.Find("slot")) throw child.origin.Fault("unknown slot " + *slot);
            root.children.push_back(std::move(child));
        }
        return std::move(root);
    }

private:
    std::string Substitute(std::string_view written, const Scope& scope) const {
        // Theme first: parameter values have been through it already. A "$$x" passed in is "$x" by
        // now, and a second pass would look for a value x.
        std::string text = _theme->Substitute(written);
        if (text.find('{') == std::string::npos) return text;
        for (const auto& [name, value] : scope.parameters)
            text = Text::Replace(text, fmt::format("{{{}}}", name), value);
        return text;
    }

    // Styles go in front, so that what the element says itself holds.
    void ResolveStyles(Markup& element) const {
        // In the end the tag's own style comes first, then the named styles in order, then the
        // element's attributes.
        std::vector<Markup::Attribute> styled;
        if (_theme->HasStyle(element.tag)) styled = _theme->Styles(element.tag);
        for (const auto& [name, value, origin] : element.attributes) {
            if (name != "style") continue;
            for (auto& attribute : At(origin, [&] { return _theme->Styles(value); })) {
                // A style that does not fit is the fault of the line that chose it.
                styled.push_back({std::move(attribute.name), std::move(attribute.value), origin});
            }
        }
        std::erase_if(element.attributes, [](auto& attribute) { return attribute.name == "style"; });
        element.attributes.insert(element.attributes.begin(), styled.begin(), styled.end());
    }

    // <With>, <Set> and <Node> are about the included root, so no slot takes them.
    static void FillSlot(const Markup& slot, Scope& scope, std::vector<Markup>& out) {
        const std::string* wanted = slot.Find("name");
        // Taken children leave the scope, so a second <Slot> of the same name finds nothing.
        std::vector<Markup> rest;
        for (Markup& child : scope.content) {
            const std::string* given = child.Find("slot");
            const bool isObject = child.tag != "With" && child.tag != "Set" && child.tag != "Node";
            const bool taken = wanted ? given && *given == *wanted : isObject && !given;
            if (taken) std::erase_if(child.attributes, [](auto& attribute) { return attribute.name == "slot"; });
            (taken ? out : rest).push_back(std::move(child));
        }
        scope.content = std::move(rest);
    }

    std::shared_ptr<const Theme> _theme = Theme::Current();
};

} // namespace

Markup Expand(const Markup& root) {
    // The template counts as a file included by an empty element, so a <Fragment> at its root
    // works with its defaults.
    return Expander().Include(root, {.origin = root.origin}, 0);
}

} // namespace rz
