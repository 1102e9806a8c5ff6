/*
 * Answers /faq for any visitor with the HTML file kept in the content folder.
 */
#include "server/core/Call.h"

namespace rz::server {
namespace {

Reply Faq(Call& call) {
    return Reply::File(call.site.contentFolder / "resources/Faq.html", "text/html; charset=utf-8");
}

const Register<Endpoint> pages{{"/faq", Access::Anyone, Faq}};

} // namespace
} // namespace rz::server
