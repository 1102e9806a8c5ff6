/*
 * Parses the command line, then either serves until a stop signal or runs one operator command on
 * the server's folder. Each subcommand binds to the same options and words, and parsing lets
 * exactly one through. Serving goes through ReadAddress to Serve, which keeps the Server alive
 * while the main thread waits. Another command goes through Operate, which opens the Site itself
 * and prints the answer.
 */
#include <malloc.h>
#include <CLI/CLI.hpp>
#include <algorithm>

#include <csignal>

#include "platform/core/Text.h"
#include "server/Server.h"
#include "server/operator/Command.h"

namespace {

using namespace rz;
using namespace rz::server;

// Splits at the last colon, so an IPv6 address keeps its own: "[::1]:8443" gives the host "::1"
// and the port 8443.
void ReadAddress(std::string_view address, ServerOptions& options) {
    const size_t colon = address.rfind(':');
    // Without a colon, npos + 1 wraps to 0, so substr stays in range and the next line can refuse
    // the text.
    const auto port = Text::ToNumber<std::uint16_t>(address.substr(colon + 1));
    if (colon == std::string_view::npos || colon == 0 || !port) throw Error("\"{}\" is not HOST:PORT", address);
    options.host = address.substr(0, colon);
    // The host is kept bare; Server::Url puts the brackets back.
    std::erase_if(options.host, [](char c) { return c == '[' || c == ']'; });
    options.port = *port;
}

void Serve(const ServerOptions& options) {
    // Blocked before any thread starts, so that only this one takes them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    // Large bodies and their parsed copies get pages of their own, which go back to the system when freed. By
    // default the allocator raises these thresholds after a large free, and then keeps whole saves in its heaps.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    mallopt(M_TRIM_THRESHOLD, 1 << 20);

    const Server server(options);
    fmt::print("Listening on {}\nPlayers join with: ruziruza --server {} --trust {}\n", server.Url(), server.Url(),
               (options.folder / "cert.pem").string());
    // Into a pipe or a file, stdout is buffered in full, and the lines would stay unseen during
    // the wait.
    std::fflush(stdout);
    int signal = 0;
    // A signal that came while the server was starting is still pending, and ends this wait at
    // once.
    sigwait(&stops, &signal);
}

void Operate(const ServerOptions& options, std::vector<std::string> words) {
    if (!std::filesystem::is_directory(options.folder)) throw Error("There is no folder {}", options.folder.string());
    Site site(options.folder, options.contentFolder,
              options.bundleFolder.empty() ? options.contentFolder / "host" : options.bundleFolder);
    fmt::print("{}\n", RunCommand(site, std::move(words)));
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App app("The server of Ruziruza. The commands other than serve also work while it runs.", "ruziruza-server");
    app.require_subcommand(1);
    ServerOptions options;
    std::string address = "127.0.0.1:8443";
    std::vector<std::string> words;
    const auto add = [&](std::string_view name, std::string_view help) {
        CLI::App* command = app.add_subcommand(std::string(name), std::string(help));
        command->add_option("--dir", options.folder, "The server's folder")->required()->type_name("DIR");
        // The commands check the dealer's list and the codes against them.
        command->add_option("--bundles", options.bundleFolder, "Other bundles than the build's own")->type_name("DIR");
        return command;
    };

    CLI::App* serve = add("serve", "Serves until it is interrupted");
    serve->add_option("--listen", address, "Port 0 is any free one")->type_name("HOST:PORT")->capture_default_str();
    serve->add_option("--name", options.names, "A host name or address that players reach it by")->type_name("NAME");

    // Sorted because registration order across source files is not fixed.
    std::vector<Command> commands = Registered<Command>();
    std::ranges::sort(commands, {}, &Command::name);
    for (const Command& command : commands) {
        CLI::App* operation = add(command.name, command.help);
        // A command that declares no arguments gets no positional option, so extra words are a
        // parse error.
        if (!command.arguments.empty())
            operation->add_option("arguments", words)->type_name(std::string(command.arguments));
    }
    CLI11_PARSE(app, argc, argv);

    if (serve->parsed()) {
        ReadAddress(address, options);
        options.startRelay = true;
        Serve(options);
    } else {
        // RunCommand gets the command's name as the first word: {"reset-password", "Player1001"}.
        words.insert(words.begin(), app.get_subcommands().front()->get_name());
        Operate(options, std::move(words));
    }
    return 0;
} catch (const std::exception& exception) {
    fmt::print(stderr, "{}\n", exception.what());
    return 1;
}
