#pragma once

#include <map>
#include <string>

#include "platform/core/Files.h"

// A bundle is a zip file of assets under their addresses. Failures are Errors that name the file. Usable from any
// thread.
namespace rz::BundleFile {

// Gives the bytes of a bundle; the same assets always give the same bytes.
std::string Pack(const std::map<std::string, std::string>& assets);
std::string Read(const Path& file, const std::string& address);

} // namespace rz::BundleFile
