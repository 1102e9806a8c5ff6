#pragma once

#include "platform/core/Ref.h"

namespace rz {

// The base of every service that ManagerLocator holds.
class IManager : public Tracked {};

// The base of every service that AssistantLocator holds.
class IAssistant : public Tracked {};

} // namespace rz
