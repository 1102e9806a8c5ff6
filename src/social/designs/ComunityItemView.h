#pragma once

#include <optional>

#include "social/designs/ComunitysLoader.h"

namespace rz {

class Image;
class Label;

// A button that opens a community page.
class ComunityItemView : public Component {
public:
    void Init(const ComunityData& link);
    void OnClick();

    // A page's address as the backend gave it, without a scheme; none when it is not a plain address.
    static std::optional<std::string> PageAddress(std::string_view url);

private:
    std::string _url;
    Ref<Label> _label;
    Ref<Image> _picture;
    Ref<SceneObject> _icon;

    BOOST_DESCRIBE_CLASS(ComunityItemView, (Component), (OnClick), (), (_label, _picture, _icon))
};

} // namespace rz
