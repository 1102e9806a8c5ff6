#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Ref.h"

namespace rz {

using Action = std::function<void()>;

// Wraps a callback so that it does nothing once its owner is gone.
template <class Callback>
auto Owned(Owner owner, Callback callback) {
    return [owner, callback = std::move(callback)](auto&&... args) mutable {
        if (owner) callback(std::forward<decltype(args)>(args)...);
    };
}

// Calls its handlers in the order of subscription, each guarded. A handler goes with its owner. Handlers may
// subscribe, unsubscribe and destroy the event: one added during a raise waits for the next, one removed is
// not called. Main thread only.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Subscribe(Owner owner, std::function<void(Args...)> callback) {
        std::erase_if(_handlers, [](const auto& handler) { return !handler->owner; });
        _handlers.push_back(std::make_shared<Handler>(owner, std::move(callback)));
    }

    template <class T, class Base, class Result, class... Parameters>
    void Subscribe(T* owner, Result (Base::*method)(Parameters...)) {
        Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Unsubscribe(Owner owner) {
        for (const auto& handler : _handlers) {
            if (handler->owner == owner) handler->owner = nullptr;
        }
    }

    void Clear() {
        for (const auto& handler : _handlers) handler->owner = nullptr;
    }

    bool HasHandlers() const {
        for (const auto& handler : _handlers) {
            if (handler->owner) return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        for (const auto& handler : std::vector(_handlers)) {
            if (handler->owner) Guard([&] { handler->callback(args...); });
        }
    }

private:
    struct Handler {
        Owner owner;
        std::function<void(Args...)> callback;
    };

    std::vector<std::shared_ptr<Handler>> _handlers;
};

} // namespace rz
