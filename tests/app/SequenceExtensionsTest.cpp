/*
 * Exercises sequence helpers of two kinds: lazy ones, whose elements are produced while a loop
 * reads them, and eager ones, which return a value or a container at once. Results that are ranges
 * go through the local All, which reads them to the end so that they can be compared with a
 * vector. Counters in the callbacks show how many elements were really read. Complaints about null
 * sources are collected from the log with TakeErrors.
 */
#include "app/utilities/SequenceExtensions.h"

#include <list>
#include <string>

#include "support/EngineTest.h"

namespace rz {

using SequenceExtensionsTest = EngineTest;
namespace Seq = SequenceExtensions;

namespace {

// Reads the range to its end, so callbacks of lazy sources run here and a source that can be read
// once is spent afterwards. The forwarding reference accepts temporaries as well as named ranges,
// whose state stays visible to the test.
template <class R>
std::vector<std::ranges::range_value_t<R>> All(R&& range) {
    std::vector<std::ranges::range_value_t<R>> elements;
    for (auto&& element : range) elements.push_back(element);
    return elements;
}

const auto less = [](int a, int b) { return a < b; };

// The sorts compare only key; order keeps the original position, which tells apart elements with
// equal keys.
struct Keyed {
    int key;
    int order;
};

} // namespace

TEST_F(SequenceExtensionsTest, EveryModeSortsAndThePlainOneKeepsEqualsInOrderUpToItsLimit) {
    const std::vector source{3, 1, 2};
    for (bool heap : {false, true}) {
        EXPECT_EQ(All(Seq::SortBy(source, less, heap)), (std::vector{1, 2, 3}));
        EXPECT_EQ(All(Seq::SortByDescending(source, less, heap)), (std::vector{3, 2, 1}));
    }

    // Two equal keys among a hundred stay in their order.
    std::vector<Keyed> hundred;
    // 37 shares no factor with 100, so the hundred keys are all different until the next line
    // makes one tie.
    for (int i = 0; i < Seq::MaxBubbleSortSize; ++i) hundred.push_back({(i * 37) % 100, i});
    // Element 90 has the key 37 * 90 % 100 = 30, and element 10 changes from 70 to 30. They are
    // the only equal pair, so element 10 has to come out first.
    hundred[10].key = hundred[90].key;
    const auto sorted = All(Seq::SortBy(hundred, [](const Keyed& a, const Keyed& b) { return a.key < b.key; }));
    const auto first = std::ranges::find(sorted, 10, &Keyed::order);
    const auto second = std::ranges::find(sorted, 90, &Keyed::order);
    EXPECT_LT(first, second);

    // 150 elements exceed the limit up to which equals keep their order, so only the count is
    // checked: none may be lost.
    const std::vector<Keyed> equal(150, Keyed{7, 0});
    EXPECT_EQ(All(Seq::SortByDescending(equal, [](const Keyed& a, const Keyed& b) { return a.key < b.key; })).size(),
              150u);

    // A pair ranks by its key in the order that it was given.
    using Pair = Seq::SortingPair<std::string, int, std::greater<int>>;
    // With std::greater the larger key ranks first, so 5 against 3 gives -1. The strings take no
    // part in the comparison.
    EXPECT_EQ((Pair{5, "a"}).CompareTo({3, "b"}), -1);
    EXPECT_EQ((Pair{3, "a"}).CompareTo({5, "b"}), 1);
    EXPECT_EQ((Pair{4, "a"}).CompareTo({4, "b"}), 0);
}

TEST_F(SequenceExtensionsTest, AHeapIsConsumedByReadingAndComesBackWhenReset) {
    SortingHeap<int> heap(std::vector{5, 3, 4, 1, 2}, less);
    EXPECT_EQ(All(heap), (std::vector{1, 2, 3, 4, 5}));
    // Reading does not shrink the storage: each element taken moves behind the remaining heap, so
    // the smallest ends up last and the vector is in reverse order.
    EXPECT_EQ(heap.elements, (std::vector{5, 4, 3, 2, 1}));
    EXPECT_TRUE(All(heap).empty());

    auto enumerator = heap.GetEnumerator();
    // Whatever is left to read, this loop ends with the heap spent. MoveNext then has to stay
    // false until Reset makes all five elements available again.
    while (enumerator.MoveNext()) {
    }
    EXPECT_FALSE(enumerator.MoveNext());
    enumerator.Reset();
    std::vector<int> again;
    while (enumerator.MoveNext()) again.push_back(enumerator.Current());
    EXPECT_EQ(again, (std::vector{1, 2, 3, 4, 5}));

    // The result of a heap sort is spent by its first reading even though it is held as a const
    // value, so code that needs the elements twice must copy them.
    const auto sorted = Seq::SortBy(std::vector{2, 1}, less, true);
    EXPECT_EQ(All(sorted).size(), 2u);
    EXPECT_TRUE(All(sorted).empty());
}

TEST_F(SequenceExtensionsTest, LazyMembersReadOnlyWhatIsAskedAndStartAgainEachTime) {
    const std::vector source{1, 2, 3, 4, 5};
    int actions = 0;
    // Building the sequence runs no action; the counter moves only when elements are read.
    const auto counted = Seq::DoLazy(source, [&](int) { ++actions; });
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(All(Seq::Take(counted, 2)), (std::vector{1, 2}));
    // The step after the last one taken reads one more.
    EXPECT_EQ(actions, 3);
    // A new reading starts at the first element again and runs the action for all five, so the
    // count goes from 3 to 8.
    EXPECT_EQ(All(counted).size(), 5u);
    EXPECT_EQ(actions, 8);

    const std::vector<std::string> letters{"a", "b", "c"};
    // A callback with a second parameter also receives the element's position, counted from zero,
    // so this drops "b" at position 1.
    EXPECT_EQ(All(Seq::Where(letters, [](const std::string&, int index) { return index != 1; })),
              (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(All(Seq::Select(letters, [](const std::string& s, int index) { return s + std::to_string(index); })),
              (std::vector<std::string>{"a0", "b1", "c2"}));
    // Each string is itself a sequence of characters: "aa", "bb" and "cc" flatten to six of them.
    EXPECT_EQ(All(Seq::SelectMany(letters, [](const std::string& s) { return s + s; })).size(), 6u);

    // The first element that fails the test is kept; negative counts are none.
    EXPECT_EQ(All(Seq::SkipWhile(source, [](int x) { return x < 3; })), (std::vector{3, 4, 5}));
    EXPECT_EQ(All(Seq::TakeWhile(source, [](int x) { return x < 3; })), (std::vector{1, 2}));
    EXPECT_TRUE(All(Seq::Take(source, -1)).empty());
    EXPECT_EQ(All(Seq::Skip(source, -1)), source);
    EXPECT_EQ(All(Seq::Skip(source, 3)), (std::vector{4, 5}));

    // Union joins the sequences end to end and keeps duplicates, so 2 appears twice. The second
    // argument may also be a single element, as the next line shows.
    EXPECT_EQ(All(Seq::Union(std::vector{1, 2}, std::vector{2, 3})), (std::vector{1, 2, 2, 3}));
    EXPECT_EQ(All(Seq::Union(std::vector{1}, 5)), (std::vector{1, 5}));
    EXPECT_EQ(All(Seq::Range(3)), (std::vector{0, 1, 2}));
    EXPECT_TRUE(All(Seq::Range(0)).empty() && All(Seq::Range(-1)).empty());
    // Zip stops with the shorter sequence, so the numbers 4 and 5 have no partner and are dropped.
    EXPECT_EQ(All(Seq::Zip(source, letters, [](int n, const std::string& s) { return s + std::to_string(n); })),
              (std::vector<std::string>{"a1", "b2", "c3"}));
    // The key is the last digit: 21 and 31 share key 1 with 11, and 22 shares key 2 with 12, so
    // the first of each key stays.
    EXPECT_EQ(All(Seq::DistinctBy(std::vector{11, 21, 12, 31, 22}, [](int x) { return x % 10; })),
              (std::vector{11, 12}));
    // An outer element yields one result for each inner element with the same key: 1 meets "a" and
    // "b", 2 meets only "c".
    EXPECT_EQ(
        All(Seq::Join(
            std::vector{1, 2}, letters, [](int n) { return n; }, [](const std::string& s) { return s == "c" ? 2 : 1; },
            [](int n, const std::string& s) { return s + std::to_string(n); })),
        (std::vector<std::string>{"a1", "b1", "c2"}));
}

TEST_F(SequenceExtensionsTest, ToArrayReadsAOneWaySourceOnce) {
    int reads = 0;
    // The vector is a temporary, so the lazy sequence has to keep the elements itself to be
    // readable on the next line.
    const auto once = Seq::DoLazy(std::vector{1, 2, 3}, [&](int) { ++reads; });
    EXPECT_EQ(Seq::ToArray(once), (std::vector{1, 2, 3}));
    // Three reads rather than six show that the elements are not counted in a pass of their own
    // before they are copied.
    EXPECT_EQ(reads, 3);
}

TEST_F(SequenceExtensionsTest, EagerMembersGiveTheDefaultWhereThereIsNothing) {
    const std::vector<int> empty;
    EXPECT_EQ(Seq::First(empty), 0);
    EXPECT_EQ(Seq::FirstOrDefault(empty, [](int) { return true; }), 0);
    EXPECT_EQ(Seq::Last(empty), 0);
    // A list has no random access, so finding the last element may not depend on indexing.
    EXPECT_EQ(Seq::LastOrDefault(std::list<int>()), 0);
    EXPECT_EQ(Seq::Max(empty), 0);
    // No element can fail the test in an empty sequence, so the answer is true even for a test
    // that always says no.
    EXPECT_TRUE(Seq::All(empty, [](int) { return false; }));
    EXPECT_FALSE(Seq::Any(empty));

    const std::vector source{4, 7, 2, 7};
    EXPECT_EQ(Seq::Last(source, [](int x) { return x < 7; }), 2);
    EXPECT_EQ(Seq::Count(source, [](int x) { return x == 7; }), 2);
    EXPECT_EQ(Seq::Sum(source), 20);
    // The sum wraps round instead of stopping at the limit. The expected value is written as a
    // difference because 2147483648 is not an int literal that can be negated.
    EXPECT_EQ(Seq::Sum(std::vector{2147483647, 1}), -2147483647 - 1);
    EXPECT_EQ(Seq::Aggregate(source, [](int a, int b) { return a * b; }), 392);
    int calls = 0;
    // The first element is the starting value, so with a single element the callback never runs.
    EXPECT_EQ(Seq::Aggregate(std::vector{9}, [&](int a, int) { return ++calls, a; }), 9);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Seq::Reverse(source), (std::vector{7, 2, 7, 4}));
    EXPECT_TRUE(Seq::Contains(source, 2));

    // Null elements are passed over, and of equals the first wins.
    struct Score {
        int value;
        bool operator<(const Score& other) const { return value < other.value; }
    };
    Score p{1}, q{5}, r{5};
    const std::vector<Score*> scores{nullptr, &p, &q, &r};
    // q and r hold equal values, so comparing the pointers shows which of them was chosen.
    EXPECT_EQ(Seq::Max(scores), &q);
    // The callback takes a reference, so the null element must be skipped before it is called. The
    // smallest result is -5, reached by q and then by r.
    EXPECT_EQ(Seq::Min(scores, [](const Score& s) { return -s.value; }), &q);

    // Groups come in the order in which their keys first appear, and members keep their source
    // order.
    const auto groups =
        Seq::GroupBy(std::vector<std::string>{"a1", "b1", "a2"}, [](const std::string& s) { return s[0]; });
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].first, 'a');
    EXPECT_EQ(groups[0].second, (std::vector<std::string>{"a1", "a2"}));
    EXPECT_EQ(groups[1].second, (std::vector<std::string>{"b1"}));

