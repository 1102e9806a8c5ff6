/*
 * Parses XML into Markup whose elements and attributes know their file and line. The parser
 * reports byte offsets, which Converter turns into lines with a table of newlines; a faulty text
 * throws an Error that names its line.
 */
#include "platform/templates/Markup.h"

#include <algorithm>
#include <pugixml.hpp>

namespace rz {
namespace {

constexpr int maxDepth = 100;

class Converter {
public:
    Converter(std::string_view xml, const std::string& fileName) : _file(std::make_shared<std::string>(fileName)) {
        for (size_t i = 0; i < xml.size(); ++i) {
            if (xml[i] == '\n') _lineEnds.push_back(static_cast<std::ptrdiff_t>(i));
        }
    }

    Origin At(std::ptrdiff_t offset) const {
        return {_file, static_cast<int>(std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin()) + 1};
    }

    // The strings are copied, so the result outlives the document. The depth check bounds this
    // recursion.
    Markup Convert(pugi::xml_node node, int depth) const {
        Markup element{.tag = node.name(), .text = node.child_value(), .origin = At(node.offset_debug())};
        if (depth > maxDepth) throw element.origin.Fault("nested too deeply");
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // Both names point into the parser's copy of the text.
            const Origin origin = At(node.offset_debug() + (attribute.name() - node.name()));
            if (element.Find(attribute.name())) throw origin.Fault(fmt::format("{} is given twice", attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value(), origin});
        }
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) element.children.push_back(Convert(child, depth + 1));
        }
        return element;
    }

private:
    std::shared_ptr<const std::string> _file;
    std::vector<std::ptrdiff_t> _lineEnds;
};

} // namespace

Markup Markup::Parse(std::string_view xml, const std::string& fileName) {
    const Converter converter(xml, fileName);
    pugi::xml_document document;
    // With UTF-8 fixed nothing is converted, so the parser's offsets are positions in `xml`.
    const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw converter.At(result.offset).Fault(result.description());
    // Comments are not kept by parse_default, so one after the root does not count as a second
    // element.
    if (const auto second = document.document_element().next_sibling()) {
        throw converter.At(second.offset_debug()).Fault("a file holds one root element");
    }
    return converter.Convert(document.document_element(), 0);
}

// Gives the first of that name. Parse lets no name occur twice, but Expand does. The pointer holds
// until the attributes change.
const std::string* Markup::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

const std::string& Markup::Require(std::string_view name) const {
    const std::string* value = Find(name);
    if (!value) throw origin.Fault(fmt::format("<{}> needs {}", tag, name));
    return *value;
}

} // namespace rz
