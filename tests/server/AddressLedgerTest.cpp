#include "server/http/AddressLedger.h"

#include "support/EngineTest.h"

namespace rz::server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::SizeIs;

class AddressLedgerTest : public LoggingTest {
protected:
    AddressLedger::Clock::time_point now;
    AddressLedger ledger{{.connections = 8,
                          .connectionsPerAddress = 3,
                          .bodyBytes = 100,
                          .bodyBytesPerAddress = 60,
                          .handshakesPerSecond = 2,
                          .workersPerAddress = 2}};
};

TEST_F(AddressLedgerTest, AnAddressHoldsItsShareAndOthersStillGetTheirs) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ledger.Open("a", now), std::nullopt);
    EXPECT_EQ(ledger.Open("a", now), "too many connections");
    EXPECT_EQ(ledger.Open("b", now), std::nullopt);
    ledger.Close("a");
    EXPECT_EQ(ledger.Open("a", now), std::nullopt);

    EXPECT_TRUE(ledger.TakeBody("a", 60));
    EXPECT_FALSE(ledger.TakeBody("a", 1));
    EXPECT_TRUE(ledger.TakeBody("b", 40));
    // Everyone's allowance is spent, though b has room of its own.
    EXPECT_FALSE(ledger.TakeBody("b", 1));
    ledger.GiveBody("a", 60);
    EXPECT_TRUE(ledger.TakeBody("b", 20));
    EXPECT_FALSE(ledger.TakeBody("nobody", 1));

    EXPECT_TRUE(ledger.TakeWorker("a"));
    EXPECT_TRUE(ledger.TakeWorker("a"));
    EXPECT_FALSE(ledger.TakeWorker("a"));
    EXPECT_TRUE(ledger.TakeWorker("b"));
    ledger.GiveWorker("a");
    EXPECT_TRUE(ledger.TakeWorker("a"));

    // With every connection taken, only an address that could have one is told that the host is full, which then
    // makes room for it.
    for (const char* address : {"b", "b", "c", "c"}) EXPECT_EQ(ledger.Open(address, now), std::nullopt);
    EXPECT_EQ(ledger.Open("a", now), "too many connections");
    EXPECT_EQ(ledger.Open("d", now), AddressLedger::full);
}

// Many large bodies of one address at once: the first is promised its whole length, so it arrives however slowly
// the others trickle, and they are refused at once rather than all starving halfway. Another address still starts.
TEST_F(AddressLedgerTest, AnAddressesBodiesAtOnceCrowdOutOnlyOneAnother) {
    EXPECT_EQ(ledger.Open("a", now), std::nullopt);
    EXPECT_EQ(ledger.Open("b", now), std::nullopt);
    EXPECT_TRUE(ledger.Promise("a", 40));
    EXPECT_FALSE(ledger.Promise("a", 40));
    EXPECT_TRUE(ledger.Promise("a", 20));
    EXPECT_TRUE(ledger.Promise("b", 60));
    // What has come is what the whole allowance counts.
    EXPECT_TRUE(ledger.TakeBody("a", 40));
    EXPECT_TRUE(ledger.TakeBody("b", 50));
    EXPECT_FALSE(ledger.TakeBody("b", 20));
    EXPECT_FALSE(ledger.Promise("b", 20));

    ledger.GiveBody("a", 40);
    ledger.Unpromise("a", 40);
    EXPECT_TRUE(ledger.Promise("a", 40));
    EXPECT_TRUE(ledger.TakeBody("b", 10));
}

TEST_F(AddressLedgerTest, NewConnectionsComeInABurstAndThenAtTheirPace) {
    const auto openAndClose = [&] {
        const bool opened = !ledger.Open("a", now);
        if (opened) ledger.Close("a");
        return opened;
    };
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(openAndClose()) << i;
    EXPECT_EQ(ledger.Open("a", now), "too many new connections");
    EXPECT_TRUE(!ledger.Open("b", now));
    now += 500ms;
    EXPECT_TRUE(openAndClose());
    EXPECT_FALSE(openAndClose());
}

TEST_F(AddressLedgerTest, ARefusalIsLoggedOnceAMinuteForEachAddress) {
    ledger.Open("a", now);
    ledger.Open("b", now);
    for (int i = 0; i < 100; ++i) ledger.Refused("a", "too many connections", now + i * 100ms);
    ledger.Refused("b", "no room", now);
    // An address that could not be counted, as when the server is full: the server is named in its place.
    ledger.Refused("unknown", "the server is full", now);
    ledger.Refused("other", "the server is full", now);
    now += 61s;
    ledger.Refused("a", "too many connections", now);
    const std::vector<std::string> lines = TakeLog();
    ASSERT_THAT(lines, SizeIs(4));
    EXPECT_THAT(lines[0], HasSubstr("Refused a: too many connections"));
    EXPECT_THAT(lines[1], HasSubstr("Refused b: no room"));
    EXPECT_THAT(lines[2], HasSubstr("Refused callers: the server is full"));
    EXPECT_THAT(lines[3], HasSubstr("Refused a"));
}

// One caller with endless addresses cannot grow the table past its ceiling, nor keep a newcomer out: the addresses
// that came longest ago and hold nothing are forgotten, while the newest, and those that hold a connection, are not.
TEST_F(AddressLedgerTest, ManyAddressesAreForgottenOldestFirstAndNeverKeepANewcomerOut) {
    const auto burst = [&](const std::string& address) {
        int opened = 0;
        for (; opened < 10 && !ledger.Open(address, now); ++opened) ledger.Close(address);
        return opened;
    };
    EXPECT_EQ(ledger.Open("holder", now), std::nullopt);
    for (int i = 0; i < 5000; ++i) {
        const std::string address = "10.0." + std::to_string(i);
        ASSERT_EQ(ledger.Open(address, now), std::nullopt) << address;
        ledger.Close(address);
    }
    EXPECT_EQ(ledger.Addresses(), 1024);
    // Its connection is still counted: two more make three, its most.
    EXPECT_EQ(ledger.Open("holder", now), std::nullopt);
    EXPECT_EQ(ledger.Open("holder", now), std::nullopt);
    EXPECT_EQ(ledger.Open("holder", now), "too many connections");
    // The newest still has the rest of its burst only; the oldest, forgotten, comes as new.
    EXPECT_EQ(burst("10.0.4999"), 3);
    EXPECT_EQ(burst("10.0.0"), 4);
}

} // namespace
} // namespace rz::server
