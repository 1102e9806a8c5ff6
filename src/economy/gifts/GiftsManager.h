#pragma once

#include "platform/scene/Component.h"

namespace rz {

struct Gift;

// Fetches and pays the gifts that wait for this device. It lasts for the whole run, since the backend hands each out
// only once.
class GiftsManager : public Component {
public:
    static inline Ref<GiftsManager> ins;

    void OnCreate() override;
    void CheckGifts();

private:
    static void Pay(const Gift& gift);

    BOOST_DESCRIBE_CLASS(GiftsManager, (Component), (), (), ())
};

} // namespace rz
