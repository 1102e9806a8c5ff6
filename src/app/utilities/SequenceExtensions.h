#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <set>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "app/utilities/SortingHeap.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

// Queries, sorts and small utilities over any range: a container, a view, or a pointer to a container that may be
// null. Lazy members return a view that reads its source only as far as it is enumerated, and from the start at
// each enumeration; the others read at the call. Standard views and algorithms do the work wherever they can.
namespace rz::SequenceExtensions {

// The largest array that the plain sort keeps in the order of equal elements.
inline constexpr int MaxBubbleSortSize = 100;

namespace detail {

inline void LogNull() {
    Log::Error("Enumerable is null.");
}

template <class P>
concept Pointer = std::is_pointer_v<std::remove_cvref_t<P>>;

// A source given by pointer. A null one is empty, with one error line, however often views above it ask.
template <std::ranges::common_range R>
class NullChecked : public std::ranges::view_interface<NullChecked<R>> {
public:
    NullChecked() = default;
    explicit NullChecked(R* source) : _source(source) {}

    auto begin() const {
        if (!_source && !std::exchange(_told, true)) LogNull();
        return _source ? std::ranges::begin(*_source) : std::ranges::iterator_t<R>{};
    }
    auto end() const { return _source ? std::ranges::end(*_source) : std::ranges::iterator_t<R>{}; }
    bool IsNull() const { return !_source; }

private:
    R* _source = nullptr;
    mutable bool _told = false;
};

// A temporary container, kept alive by every copy of the view that reads it.
template <std::ranges::range C>
class Shared : public std::ranges::view_interface<Shared<C>> {
public:
    Shared() = default;
    explicit Shared(C&& source) : _source(std::make_shared<C>(std::move(source))) {}

    auto begin() const { return std::ranges::begin(*_source); }
    auto end() const { return std::ranges::end(*_source); }

private:
    std::shared_ptr<C> _source;
};

template <class S>
auto Of(S&& source) {
    if constexpr (Pointer<S>) {
        return NullChecked<std::remove_pointer_t<std::remove_cvref_t<S>>>(source);
    } else if constexpr (std::ranges::view<std::remove_cvref_t<S>> || std::is_lvalue_reference_v<S>) {
        return std::views::all(std::forward<S>(source));
    } else {
        return Shared<std::remove_cvref_t<S>>(std::forward<S>(source));
    }
}

template <class S>
using View = decltype(Of(std::declval<S>()));
template <class S>
using Element = std::ranges::range_value_t<View<S>>;

// Reads a view one step at a time, for the members that standard views do not cover.
template <class V>
struct Reader {
    V view;
    std::optional<std::ranges::iterator_t<V>> at;
    bool ended = false;

    // Steps on; false at the end, and ever after.
    bool Next() {
        if (ended) return false;
        if (at) {
            ++*at;
        } else {
            at = std::ranges::begin(view);
        }
        ended = *at == std::ranges::end(view);
        return !ended;
    }
    decltype(auto) Current() const { return **at; }
};

template <class V>
Reader<V> Read(V view) {
    return {std::move(view), {}, false};
}

// A lazy sequence from a function that starts an enumeration: it returns a step that gives the next element, or
// nothing at the end.
template <class Start>
class Generated : public std::ranges::view_interface<Generated<Start>> {
    using Step = std::invoke_result_t<const Start&>;
    using Value = typename std::invoke_result_t<Step&>::value_type;

public:
    class iterator {
    public:
        using value_type = Value;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        explicit iterator(std::shared_ptr<Step> step) : _step(std::move(step)) { ++*this; }

        const Value& operator*() const { return *_current; }
        iterator& operator++() {
            _current = (*_step)();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !_current; }

    private:
        std::shared_ptr<Step> _step;
        std::optional<Value> _current;
    };

    Generated() = default;
    explicit Generated(Start start) : _start(std::make_shared<Start>(std::move(start))) {}

