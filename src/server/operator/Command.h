#pragma once

#include "server/core/Registry.h"
#include "server/core/Site.h"

namespace rz::server {

// One run of an operator's command. An argument that does not fit throws an Error for the operator to read.
class Order : public Work {
public:
    Order(Site& site, std::vector<std::string> arguments) : Work(site), _arguments(std::move(arguments)) {}

    // Empty for an optional one that was left out.
    std::string Text(size_t index) const { return index < _arguments.size() ? _arguments[index] : ""; }
    std::int64_t Integer(size_t index, std::int64_t min, std::int64_t max) const;
    // "on" or "off".
    bool OnOff(size_t index) const;
    // Given by id, account name or nickname, and looked for in that order.
    UserId Player(size_t index);

private:
    std::vector<std::string> _arguments;
};

struct Command {
    std::string_view name;
    // Their names; optional ones come last, in brackets: "PLAYER HOURS [REASON]".
    std::string_view arguments;
    std::string_view help;
    // Returns what to print.
    std::string (*run)(Order&);
};

// The first word names the command, which is one transaction.
std::string RunCommand(Site& site, std::vector<std::string> words);

} // namespace rz::server
