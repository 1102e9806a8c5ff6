#pragma once

#include "platform/scene/Component.h"

namespace rz {

struct Gift;

// Fetches and pays the gifts that wait for this device. The backend hands each out once, to the ask's key, and the
// ask waits in the store until what it brought has been paid.
class GiftsManager : public Component {
public:
    static inline Ref<GiftsManager> ins;

    void OnCreate() override;
    void CheckGifts();
    // In the store transaction that settles the ask.
    static void Pay(const Gift& gift);

    BOOST_DESCRIBE_CLASS(GiftsManager, (Component), (), (), ())
};

} // namespace rz
