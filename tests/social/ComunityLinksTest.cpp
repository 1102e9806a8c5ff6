/*
 * Checks that a community page address gains https, and that unsuitable ones give no address.
 */
#include "social/designs/ComunityItemView.h"

#include <gmock/gmock.h>

namespace rz {
namespace {

TEST(ComunityLinksTest, APageOpensOverHttpsAndNothingElseOpens) {
    EXPECT_EQ(ComunityItemView::PageAddress("example.org/club"), "https://example.org/club");
    // Another scheme, even plain http, is refused, as are spaces and line breaks.
    for (const char* bad :
         {"", "javascript:alert(1)", "file:///etc/passwd", "http://x.org", "a b.org", ":x", "x\n.org"}) {
        EXPECT_FALSE(ComunityItemView::PageAddress(bad)) << bad;
    }
}

} // namespace
} // namespace rz
