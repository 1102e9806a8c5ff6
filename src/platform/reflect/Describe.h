#pragma once

// All that a header needs to list the members of a record, a component or an enumeration.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
