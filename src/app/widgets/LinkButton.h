#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"

namespace rz {

// Hides its object unless the link of this name is set; see app/Links.h.
class ShownWithLink : public Component {
public:
    void OnCreate() override;

protected:
    std::string _setting;

private:
    BOOST_DESCRIBE_CLASS(ShownWithLink, (Component), (), (_setting), ())
};

// Opens a page when it is clicked: that of its `setting`, or else its `link`, an address without the scheme.
class LinkButton : public ShownWithLink, public PointerHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;

private:
    std::string link;

    BOOST_DESCRIBE_CLASS(LinkButton, (ShownWithLink), (), (), (link))
};

} // namespace rz
