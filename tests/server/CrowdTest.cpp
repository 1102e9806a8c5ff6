#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <thread>

#include "server/core/AddressRate.h"
#include "server/core/Hashers.h"

// What keeps a crowd of addresses from taking the log-ins of the others: each address's pace, and the hashers' places.
namespace rz::server {
namespace {

TEST(AddressRateTest, AnAddressHasAMinutesWorthThenOneAtThePaceAndOthersAreApart) {
    AddressRate pace(6);
    for (int each = 0; each < 6; ++each) EXPECT_EQ(pace.Take("a", 1000).wait, 0) << each;
    const struct {
        const char* address;
        std::int64_t at;
        int wait;
    } cases[] = {
        {"a", 1000, 10},                                 // one comes back every ten seconds
        {"b", 1000, 0},                                  // another address is apart
        {"a", 1004, 6},                                  // a refusal is not counted
        {"a", 1010, 0},  {"a", 1011, 9}, {"a", 1100, 0}, // and what was missed refills, up to a minute's worth
    };
    for (const auto& [address, at, wait] : cases) EXPECT_EQ(pace.Take(address, at).wait, wait) << address << at;
    EXPECT_GT(pace.Take("b", 1100).left, pace.Take("a", 1100).left);
}

TEST(AddressRateTest, PastItsCeilingANewAddressWaitsUntilAnOldOneIsFullAgain) {
    AddressRate pace(60, 2);
    EXPECT_EQ(pace.Take("a", 0).wait, 0);
    EXPECT_EQ(pace.Take("b", 0).wait, 0);
    EXPECT_EQ(pace.Take("c", 0).wait, 1);
    EXPECT_EQ(pace.Take("a", 0).wait, 0);
    // A full bucket is as good as none, so it makes room.
    EXPECT_EQ(pace.Take("c", 2).wait, 0);
}

class HashersTest : public testing::Test {
protected:
    HashersTest() : hashers({.threads = 1, .waiting = 2, .perAddress = 2}) {}

    // A log-in whose hash waits until it is let go.
    std::future<bool> Held(std::string address, double standing) {
        return std::async(std::launch::async, [this, address, standing] {
            return hashers.Run(address, standing, [this, address] {
                released.wait(false);
                const std::scoped_lock lock(mutex);
                order.push_back(address);
            });
        });
    }
    bool Quick(const std::string& address, double standing) {
        return hashers.Run(address, standing, [] {});
    }
    // For the log-ins sent on other threads to take their places.
    void WaitFor(size_t waiting) {
        for (int tries = 0; tries < 10'000 && hashers.Waiting() < waiting; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(hashers.Waiting(), waiting);
    }
    void Release() {
        released = true;
        released.notify_all();
    }

    std::atomic<bool> released = false;
    std::mutex mutex;
    // Of those that were held, as they were hashed.
    std::vector<std::string> order;
    Hashers hashers;
};

TEST_F(HashersTest, PlacesAreBoundedAndTheAddressThatCameMostGivesItsWay) {
    std::atomic<bool> started = false;
    auto running = std::async(std::launch::async, [&] {
        return hashers.Run("a", 0, [&] {
            started = true;
            started.notify_all();
            released.wait(false);
        });
    });
    started.wait(false);
    std::future<bool> second = Held("a", 0);
    WaitFor(1);
    EXPECT_FALSE(Quick("a", 9));
    std::future<bool> other = Held("b", 0);
    WaitFor(2);
    // Every place is taken: one with no more left than those that wait takes none, one with more takes that of the
    // newest of those with least, and goes first.
    EXPECT_FALSE(Quick("d", 0));
    std::future<bool> newcomer = Held("c", 0.5);
    const bool answered = other.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    const size_t waiting = hashers.Waiting();
    Release();
    ASSERT_TRUE(answered);
    EXPECT_FALSE(other.get());
    EXPECT_EQ(waiting, 2u);
    EXPECT_TRUE(running.get());
    EXPECT_TRUE(second.get());
    EXPECT_TRUE(newcomer.get());
    // The address with more left went first.
    EXPECT_EQ(order, (std::vector<std::string>{"c", "a"}));
    EXPECT_TRUE(Quick("b", 0));
}

TEST_F(HashersTest, TheWorksFailureComesBackToItsCaller) {
    EXPECT_THROW(hashers.Run("a", 0, [] { throw std::runtime_error("no memory"); }), std::runtime_error);
    EXPECT_TRUE(Quick("a", 0));
}

} // namespace
} // namespace rz::server
