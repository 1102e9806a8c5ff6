#pragma once

#include "platform/reflect/Describe.h"

namespace rz {

// Sent by number.
BOOST_DEFINE_ENUM_CLASS(ClubMemberRole, MEMBER, OWNER, ADMIN, EDITOR);

} // namespace rz
