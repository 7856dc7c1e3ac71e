// One channel of typed game events. A component publishes what happened (a unit built, a good
// sold, the stock changed) without knowing who listens; listeners subscribe to the event types
// they care about, each in its listen() hook, which the assembly runs in registry order, so the
// listeners of an event are called in registry order, one after the other, before publish
// returns. Standard C++ only.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/Wiring.h"

namespace fab {

class Events {
public:
    Events() = default;
    Events(const Events&) = delete;
    Events& operator=(const Events&) = delete;

    // Calls listener with every E published from now on, after the listeners subscribed before it.
    template <class E>
    void subscribe(std::function<void(const E&)> listener) {
        listeners(typeKey<E>()).push_back([f = std::move(listener)](const void* e) { f(*static_cast<const E*>(e)); });
    }
    // Same, for a listener written as a member function: events.subscribe(this, &me::onBuilt).
    template <class E, class C>
    void subscribe(C* self, void (C::*handler)(const E&)) {
        subscribe<E>([self, handler](const E& e) { (self->*handler)(e); });
    }

    // Calls every listener of E, in the order they subscribed.
    template <class E>
    void publish(const E& event) const {
        for (const Channel& c : channels_)
            if (c.type == typeKey<E>()) {
                for (const auto& listener : c.listeners) listener(&event);
                return;
            }
    }

private:
    struct Channel {
        TypeKey type;
        std::vector<std::function<void(const void*)>> listeners;
    };
    std::vector<std::function<void(const void*)>>& listeners(TypeKey type) {
        for (Channel& c : channels_)
            if (c.type == type) return c.listeners;
        return channels_.emplace_back(Channel{type, {}}).listeners;
    }

    std::vector<Channel> channels_;
};

}  // namespace fab
