#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/storage/FolderLock.h"

namespace rz {

namespace server {
class Server;
}

struct GameOptions {
    EngineOptions engine;
    // Empty for the server inside this process.
    std::string server;
    // A PEM file with that server's certificate.
    Path trust;
    bool offline = false;
};

// The files of the built-in server that this start found damaged and set aside, so that the player can be told.
struct DamagedServerFiles {
    std::vector<Path> setAside;
};

// One run of the whole game, from its first scene on; the program that makes it runs the frames. Throws an Error
// when the data folder cannot be used, or another game has it.
class Game {
public:
    explicit Game(GameOptions options);
    ~Game();

    Engine& GetEngine() { return _engine; }

private:
    void FindServer();

    GameOptions _options;
    FolderLock _lock;
    std::unique_ptr<server::Server> _server;
    Engine _engine;
};

} // namespace rz
