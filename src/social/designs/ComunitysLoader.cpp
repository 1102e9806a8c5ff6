/*
 * On start it requests the list of community links and creates one item for each, in random order.
 * A reply without a list adds no items. Adding a link is a separate request that sends what
 * communityForAdd holds at that moment.
 */
#include "social/designs/ComunitysLoader.h"

#include <algorithm>

#include "app/utilities/TransformEx.h"
#include "backend/client/PhpRequest.h"
#include "platform/core/Random.h"
#include "platform/json/JsonMapping.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"
#include "social/designs/ComunityItemView.h"

namespace rz {

RZ_COMPONENT(ComunitysLoader);

void ComunitysLoader::OnStart() {
    PhpRequest<std::vector<ComunityData>>("GetAllCommunityGroups")
        .Repeatable()
        .WithTokenAndNickname()
        .WithBody({{"CommunityData", ToJson(communityForAdd)}})
        .WhenSuccess([this](const std::optional<std::vector<ComunityData>>& links) {
            if (links) Show(*links);
        })
        .Execute(this);
}

void ComunitysLoader::Show(std::vector<ComunityData> links) {
    std::vector<std::pair<int, ComunityData>> shuffled;
    shuffled.reserve(links.size());
    for (ComunityData& link : links) shuffled.emplace_back(Random::Range(0, 1 << 30), std::move(link));
    // Sorting by the random keys makes the order: keys 7, 2 and 5 for A, B and C show B, C, A. The
    // projection compares the keys alone, as ComunityData defines no order of its own.
    std::ranges::sort(shuffled, {}, &std::pair<int, ComunityData>::first);
    for (const auto& [key, link] : shuffled) {
        itemPrefab->Instantiate(content).GetComponent<ComunityItemView>()->Init(link);
    }
}

// Only the operator's key is let through by the server.
void ComunitysLoader::AddCommunity() {
    PhpRequest<Json>("AddNewCommunityGroup")
        .WithTokenAndNickname()
        .WithBody({{"ComunityData", ToJson(communityForAdd)}})
        .Execute(this);
}

} // namespace rz
