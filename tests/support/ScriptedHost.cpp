/*
 * Records every request and hands it to the current answer, which a test can swap while the host
 * runs. The mutex guards both the answer and the record, as requests arrive on the host's threads.
 */
#include "support/ScriptedHost.h"

#include <fmt/core.h>

#include <utility>

namespace rz {

// Port 0 lets the system pick a free one, which Url reads back. Until AnswerWith is called, the
// answer is an empty JSON object.
ScriptedHost::ScriptedHost()
    : _answer([](const server::Request&) { return Json::Object(); }),
      _host("127.0.0.1", 0, server::ProvideCertificate(_folder.Location(), {}),
            {[](const server::Request&) { return SIZE_MAX; }, std::bind_front(&ScriptedHost::Respond, this)}) {}

std::string ScriptedHost::Url() const {
    return fmt::format("https://127.0.0.1:{}/", _host.Port());
}

std::string ScriptedHost::CertificatePem() const {
    return Files::Read(_folder / "cert.pem");
}

void ScriptedHost::AnswerWith(Answer answer) {
    const std::scoped_lock lock(_mutex);
    _answer = std::move(answer);
}

std::vector<server::Request> ScriptedHost::TakeRequests() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_requests, {});
}

server::Reply ScriptedHost::Respond(const server::Request& request) {
    std::unique_lock lock(_mutex);
    _requests.push_back(request);
    // The answer is copied and called without the lock, so a slow one does not hold up other
    // requests.
    const Answer answer = _answer;
    lock.unlock();
    return answer(request);
}

} // namespace rz
