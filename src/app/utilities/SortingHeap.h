#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace rz {

// The elements in the order of `lessFunc`, one removal a step, so that a reader who stops after a few pays only for
// those. Enumerating consumes it: a second enumeration yields nothing until an enumerator is reset. Not stable.
template <class T>
class SortingHeap {
public:
    using LessFunc = std::function<bool(const T&, const T&)>;

    // The one that must come first sits on top.
    template <class Range>
    SortingHeap(Range&& source, LessFunc lessFunc)
        : elements(std::ranges::begin(source), std::ranges::end(source)), lessFunc(std::move(lessFunc)) {
        Heapify();
    }

    class SelfEnumerator {
    public:
        SelfEnumerator() = default;
        explicit SelfEnumerator(SortingHeap& heap) : heap(&heap) {}

        // The first step only looks; every later one takes the top away.
        bool MoveNext() {
            if (!firstStep) {
                firstStep = true;
            } else if (heap->size > 0) {
                heap->Pop();
            }
            return heap->size > 0;
        }
        const T& Current() const { return heap->Peek(); }
        // Puts every element back, so that the next step yields the first again.
        void Reset() {
            heap->Heapify();
            firstStep = false;
        }

    private:
        SortingHeap* heap = nullptr;
        bool firstStep = false;
    };

    class iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        explicit iterator(SortingHeap& heap) : _enumerator(heap) { _more = _enumerator.MoveNext(); }

        const T& operator*() const { return _enumerator.Current(); }
        iterator& operator++() {
            _more = _enumerator.MoveNext();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !_more; }

    private:
        SelfEnumerator _enumerator;
        bool _more = false;
    };

    SelfEnumerator GetEnumerator() { return SelfEnumerator(*this); }
    iterator begin() { return iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    const T& Peek() const { return elements.front(); }
    // Leaves the taken element behind the live part, so a full run leaves the reverse of the sorted order.
    T Pop() {
        std::pop_heap(elements.begin(), elements.begin() + size, Above());
        --size;
        return elements[size];
    }

    std::vector<T> elements;
    LessFunc lessFunc;
    int size = 0;

private:
    // The standard heap keeps its greatest on top; ours keeps the one that comes first.
    auto Above() const {
        return [this](const T& a, const T& b) { return lessFunc(b, a); };
    }
    void Heapify() {
        size = static_cast<int>(elements.size());
        std::make_heap(elements.begin(), elements.end(), Above());
    }
};

} // namespace rz