    // The source holds 7 twice, and a repeated key is refused rather than overwritten.
    EXPECT_THROW(Seq::ToDictionary(source, [](int x) { return x; }, [](int x) { return x; }), std::invalid_argument);
    EXPECT_EQ(Seq::ToDictionary(empty, [](int x) { return x; }, [](int x) { return x; }).size(), 0u);
}

TEST_F(SequenceExtensionsTest, OutsideIndicesAndNullSourcesFailOrSayWhy) {
    try {
        Seq::ElementAt(Seq::Range(3), 3);
        FAIL();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "index");
    }
    EXPECT_EQ(Seq::ElementAt(Seq::Range(3), 2), 2);
    EXPECT_THROW(Seq::ElementAt(std::vector{1}, -1), std::out_of_range);
    EXPECT_EQ(Seq::RandomElement(std::vector<int>()), 0);
    EXPECT_EQ(Seq::RandomElement(std::vector{8}), 8);

    const std::vector<int>* none = nullptr;
    const std::vector<int> some{1, 2};
    EXPECT_FALSE(Seq::Intersaction(none, some));
    EXPECT_FALSE(Seq::Intersaction(some, std::vector<int>()));
    EXPECT_TRUE(Seq::Intersaction(some, std::vector{3, 2}));
    // Unlike the calls below, Intersaction takes a null source as an ordinary "nothing in common"
    // and logs no error.
    EXPECT_TRUE(TakeErrors().empty());

    EXPECT_EQ(Seq::Count(none), 0);
    // A null source gives false here, whereas an empty one gives true.
    EXPECT_FALSE(Seq::All(none, [](int) { return true; }));
    EXPECT_TRUE(All(Seq::Where(none, [](int) { return true; })).empty());
    EXPECT_EQ(Seq::FirstOrDefault(&some), 1);
    // Count, All and Where each report the null source once, which makes three; the pointer to a
    // real vector is read like the vector itself and adds nothing.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>(3, "Enumerable is null."));
}

TEST_F(SequenceExtensionsTest, TypesAreSortedOutAndCastsRefuseStrangers) {
    // The virtual destructor makes Base polymorphic, which a run-time check of the derived type
    // requires.
    struct Base {
        virtual ~Base() = default;
    };
    struct Car : Base {};
    struct Boat : Base {};
    Car car;
    Boat boat;
    const std::vector<Base*> things{&car, nullptr, &boat};
    // OfType drops both the null pointer and the boat, while Cast lets a null through and throws
    // on an object of another type.
    EXPECT_EQ(All(Seq::OfType<Car*>(things)), (std::vector<Car*>{&car}));
    // Taking two elements stops before the boat, which is the one that cannot be cast.
    EXPECT_EQ(All(Seq::Cast<Car*>(Seq::Take(things, 2))), (std::vector<Car*>{&car, nullptr}));
    EXPECT_THROW(All(Seq::Cast<Car*>(things)), std::bad_cast);

    const std::vector<std::any> mixed{1, std::string("two"), 3};
    EXPECT_EQ(All(Seq::OfType<int>(mixed)), (std::vector{1, 3}));
}

} // namespace rz
