#include "platform/scene/RegisterComponent.h"
#include "platform/ui/ScrollView.h"

namespace rz {

// Keeps the scroll view on its object where another one is.
class MirrorRect : public Component {
public:
    void OnLateFrame() override { GetComponent<ScrollView>()->SetPosition(Other->Position()); }

private:
    Ref<ScrollView> Other;

    BOOST_DESCRIBE_CLASS(MirrorRect, (Component), (), (), (Other))
};

RZ_COMPONENT(MirrorRect);

} // namespace rz
