#pragma once

#include "car/records/CarData.h"
#include "platform/scene/Component.h"

namespace rz {

// The tuning checkout, which lasts for the whole run.
class ZanShopManager : public Component {
public:
    static inline Ref<ZanShopManager> ins;

    // What the editors work on; nothing of it is stored until it is paid for. CarManager replaces it whenever it
    // applies a record, so keep no pointer into its lists.
    CarData tunedCarData;

    void OnCreate() override;

    BOOST_DESCRIBE_CLASS(ZanShopManager, (Component), (tunedCarData), (), ())
};

} // namespace rz
