/*
 * Keeps one operator key as a hash among the switches: the command stores a new hash over the old
 * one and prints the key itself, and Matches hashes the key it is given and compares.
 */
#include "server/operator/OperatorKey.h"

#include "server/accounts/Secrets.h"
#include "server/core/Switches.h"
#include "server/operator/Command.h"

namespace rz::server::OperatorKey {
namespace {

constexpr std::string_view keyHash = "operator key";

std::string Renew(Order& order) {
    const std::string key = Secrets::NewToken();
    Switches::Set(order.Db(), keyHash, Secrets::HashToken(key));
    return key;
}

const Register<Command> commands{
    {"operator-key", "", "Prints a new key for the X-OPERATOR-KEY header; the old one stops working", Renew},
};

} // namespace

bool Matches(Database& db, std::string_view key) {
    return Switches::Get(db, keyHash) == Secrets::HashToken(key);
}

} // namespace rz::server::OperatorKey
