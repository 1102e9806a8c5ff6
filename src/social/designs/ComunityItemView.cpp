/*
 * Fills a button from one link record and opens its page on a tap. The url is stored as it came
 * and checked only at the tap, so a refused address still has its button, which then does nothing.
 */
#include "social/designs/ComunityItemView.h"

#include <algorithm>

#include "backend/pictures/WWWTextureLoader.h"
#include "platform/device/Device.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(ComunityItemView);

void ComunityItemView::Init(const ComunityData& link) {
    _url = link.url;
    _label->SetText(link.label);
    if (!link.iconUrl.empty()) {
        WWWTextureLoader::LoadImageByUrl(
            this, link.iconUrl,
            [this](std::shared_ptr<Texture> picture) {
                // Runs only if an icon url was given, and swaps the icon for the picture once the
                // picture is there.
                _picture->SetTexture(std::move(picture));
                _picture->Object().SetActive(true);
                _icon->SetActive(false);
            },
            ImageFormat::JPG);
    }
}

// Only over https, and only a host and path: a scheme or port of its own, spaces and control characters are refused.
std::optional<std::string> ComunityItemView::PageAddress(std::string_view url) {
    // Without the unsigned cast, bytes above 127 could compare as negative and be refused as
    // control characters. "host/page" passes, while "host:80" does not.
    const bool plain = !url.empty() && url.find(':') == std::string_view::npos &&
                       std::ranges::none_of(url, [](char c) { return static_cast<unsigned char>(c) <= ' '; });
    if (!plain) return {};
    return "https://" + std::string(url);
}

void ComunityItemView::OnClick() {
    if (const std::optional<std::string> address = PageAddress(_url)) Device::OpenUrl(*address);
}

} // namespace rz
