#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Template;

// One outside community page that the backend lists.
struct ComunityData {
    std::string label;
    // Without a scheme.
    std::string url;
    std::string iconUrl;
};
BOOST_DESCRIBE_STRUCT(ComunityData, (), (label, url, iconUrl))

// Asks the backend for the community pages when it starts, and shows a button for each, in a new order each time.
class ComunitysLoader : public Component {
public:
    void OnStart() override;
    void AddCommunity();

    ComunityData communityForAdd;

private:
    void Show(std::vector<ComunityData> links);

    std::shared_ptr<Template> itemPrefab;
    Ref<SceneObject> content;

    BOOST_DESCRIBE_CLASS(ComunitysLoader, (Component), (AddCommunity), (), (itemPrefab, content))
};

} // namespace rz
