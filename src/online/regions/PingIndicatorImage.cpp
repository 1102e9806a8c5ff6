/*
 * Lights the picture whose range holds the ping; the ranges do not overlap, so 180 lights
 * indicator3, 181 indicator2 and 281 none.
 */
#include "online/regions/PingIndicatorImage.h"

#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(PingIndicatorImage);

void PingIndicatorImage::Updateindicator(int ping) {
    indicator4->SetActive(ping <= 100);
    indicator3->SetActive(ping > 100 && ping <= 180);
    indicator2->SetActive(ping > 180 && ping <= 250);
    indicator1->SetActive(ping > 250 && ping <= 280);
}

} // namespace rz
