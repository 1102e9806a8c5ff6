#pragma once

#include "platform/storage/Config.h"

namespace rz {

// The configuration file in this run's data folder. Ask for it on the main thread.
const Config& Configuration();

} // namespace rz
