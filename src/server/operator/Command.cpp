/*
 * Runs an operator's words as a registered command: RunCommand finds the command, checks the
 * number of arguments and hands them over in an Order, whose methods turn text into values and
 * throw for what does not fit.
 */
#include "server/operator/Command.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "server/accounts/Accounts.h"

namespace rz::server {

std::int64_t Order::Integer(size_t index, std::int64_t min, std::int64_t max) const {
    const auto number = Text::ToNumber<std::int64_t>(Text(index));
    if (!number || *number < min || *number > max) {
        throw Error("\"{}\" is not a whole number from {} to {}", Text(index), min, max);
    }
    return *number;
}

bool Order::OnOff(size_t index) const {
    if (Text(index) != "on" && Text(index) != "off") throw Error("\"{}\" is neither on nor off", Text(index));
    return Text(index) == "on";
}

UserId Order::Player(size_t index) {
    const std::string name = Text(index);
    const auto id = Accounts::ParsePlayerID(name);
    auto profile = id ? Accounts::Find(Db(), *id) : std::nullopt;
    // An id that parses but belongs to nobody is still tried as a name.
    if (!profile) profile = Accounts::FindByName(Db(), name);
    if (!profile) profile = Accounts::FindByNick(Db(), name);
    if (!profile) throw Error("There is no player \"{}\"", name);
    return profile->id;
}

std::string RunCommand(Site& site, std::vector<std::string> words) {
    const std::vector<Command>& commands = Registered<Command>();
    const auto command = std::ranges::find(commands, words.at(0), &Command::name);
    if (command == commands.end()) throw Error("There is no command \"{}\"", words[0]);
    words.erase(words.begin());

    const size_t most = Text::Words(command->arguments).size();
    // Each bracket marks one optional argument: "PLAYER HOURS [REASON]" has three words and one
    // bracket, so two or three are taken.
    const size_t least = most - std::ranges::count(command->arguments, '[');
    if (words.size() < least || words.size() > most) throw Error("Usage: {} {}", command->name, command->arguments);

    Order order(site, std::move(words));
    std::string output = command->run(order);
    // An Error from the command passes this by, so Commit is not reached.
    order.Commit();
    return output;
}

} // namespace rz::server
