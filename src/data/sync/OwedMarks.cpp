/*
 * Keeps each kind's marks as text under its own settings key and puts them into request headers.
 * Of hands out a copy, so a caller that adds to it must give it back to Set, or nothing is stored.
 */
#include "data/sync/OwedMarks.h"

#include "app/locators/ManagerLocator.h"
#include "backend/account/SocialManager.h"
#include "data/settings/ISettingsManager.h"
#include "platform/core/Log.h"
#include "platform/net/Protocol.h"

namespace rz::OwedMarks {

StoredMarks Of(std::string_view kind) {
    const std::string text = ManagerLocator::Get<ISettingsManager>().Get<std::string>(kind);
    if (auto marks = StoredMarks::Parse(text)) return *marks;
    // Unreadable, it shows nothing: what the server knows stored is still never handed out again.
    Log::Warning("The marks {} cannot be read", kind);
    return {};
}

void Set(std::string_view kind, const StoredMarks& marks) {
    ManagerLocator::Get<ISettingsManager>().Set(kind, marks.Write());
}

std::int64_t NumberAt(std::string_view reply, size_t index, std::string_view key) {
    const Json list = Json::Parse(reply);
    // A reply that is not a list, or an index past its end, gives 0 like an entry without the
    // number, so callers need no bounds check of their own.
    if (!list.Items() || index >= list.Items()->size()) return 0;
    return (*list.Items())[index][key].Integer().value_or(0);
}

std::string Summary() {
    std::string summary;
    for (const std::string_view kind : Kinds) summary += (summary.empty() ? "" : "/") + Of(kind).Write();
    return summary;
}

HttpHeaders With(HttpHeaders identity, std::string_view kind) {
    if (SocialManager::IsLoggedIn()) identity[std::string(Protocol::StoredHeader)] = Of(kind).Write();
    return identity;
}

} // namespace rz::OwedMarks
