#pragma once

#include "backend/client/PhpRequest.h"

namespace rz {

// A page of the designs that players published, asked of `action` with `body`. A reply that does not decode is
// dropped; `failed` runs when the backend could not be asked or did not answer. Heavy: include it in source files.
template <class Design>
void LoadPublishedPage(Owner owner, std::string action, Json::Object body,
                       std::function<void(std::vector<Design>)> shown, Action failed) {
    if (!shown) return;
    const bool sent = PhpRequest<std::vector<Design>>(std::move(action))
                          .WithTokenAndNickname()
                          .WithBody(std::move(body))
                          .WhenSuccess([shown](const std::optional<std::vector<Design>>& page) {
                              if (page) shown(*page);
                          })
                          .WhenError(failed)
                          .Execute(owner);
    if (!sent && failed) failed();
}

} // namespace rz
