#pragma once

#include <memory>
#include <vector>

#include "platform/core/Files.h"

namespace rz::server {

struct Site;

struct ServerOptions {
    // Holds the database, the certificate and the configuration file; made if need be.
    Path folder;
    std::string host = "127.0.0.1";
    // 0 is any free one.
    int port = 0;
    // What players call this machine, beside localhost; a new certificate is made out to them.
    std::vector<std::string> names;
    Path contentFolder = Files::ContentFolder();
    // Empty for host/ in the content folder.
    Path bundleFolder;
    // Otherwise the relay starts when a player first looks for rooms.
    bool startRelay = false;
    // For the game's own server, whose files nobody tends: a damaged database or certificate is set aside, and a
    // new one made, instead of stopping the start.
    bool setAsideDamaged = false;
};

// The web backend, the accounts, the bundle host and the room relay. It serves on threads of its own from its making to
// its destruction. Throws an Error when it cannot start.
class Server {
public:
    explicit Server(const ServerOptions& options);
    ~Server();

    // Ends in "/".
    std::string Url() const;
    std::string CertificatePem() const;
    Site& GetSite();
    // Where the damaged files that this start set aside now lie.
    std::vector<Path> SetAside() const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace rz::server
