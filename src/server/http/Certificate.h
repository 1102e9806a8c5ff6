#pragma once

#include <vector>

#include "platform/core/Files.h"

namespace rz::server {

struct CertificateFiles {
    Path certificate;
    Path key;
};

// Finds cert.pem and key.pem in the folder, or makes a self-signed pair for this machine and for `names` (host
// names or addresses). Throws an Error when the one that it finds does not cover them. With `setAside`, a pair
// that is not whole is set aside in place of that, a new one is made, and the files that moved are added there.
CertificateFiles ProvideCertificate(const Path& folder, const std::vector<std::string>& names,
                                    std::vector<Path>* setAside = nullptr);

} // namespace rz::server
