#include "app/Game.h"

#include "data/settings/SettingsManager.h"
#include "platform/device/Configuration.h"
#include "platform/net/Reachability.h"
#include "platform/scene/Scenes.h"
#include "platform/web/Web.h"
#include "server/Server.h"

namespace rz {
namespace {

// Where the system keeps proc/net and sys/class/net, from which a remote server's reachability is read.
constexpr ConfigText systemFolder{"device.systemFolder", "/"};

} // namespace

Game::Game(GameOptions options)
    : _options(std::move(options)), _lock(_options.engine.dataFolder), _engine(_options.engine) {
    if (_options.offline) Reachability::Set(false);
    // Both are opened now, so that a folder which cannot be used stops the program with a message, and so that the
    // store of an older build is wiped before anything is written to it.
    Configuration();
    const SettingsManager store;
    FindServer();
    Scenes::Load("Scenes/BundlesLoader.xml");
}

Game::~Game() = default;

void Game::FindServer() {
    if (_options.server.empty()) {
        _server = std::make_unique<server::Server>(
            server::ServerOptions{.folder = _options.engine.dataFolder / "server", .setAsideDamaged = true});
        Service<DamagedServerFiles>().setAside = _server->SetAside();
        Web::SetHome({_server->Url(), "built-in", _server->CertificatePem()});
        Reachability::FollowSystem({});
        return;
    }
    if (!_options.server.starts_with("https://")) throw Error("The server's address must begin with https://");
    const std::string url = _options.server.ends_with('/') ? _options.server : _options.server + '/';
    Web::SetHome({url, url, _options.trust.empty() ? "" : Files::Read(_options.trust)});
    Reachability::FollowSystem(Path(Configuration().Get(systemFolder)));
}

} // namespace rz
