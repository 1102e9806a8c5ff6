#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/reflect/Describe.h"

namespace rz {

// Times are local, in ticks.
struct TransactionData {
    std::string type;
    std::int64_t time = 0;
    int gold = 0;
    // The balance when it is reported.
    int lastGoldCount = 0;
};
BOOST_DESCRIBE_STRUCT(TransactionData, (), (type, time, gold, lastGoldCount))

// The gold report of a device.
struct DeviceIDData {
    std::string deviceID;
    int gold = 0;
    std::optional<std::vector<TransactionData>> transactions;
    std::optional<TransactionData> lastTransaction;
    std::int64_t lastUpdate = 0;
};
BOOST_DESCRIBE_STRUCT(DeviceIDData, (), (deviceID, gold, transactions, lastTransaction, lastUpdate))

} // namespace rz
