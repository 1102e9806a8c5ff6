/*
 * Finds a header and recognises a web address by its scheme, both without regard to case.
 */
#include "platform/net/Http.h"

#include "platform/core/Text.h"

namespace rz {

const std::string* FindHeader(const HttpHeaders& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        if (Text::EqualsIgnoringCase(key, name)) return &value;
    }
    return nullptr;
}

bool IsWebAddress(std::string_view url) {
    // Eight characters hold the longer prefix; substr gives fewer for a short address.
    const std::string start = Text::Lower(url.substr(0, 8));
    return start.starts_with("https://") || start.starts_with("http://");
}

} // namespace rz
