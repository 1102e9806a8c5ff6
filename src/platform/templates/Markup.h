#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Error.h"

namespace rz {

// Where something was written.
struct Origin {
    std::shared_ptr<const std::string> file;
    int line = 0;

    Error Fault(std::string_view reason) const { return Error("{}:{}: {}", *file, line, reason); }
};

// An XML element that remembers where it stands, so that whoever reads it can name the line of a mistake.
struct Markup {
    struct Attribute {
        std::string name;
        std::string value;
        Origin origin;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Markup> children;
    // The text between its tags.
    std::string text;
    Origin origin;

    // Throws an Error with the file and line. Usable from any thread.
    static Markup Parse(std::string_view xml, const std::string& fileName);

    const std::string* Find(std::string_view name) const;
    const std::string& Require(std::string_view name) const;
};

} // namespace rz
