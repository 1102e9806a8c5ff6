#include "app/widgets/LinkButton.h"

#include "app/Links.h"
#include "platform/device/Device.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(ShownWithLink);
RZ_COMPONENT(LinkButton);

void ShownWithLink::OnCreate() {
    if (!_setting.empty() && !Links::CanOpen(_setting)) Object().SetActive(false);
}

void LinkButton::OnPointerClick(const PointerEvent&) {
    if (!_setting.empty()) return Links::Open(_setting);
    Device::OpenUrl("http://" + link);
}

} // namespace rz
