#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Named custom events. An event is a struct that holds its payload and its name:
///
///     struct Scored { static constexpr std::string_view name = "Scored"; int points; };
///
/// Listeners hear it at once, in the order in which they began to listen.
class EventBus {
public:
    /// Listens from now until `owner` is removed or destroyed, on stage or not.
    template <class Event, class Listener>
    void listen(Node& owner, Listener listener)
    {
        add(Event::name, owner, [listener = std::move(listener)](const void* event) {
            if constexpr (std::is_invocable_v<Listener>)
                listener();
            else
                listener(*static_cast<const Event*>(event));
        });
    }

    template <class Event>
    void send(const Event& event)
    {
        deliver(Event::name, &event);
    }

private:
    struct Subscription {
        std::string_view name;
        Handle<Node> owner;
        std::function<void(const void*)> listener;
    };

    void add(std::string_view name, Node& owner, std::function<void(const void*)> listener);
    void deliver(std::string_view name, const void* event) const;

    std::vector<std::shared_ptr<const Subscription>> subscriptions_;
};

} // namespace engine
