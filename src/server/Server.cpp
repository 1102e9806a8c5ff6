/*
 * Assembles the backend behind Server, whose header needs to know none of the parts. Making Parts
 * starts everything, and the public methods only read from it afterwards. Members are made in the
 * order of their declaration and destroyed in reverse, so the host comes after the site and router
 * that it calls, and goes before them.
 */
#include "server/Server.h"

#include "server/core/Router.h"
#include "server/http/HttpsHost.h"
#include "server/rooms/Regions.h"

namespace rz::server {
namespace {

bool IsEveryAddress(const std::string& host) {
    return host == "0.0.0.0" || host == "::";
}

// The names under which players can reach it; the first is the one to tell them.
std::vector<std::string> NamesOf(const ServerOptions& options) {
    if (!options.names.empty()) return options.names;
    // An address that stands for every interface is no name to connect to, so players are told
    // localhost.
    return {IsEveryAddress(options.host) ? "localhost" : options.host};
}

} // namespace

struct Server::Parts {
    explicit Parts(const ServerOptions& options)
        : name(NamesOf(options).front()),
          site(options.folder, options.contentFolder,
               options.bundleFolder.empty() ? options.contentFolder / "host" : options.bundleFolder,
               options.setAsideDamaged),
          regions(site, {options.host, options.port}),
          router(site),
          certificate(ProvideCertificate(options.folder, NamesOf(options),
                                         options.setAsideDamaged ? &certificateSetAside : nullptr)),
          host(options.host, options.port, certificate,
               {std::bind_front(&Router::BodyLimit, &router), std::bind_front(&Router::Answer, &router)}, site.config) {
        if (options.startRelay) regions.List();
    }

    std::string name;
    Site site;
    Regions regions;
    Router router;
    // Must stand before the certificate, whose making fills it through a pointer; declared later,
    // it would not exist yet.
    std::vector<Path> certificateSetAside;
    CertificateFiles certificate;
    HttpsHost host;
};

Server::Server(const ServerOptions& options) : _parts(std::make_unique<Parts>(options)) {}

Server::~Server() = default;

std::string Server::Url() const {
    const std::string& name = _parts->name;
    return fmt::format("https://{}:{}/", name.find(':') == std::string::npos ? name : "[" + name + "]",
                       _parts->host.Port());
}

std::string Server::CertificatePem() const {
    return Files::Read(_parts->certificate.certificate);
}

Site& Server::GetSite() {
    return _parts->site;
}

std::vector<Path> Server::SetAside() const {
    std::vector<Path> files = _parts->site.setAside;
    files.insert(files.end(), _parts->certificateSetAside.begin(), _parts->certificateSetAside.end());
    return files;
}

} // namespace rz::server
