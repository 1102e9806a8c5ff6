#pragma once

#include "platform/scene/Engine.h"
#include "platform/storage/FolderLock.h"

namespace rz {

struct GameOptions {
    EngineOptions engine;
    // Empty for the server inside this process.
    std::string server;
    // A PEM file with that server's certificate.
    Path trust;
    bool offline = false;
};

// One run of the whole game, from its first scene on; the program that makes it runs the frames. Throws an Error
// when the data folder cannot be used, or another game has it.
class Game {
public:
    explicit Game(GameOptions options);

    Engine& GetEngine() { return _engine; }

private:
    GameOptions _options;
    FolderLock _lock;
    Engine _engine;
};

} // namespace rz