    iterator begin() const { return iterator(std::make_shared<Step>((*_start)())); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::shared_ptr<Start> _start;
};

template <class T>
bool IsNull(const T& element) {
    if constexpr (std::is_pointer_v<T>) {
        return element == nullptr;
    } else if constexpr (requires { element.has_value(); }) {
        return !element.has_value();
    } else {
        return false;
    }
}

struct Always {
    bool operator()(const auto&) const { return true; }
};

// The natural order: the element's own operator <.
struct Before {
    bool operator()(const auto& a, const auto& b) const { return a < b; }
};

// Pointers compare by what they point at.
template <class T>
decltype(auto) Natural(const T& element) {
    if constexpr (std::is_pointer_v<T>) {
        return *element;
    } else {
        return (element);
    }
}

} // namespace detail

// ---- Lazy members ----

// (element) or (element, index from 0).
template <class S, class F>
auto Select(S&& source, F projection) {
    using T = detail::Element<S>;
    if constexpr (std::is_invocable_v<F&, const T&, int>) {
        return detail::Generated([view = detail::Of(std::forward<S>(source)), projection] {
            return [reader = detail::Read(view), projection,
                    index = 0]() mutable -> std::optional<std::invoke_result_t<F&, const T&, int>> {
                if (!reader.Next()) return std::nullopt;
                return projection(reader.Current(), index++);
            };
        });
    } else {
        return detail::Of(std::forward<S>(source)) | std::views::transform(projection);
    }
}

// (element) or (element, index), where the index counts every element tested.
template <class S, class F>
auto Where(S&& source, F test) {
    using T = detail::Element<S>;
    if constexpr (std::is_invocable_v<F&, const T&, int>) {
        return detail::Generated([view = detail::Of(std::forward<S>(source)), test] {
            return [reader = detail::Read(view), test, index = 0]() mutable -> std::optional<T> {
                while (reader.Next()) {
                    if (test(reader.Current(), index++)) return reader.Current();
                }
                return std::nullopt;
            };
        });
    } else {
        return detail::Of(std::forward<S>(source)) | std::views::filter(test);
    }
}

// Each element's range in turn.
template <class S, class F>
auto SelectMany(S&& source, F selector) {
    return detail::Of(std::forward<S>(source)) | std::views::transform(selector) | std::views::join;
}

// The elements that are a T: for std::any, those that hold one; for pointers, those that point at one.
template <class T, class S>
auto OfType(S&& source) {
    using E = detail::Element<S>;
    if constexpr (std::is_same_v<E, std::any>) {
        return detail::Of(std::forward<S>(source)) |
               std::views::filter([](const std::any& element) { return element.type() == typeid(T); }) |
               std::views::transform([](const std::any& element) { return std::any_cast<T>(element); });
    } else {
        static_assert(std::is_pointer_v<E> && std::is_pointer_v<T>, "OfType reads std::any or pointers");
        return detail::Of(std::forward<S>(source)) |
               std::views::transform([](E element) { return dynamic_cast<T>(element); }) |
               std::views::filter([](T element) { return element != nullptr; });
    }
}

// A source of TResult is passed on as it is; otherwise each element converts, a null one to a null one, and one of
// another type throws std::bad_cast.
template <class TResult, class S>
auto Cast(S&& source) {
    using E = detail::Element<S>;
    if constexpr (std::is_same_v<E, TResult>) {
        return detail::Of(std::forward<S>(source));
    } else {
        return detail::Of(std::forward<S>(source)) | std::views::transform([](const E& element) -> TResult {
                   if constexpr (std::is_same_v<E, std::any>) {
                       return element.has_value() ? std::any_cast<TResult>(element) : TResult{};
                   } else if constexpr (std::is_pointer_v<E> && std::is_pointer_v<TResult>) {
                       if (!element) return nullptr;
                       if (auto cast = dynamic_cast<TResult>(element)) return cast;
                       throw std::bad_cast();
                   } else {
                       return static_cast<TResult>(element);
                   }
               });
    }
}

// Passes each element on after calling the action on it, once.
template <class S, class F>
auto DoLazy(S&& source, F action) {
    using T = detail::Element<S>;
    return detail::Generated([view = detail::Of(std::forward<S>(source)), action] {
        return [reader = detail::Read(view), action]() mutable -> std::optional<T> {
            if (!reader.Next()) return std::nullopt;
            action(reader.Current());
            return reader.Current();
        };
    });
}

template <class S, class F>
auto TakeWhile(S&& source, F test) {
    return detail::Of(std::forward<S>(source)) | std::views::take_while(test);
}

// A negative count takes nothing.
template <class S>
auto Take(S&& source, int count) {
    return detail::Of(std::forward<S>(source)) | std::views::take(std::max(count, 0));
}

// The first element that fails the test is passed on, with all after it.
template <class S, class F>
auto SkipWhile(S&& source, F test) {
    return detail::Of(std::forward<S>(source)) | std::views::drop_while(test);
}

// A negative count skips nothing.
template <class S>
auto Skip(S&& source, int count) {
    return detail::Of(std::forward<S>(source)) | std::views::drop(std::max(count, 0));
}

// All of the source, then all of the other, duplicates kept.
template <class S, class O>
    requires std::ranges::range<std::remove_cvref_t<O>> &&
             std::convertible_to<std::ranges::range_value_t<std::remove_cvref_t<O>>, detail::Element<S>>
auto Union(S&& source, O&& other) {
    using T = detail::Element<S>;
    return detail::Generated(
        [first = detail::Of(std::forward<S>(source)), second = detail::Of(std::forward<O>(other))] {
            return [a = detail::Read(first), b = detail::Read(second), onSecond = false]() mutable -> std::optional<T> {
                if (!onSecond) {
                    if (a.Next()) return a.Current();
                    onSecond = true;
                }
                if (b.Next()) return T(b.Current());
                return std::nullopt;
            };
        });
}

// All of the source, then the value.
template <class S, class V>
    requires(!std::ranges::range<std::remove_cvref_t<V>> && std::convertible_to<V, detail::Element<S>>)
auto Union(S&& source, V&& value) {
    using T = detail::Element<S>;
    return Union(std::forward<S>(source), std::vector<T>{T(std::forward<V>(value))});
}

// Pairs by position until either ends.
template <class S, class O, class F>
auto Zip(S&& source, O&& other, F selector) {
    using A = detail::Element<S>;
    using B = detail::Element<O>;
    using R = std::invoke_result_t<F&, const A&, const B&>;
    return detail::Generated(
        [first = detail::Of(std::forward<S>(source)), second = detail::Of(std::forward<O>(other)), selector] {
            return [a = detail::Read(first), b = detail::Read(second), selector]() mutable -> std::optional<R> {
                if (!a.Next() || !b.Next()) return std::nullopt;
                return selector(a.Current(), b.Current());
            };
        });
}

// For each outer element in order, the result with each inner element whose key equals the outer's.
template <class S, class I, class OK, class IK, class F>
auto Join(S&& outer, I&& inner, OK outerKey, IK innerKey, F result) {
    using A = detail::Element<S>;
    using B = detail::Element<I>;
    using R = std::invoke_result_t<F&, const A&, const B&>;
    return detail::Generated([outers = detail::Of(std::forward<S>(outer)), inners = detail::Of(std::forward<I>(inner)),
                              outerKey, innerKey, result] {
        return [=, copied = false, a = std::vector<A>(), b = std::vector<B>(), i = size_t(0),
                j = size_t(0)]() mutable -> std::optional<R> {
            if (!copied) {
                a.assign(std::ranges::begin(outers), std::ranges::end(outers));
                b.assign(std::ranges::begin(inners), std::ranges::end(inners));
                copied = true;
            }
            for (; i < a.size(); ++i, j = 0) {
                while (j < b.size()) {
                    const B& candidate = b[j++];
                    if (outerKey(a[i]) == innerKey(candidate)) return result(a[i], candidate);
                }
            }
            return std::nullopt;
        };
    });
}

// The first element of each key, in the order of the source.
template <class S, class K>
auto DistinctBy(S&& source, K key) {
    using T = detail::Element<S>;
    using Key = std::remove_cvref_t<std::invoke_result_t<K&, const T&>>;
    return detail::Generated([view = detail::Of(std::forward<S>(source)), key] {
        return [reader = detail::Read(view), key, seen = std::set<Key>()]() mutable -> std::optional<T> {
            while (reader.Next()) {
                if (seen.insert(key(reader.Current())).second) return reader.Current();
            }
            return std::nullopt;
        };
    });
}

template <class T>
auto Empty() {
    return std::views::empty<T>;
}

// 0 to count - 1; nothing for a count of 0 or less.
inline auto Range(int count) {
    return std::views::iota(0, std::max(count, 0));
}

// ---- Members that read at the call ----

// (element) or (element, index).
template <class S, class F>
void Do(S&& source, F action) {
    using T = detail::Element<S>;
    int index = 0;
    for (auto&& element : detail::Of(std::forward<S>(source))) {
        if constexpr (std::is_invocable_v<F&, const T&, int>) {
            action(element, index++);
        } else {
            action(element);
        }
    }
}

// A sized source answers without being read.
template <class S>
int Count(S&& source) {
    auto view = detail::Of(std::forward<S>(source));
    if constexpr (std::ranges::sized_range<decltype(view)>) {
        return static_cast<int>(std::ranges::size(view));
    } else {
        return static_cast<int>(std::ranges::distance(view));
    }
}

template <class S, class F>
int Count(S&& source, F test) {
    return static_cast<int>(std::ranges::count_if(detail::Of(std::forward<S>(source)), test));
}

// Reads the source once.
template <class S>
std::vector<detail::Element<S>> ToArray(S&& source) {
    std::vector<detail::Element<S>> array;
    for (auto&& element : detail::Of(std::forward<S>(source))) array.push_back(element);
    return array;
}

template <class S>
std::vector<detail::Element<S>> ToList(S&& source) {
    return ToArray(std::forward<S>(source));
}

// A repeated key throws std::invalid_argument.
template <class S, class K, class V>
auto ToDictionary(S&& source, K key, V value) {
    using T = detail::Element<S>;
    std::map<std::remove_cvref_t<std::invoke_result_t<K&, const T&>>,
             std::remove_cvref_t<std::invoke_result_t<V&, const T&>>>
        dictionary;
    for (auto&& element : detail::Of(std::forward<S>(source))) {
        if (!dictionary.try_emplace(key(element), value(element)).second) {
            throw std::invalid_argument("The key is in the dictionary already");
        }
    }
    return dictionary;
}

template <class S, class V>
bool Contains(S&& source, const V& value) {
    auto view = detail::Of(std::forward<S>(source));
    return std::ranges::find(view, value) != std::ranges::end(view);
}

// The first element starts; an empty source gives the default, and a single element itself.
template <class S, class F>
detail::Element<S> Aggregate(S&& source, F aggregator) {
    auto reader = detail::Read(detail::Of(std::forward<S>(source)));
    if (!reader.Next()) return {};
    detail::Element<S> accumulated = reader.Current();
    while (reader.Next()) accumulated = aggregator(accumulated, reader.Current());
    return accumulated;
}

// True for an empty source, false for a null one.
template <class S, class F>
bool All(S&& source, F test) {
    auto view = detail::Of(std::forward<S>(source));
    if constexpr (detail::Pointer<S>) {
        if (view.IsNull()) {
            detail::LogNull();
            return false;
        }
    }
    return std::ranges::all_of(view, test);
}

template <class S>
bool Any(S&& source) {
    auto view = detail::Of(std::forward<S>(source));
    return std::ranges::begin(view) != std::ranges::end(view);
}

template <class S, class F>
bool Any(S&& source, F test) {
    return std::ranges::any_of(detail::Of(std::forward<S>(source)), test);
}

// The greatest element, or the one whose selected value is greatest; null elements are passed over, the first of
// equals wins, and an empty source gives the default.
template <class S, class F = std::identity>
detail::Element<S> Max(S&& source, F selector = {}) {
    using T = detail::Element<S>;
    auto present =
        detail::Of(std::forward<S>(source)) | std::views::filter([](const T& e) { return !detail::IsNull(e); });
    const auto found =
        std::ranges::max_element(present, detail::Before(), [&](const T& e) { return selector(detail::Natural(e)); });
    return found == std::ranges::end(present) ? T{} : *found;
}

template <class S, class F = std::identity>
detail::Element<S> Min(S&& source, F selector = {}) {
    using T = detail::Element<S>;
    auto present =
        detail::Of(std::forward<S>(source)) | std::views::filter([](const T& e) { return !detail::IsNull(e); });
    const auto found =
        std::ranges::min_element(present, detail::Before(), [&](const T& e) { return selector(detail::Natural(e)); });
    return found == std::ranges::end(present) ? T{} : *found;
}

template <class S>
detail::Element<S> FirstOrDefault(S&& source) {
    auto reader = detail::Read(detail::Of(std::forward<S>(source)));
    return reader.Next() ? detail::Element<S>(reader.Current()) : detail::Element<S>{};
}

template <class S, class F>
detail::Element<S> FirstOrDefault(S&& source, F test) {
    auto view = detail::Of(std::forward<S>(source));
    const auto found = std::ranges::find_if(view, test);
    return found == std::ranges::end(view) ? detail::Element<S>{} : *found;
}

// The same as FirstOrDefault: nothing throws.
template <class S, class... F>
detail::Element<S> First(S&& source, F... test) {
    return FirstOrDefault(std::forward<S>(source), test...);
}

// A source that can be read backwards is, from its end.
template <class S, class F = detail::Always>
detail::Element<S> LastOrDefault(S&& source, F test = {}) {
    auto view = detail::Of(std::forward<S>(source));
    if constexpr (std::ranges::bidirectional_range<decltype(view)> && std::ranges::common_range<decltype(view)>) {
        auto backwards = view | std::views::reverse;
        const auto found = std::ranges::find_if(backwards, test);
        return found == std::ranges::end(backwards) ? detail::Element<S>{} : *found;
    } else {
        std::optional<detail::Element<S>> last;
        for (auto&& element : view) {
            if (test(element)) last = element;
        }
        return last.value_or(detail::Element<S>{});
    }
}

template <class S, class... F>
detail::Element<S> Last(S&& source, F... test) {
    return LastOrDefault(std::forward<S>(source), test...);
}

// A 32-bit sum wraps around instead of overflowing.
template <class S, class F = std::identity>
auto Sum(S&& source, F selector = {}) {
    using T = detail::Element<S>;
    using R = std::remove_cvref_t<std::invoke_result_t<F&, const T&>>;
    if constexpr (std::is_same_v<R, int>) {
        std::uint32_t sum = 0;
        for (auto&& element : detail::Of(std::forward<S>(source))) sum += static_cast<std::uint32_t>(selector(element));
        return static_cast<int>(sum);
    } else {
        R sum{};
        for (auto&& element : detail::Of(std::forward<S>(source))) sum += selector(element);
        return sum;
    }
}

namespace detail {

// Up to MaxBubbleSortSize elements keep the order of equals, as a bubble sort would; more are sorted faster and do
// not. A heap is ordered as it is read.
template <class S>
auto SortInternal(S&& source, std::function<bool(const Element<S>&, const Element<S>&)> lessFunc, bool descending,
                  bool heap) {
    using T = Element<S>;
    std::function<bool(const T&, const T&)> before = lessFunc;
    if (descending) before = [lessFunc](const T& a, const T& b) { return lessFunc(b, a); };
    std::shared_ptr<SortingHeap<T>> heaped;
    std::shared_ptr<std::vector<T>> sorted;
    if (heap) {
        heaped = std::make_shared<SortingHeap<T>>(Of(std::forward<S>(source)), before);
    } else {
        sorted = std::make_shared<std::vector<T>>(ToArray(std::forward<S>(source)));
        if (std::ssize(*sorted) > MaxBubbleSortSize) {
            std::ranges::sort(*sorted, before);
        } else {
            std::ranges::stable_sort(*sorted, before);
        }
    }
    return Generated([heaped, sorted] {
        return
            [heaped, sorted, enumerator = heaped ? heaped->GetEnumerator() : typename SortingHeap<T>::SelfEnumerator(),
             index = size_t(0)]() mutable -> std::optional<T> {
                if (heaped) return enumerator.MoveNext() ? std::optional<T>(enumerator.Current()) : std::nullopt;
                return index < sorted->size() ? std::optional<T>((*sorted)[index++]) : std::nullopt;
            };
    });
}

} // namespace detail

// Ascending in the order of `lessFunc`: true when a must come before b.
template <class S, class F>
auto SortBy(S&& source, F lessFunc, bool byHeap = false) {
    return detail::SortInternal(std::forward<S>(source), lessFunc, false, byHeap);
}

template <class S, class F>
auto SortByDescending(S&& source, F lessFunc, bool byHeap = false) {
    return detail::SortInternal(std::forward<S>(source), lessFunc, true, byHeap);
}

template <class S>
std::vector<detail::Element<S>> Reverse(S&& source) {
    std::vector<detail::Element<S>> reversed = ToArray(std::forward<S>(source));
    std::ranges::reverse(reversed);
    return reversed;
}

// Whether the two share an element. A null or empty list shares none.
template <class A, class B>
bool Intersaction(const A& first, const B& second) {
    if constexpr (detail::Pointer<A>) {
        if (!first) return false;
        return Intersaction(*first, second);
    } else if constexpr (detail::Pointer<B>) {
        if (!second) return false;
        return Intersaction(first, *second);
    } else {
        return std::ranges::any_of(
            first, [&](const auto& a) { return std::ranges::find(second, a) != std::ranges::end(second); });
    }
}

// One group a key, each in the order of the source; groups in the order in which their keys first appear.
template <class S, class K>
auto GroupBy(S&& source, K key) {
    using T = detail::Element<S>;
    using Key = std::remove_cvref_t<std::invoke_result_t<K&, const T&>>;
    std::vector<std::pair<Key, std::vector<T>>> groups;
    std::map<Key, size_t> places;
    for (auto&& element : detail::Of(std::forward<S>(source))) {
        auto [place, added] = places.try_emplace(key(element), groups.size());
        if (added) groups.emplace_back(place->first, std::vector<T>());
        groups[place->second].second.push_back(element);
    }
    return groups;
}

// From the engine's random sequence; a null or empty source gives the default.
template <class S>
detail::Element<S> RandomElement(S&& source) {
    if constexpr (detail::Pointer<S>) {
        if (!source) return {};
    }
    auto view = detail::Of(std::forward<S>(source));
    const int count = static_cast<int>(std::ranges::distance(view));
    if (count == 0) return {};
    return *std::ranges::next(std::ranges::begin(view), Random::Range(0, count));
}

// A list answers with its own range check; for other sources an index outside throws std::out_of_range("index").
template <class S>
detail::Element<S> ElementAt(S&& source, int index) {
    if constexpr (detail::Pointer<S>) {
        if (!source) throw std::invalid_argument("source");
        return ElementAt(*source, index);
    } else if constexpr (requires { source.at(size_t(index)); }) {
        return source.at(static_cast<size_t>(index));
    } else {
        auto reader = detail::Read(detail::Of(std::forward<S>(source)));
        for (int i = 0; index >= 0 && reader.Next(); ++i) {
            if (i == index) return reader.Current();
        }
        throw std::out_of_range("index");
    }
}

// A value with the key that it is sorted by, and the order of those keys.
template <class T, class TKey, class Compare = std::less<TKey>>
struct SortingPair {
    TKey key;
    T Value;
    Compare comparer{};

    // Below 0 when this key goes first, 0 for keys of equal rank.
    int CompareTo(const SortingPair& other) const {
        if (comparer(key, other.key)) return -1;
        return comparer(other.key, key) ? 1 : 0;
    }
};

} // namespace rz::SequenceExtensions
