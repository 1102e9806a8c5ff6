/*
 * Builds a Json tree directly from the parse events of the nlohmann library, without a tree of the
 * library's own. Single values go through Put, containers through Enter and Leave, and NextPlace
 * finds where each belongs: at the root, or in the innermost open container. A member's key comes
 * as an event before its value and is kept in between.
 */
#include <nlohmann/json.hpp>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/json/Json.h"

namespace rz {
namespace {

class Reader final : public nlohmann::json::json_sax_t {
public:
    Json root;

    bool null() override { return Put(nullptr); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(std::int64_t number) override { return Put(number); }
    bool number_unsigned(std::uint64_t number) override {
        // 9223372036854775807 is the largest that stays an integer; anything above becomes a
        // double and may be rounded.
        return std::in_range<std::int64_t>(number) ? Put(number) : Put(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return Put(number); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool key(std::string& name) override {
        _key = std::move(name);
        return true;
    }
    bool start_object(size_t) override { return Enter(Json::Object()); }
    bool start_array(size_t) override { return Enter(Json::Array()); }
    bool end_object() override { return Leave(); }
    bool end_array() override { return Leave(); }

    // The library's own message quotes the text, which may hold a secret.
    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
        throw Error("Malformed JSON at byte {}", position);
    }

private:
    Json& NextPlace() {
        if (_open.empty()) return root;
        if (Json::Array* items = _open.back()->Items()) return items->emplace_back();
        return _open.back()->Members()->Append(std::move(_key));
    }

    bool Put(Json value) {
        NextPlace() = std::move(value);
        return true;
    }

    bool Enter(Json container) {
        // With 64 containers open the next one throws, which also bounds the recursion of code
        // that walks a parsed value.
        if (_open.size() >= Json::MaxDepth) throw Error("JSON is nested deeper than {} levels", Json::MaxDepth);
        _open.push_back(&(NextPlace() = std::move(container)));
        return true;
    }

    bool Leave() {
        _open.pop_back();
        return true;
    }

    // The containers now open, outermost first. Only the last one grows, and none of these
    // pointers leads into its elements, so they stay valid when it moves them.
    std::vector<Json*> _open;
    std::string _key;
};

} // namespace

Json Json::Parse(std::string_view text) {
    if (Text::Trim(text).empty()) return {};
    Reader reader;
    // The returned flag is not needed, as parse_error throws for a malformed text.
    nlohmann::json::sax_parse(text, &reader);
    return std::move(reader.root);
}

} // namespace rz
